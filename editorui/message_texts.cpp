/*
 * Looks up a message identifier in one table of Korean wordings and fills its %1..%9 places from
 * the message's arguments. KoreanText uses the table text as it is. MessageText first passes the
 * text through the Qt translator in the "editorui" context and then fills in the arguments, so a
 * translation may move the places.
 */
#include "editorui/message_texts.h"

#include <QCoreApplication>
#include <cstddef>
#include <vector>

namespace editorui {
namespace {

using tilecore::MessageId;

// One identifier's source wording; the text serves as both the Korean message and the translation
// key.
struct Wording {
  MessageId id;
  const char* text;
};

// The table is searched front to back, so an identifier listed twice only ever gets its first
// wording.
constexpr Wording kKorean[] = {
    {MessageId::NoTileSize, QT_TRANSLATE_NOOP("editorui", "파일 형식중에 타일의 크기가 없습니다.")},
    {MessageId::NoTileCount,
     QT_TRANSLATE_NOOP("editorui", "파일 형식중에 타일의 갯수가 없습니다.")},
    {MessageId::NoTileFormatFile,
     QT_TRANSLATE_NOOP(
         "editorui",
         "파일포맷(.tfx)을 찾을수가 없습니다.\n포맷이 정확하지 않으면 치명적인 오류가 발생할수도 "
         "있습니다.\n파일포맷을 수동으로 설정하시겠습니까?")},
    {MessageId::TileSizeMismatch,
     QT_TRANSLATE_NOOP("editorui", "타일의 크기가 일치하지 않습니다.")},
    {MessageId::OnlyPcx256, QT_TRANSLATE_NOOP("editorui", "256컬러 PCX만을 지원합니다.")},
    {MessageId::OnlyBmp256, QT_TRANSLATE_NOOP("editorui", "256컬러 BMP만을 지원합니다.")},
    {MessageId::OnlyBitmap256, QT_TRANSLATE_NOOP("editorui", "256컬러 비트맵만을 지원합니다.")},
    {MessageId::TileSetFull,
     QT_TRANSLATE_NOOP("editorui", "타일 세트가 가득 찼거나 이 크기의 타일을 담을 수 없습니다.")},
    {MessageId::TileFileNamedLikeFormatFile,
     QT_TRANSLATE_NOOP("editorui",
                       "타일 파일을 포맷 파일(.tfx)과 같은 이름으로 저장할 수 없습니다.")},
    // Merged tiles carry attribute bits that the set's narrower attribute width does not keep.
    {MessageId::MergeDropsHighAttrBits,
     QT_TRANSLATE_NOOP("editorui",
                       "추가하는 타일의 속성 중 상위 비트가 잘립니다. 계속하시겠습니까?")},
    {MessageId::PictureTilesPastEnd,
     QT_TRANSLATE_NOOP("editorui",
                       "그림에 타일 세트보다 %1개 많은 타일이 있습니다.\n세트 끝에 덧붙일까요?")},
    {MessageId::PaletteDiffers,
     QT_TRANSLATE_NOOP(
         "editorui",
         "그림의 팔레트가 타일 세트와 다릅니다.\n그대로 가져오면 타일은 세트의 색으로 "
         "보입니다.")},
    {MessageId::MapAllocFailed, QT_TRANSLATE_NOOP("editorui", "메모리 할당에 실패 했습니다.")},
    {MessageId::NoMapFormatFile,
     QT_TRANSLATE_NOOP(
         "editorui",
         "파일포맷(.mfx)을 찾을수가 없습니다.\n포맷이 정확하지 않으면 치명적인 오류가 발생할수도 "
         "있습니다.\n파일포맷을 수동으로 설정하시겠습니까?")},
    {MessageId::SaveMapChanges, QT_TRANSLATE_NOOP("editorui", "변경된 파일을 저장할까요?")},
    // The bitmap would not fit the 32-bit size fields of a BMP file.
    {MessageId::MapBitmapTooLarge,
     QT_TRANSLATE_NOOP("editorui", "지도가 너무 커서 비트맵 파일로 저장할 수 없습니다.")},
    {MessageId::MapFileNamedLikeFormatFile,
     QT_TRANSLATE_NOOP("editorui",
                       "지도 파일을 포맷 파일(.mfx)과 같은 이름으로 저장할 수 없습니다.")},
};

// "%1" … "%9" take the arguments; a number without an argument stays as it is.
std::string FillArguments(const char* text, const std::vector<std::string>& args) {
  std::string out;
  for (const char* p = text; *p != '\0'; ++p) {
    // k is the argument index of a following digit 1..9, and 9 otherwise. When p is on the last
    // character, p[1] is the terminator, so the read stays inside the string.
    const std::size_t k = p[1] >= '1' && p[1] <= '9' ? static_cast<std::size_t>(p[1] - '1') : 9;
    // Example: "%2개" with two arguments puts args[1] in place and skips the '2'. With only one
    // argument, the '%' and then the '2' are copied unchanged.
    if (*p == '%' && k < args.size()) {
      out += args[k];
      ++p;
    } else {
      out += *p;
    }
  }
  return out;
}

}  // namespace

std::string KoreanText(const tilecore::Message& message) {
  for (const Wording& w : kKorean) {
    // An identifier missing from the table falls out of the loop and gives an empty string.
    if (w.id == message.id) return FillArguments(w.text, message.args);
  }
  return {};
}

std::string MessageText(const tilecore::Message& message) {
  for (const Wording& w : kKorean) {
    if (w.id != message.id) continue;
    // The translated text is turned into UTF-8 bytes, and words stays alive until FillArguments
    // has read it.
    const QByteArray words = QCoreApplication::translate("editorui", w.text).toUtf8();
    return FillArguments(words.constData(), message.args);
  }
  return {};
}

}  // namespace editorui
