// The editors' Korean words for the data core's messages and layout items: every identifier
// has its words, and the words are the bytes the programs have always shown.

#include <gtest/gtest.h>

#include <string_view>

#include "editorui/layout_item_texts.h"
#include "editorui/message_texts.h"
#include "mapcore/map_format.h"

namespace editorui {
namespace {

using tilecore::EditorKind;
using tilecore::MessageId;

// Walks every MessageId from 0 up to tilecore::kMessageIdCount, so a message added to the enum
// without Korean words fails here and is reported by its number.
TEST(KoreanTexts, EveryMessageHasItsWords) {
  for (int i = 0; i < tilecore::kMessageIdCount; ++i)
    EXPECT_FALSE(KoreanText(static_cast<MessageId>(i)).empty()) << "MessageId " << i;
}

// Runs for both editors: each code from 0 to kTileFormatItemCount - 1 must have words, while -1,
// the count itself and 255 must give an empty text, so TileItemText has to range-check the code
// rather than index past its table. Map items take no editor and get the same two checks.
TEST(KoreanTexts, EveryLayoutItemHasItsEntryAndNoOtherCodeHasOne) {
  for (const EditorKind editor : {EditorKind::TileEditor, EditorKind::MapEditor}) {
    for (int code = 0; code < tilecore::kTileFormatItemCount; ++code)
      EXPECT_FALSE(TileItemText(code, editor).empty()) << "tile item " << code;
    for (const int code : {-1, tilecore::kTileFormatItemCount, 255})
      EXPECT_TRUE(TileItemText(code, editor).empty()) << "tile item " << code;
  }
  for (int code = 0; code < mapcore::kMapFormatItemCount; ++code)
    EXPECT_FALSE(MapItemText(code).empty()) << "map item " << code;
  for (const int code : {-1, mapcore::kMapFormatItemCount, 255})
    EXPECT_TRUE(MapItemText(code).empty()) << "map item " << code;
}

// Pairs one message with the exact words it must read as.
struct GoldenMessage {
  MessageId id;
  const char* text;
};

// Copied byte for byte from what the editors showed before the words left the data core.
constexpr GoldenMessage kGoldenMessages[] = {
    {MessageId::NoTileFormatFile,
     "파일포맷(.tfx)을 찾을수가 없습니다.\n포맷이 정확하지 않으면 치명적인 오류가 발생할수도 "
     "있습니다.\n파일포맷을 수동으로 설정하시겠습니까?"},
    {MessageId::NoMapFormatFile,
     "파일포맷(.mfx)을 찾을수가 없습니다.\n포맷이 정확하지 않으면 치명적인 오류가 발생할수도 "
     "있습니다.\n파일포맷을 수동으로 설정하시겠습니까?"},
    {MessageId::SaveMapChanges, "변경된 파일을 저장할까요?"},
    {MessageId::MergeDropsHighAttrBits,
     "추가하는 타일의 속성 중 상위 비트가 잘립니다. 계속하시겠습니까?"},
    {MessageId::MapAllocFailed, "메모리 할당에 실패 했습니다."},
    {MessageId::NoTileCount, "파일 형식중에 타일의 갯수가 없습니다."},
};

// Only the messages listed in kGoldenMessages are compared byte for byte; every other message is
// covered just by the non-empty check above.
TEST(KoreanTexts, MessagesReadExactlyAsBefore) {
  for (const GoldenMessage& g : kGoldenMessages)
    EXPECT_EQ(KoreanText(g.id), g.text) << "MessageId " << static_cast<int>(g.id);
}

// text is a string_view so that the table can be constexpr and EXPECT_EQ compares contents rather
// than pointers.
struct GoldenItem {
  int code;
  EditorKind editor;
  std::string_view text;
};

// Only PaletteQuad reads differently in the map editor.
constexpr GoldenItem kGoldenTileItems[] = {
    {tilecore::SizeByte, EditorKind::TileEditor, "BYTE  x, y ;"},
    {tilecore::CountDword, EditorKind::MapEditor, "DWORD tilecount ;"},
    {tilecore::TileAttrData, EditorKind::TileEditor, "타일+속성 데이터"},
    {tilecore::PaletteRgb, EditorKind::MapEditor, "팔렛( r, g, b ) 768 byte"},
    {tilecore::PaletteQuad, EditorKind::TileEditor, "팔렛( RGBQUAD ) 1024 byte"},
    {tilecore::PaletteQuad, EditorKind::MapEditor, "팔렛(RGBQUAD) 1024 byte"},
};

// Each row names its editor, so the two PaletteQuad rows check that one code gives different words
// in each editor.
TEST(KoreanTexts, TileItemsReadExactlyAsBefore) {
  for (const GoldenItem& g : kGoldenTileItems)
    EXPECT_EQ(TileItemText(g.code, g.editor), g.text) << "tile item " << g.code;
}

TEST(KoreanTexts, MapItemsReadExactlyAsBefore) {
  // Indexed by map item code and sized by kMapFormatItemCount: with fewer than six items the
  // initialiser no longer compiles, and with more, the extra entries are empty views that cannot
  // equal MapItemText's non-empty words.
  constexpr std::string_view kGolden[mapcore::kMapFormatItemCount] = {
      "BYTE  Width, Height ;", "WORD  Width, Height ;", "DWORD Width, Height ;", "타일 파일",
      "지도데이터(BYTE)",      "지도데이터(WORD)",
  };
  for (int code = 0; code < mapcore::kMapFormatItemCount; ++code)
    EXPECT_EQ(MapItemText(code), kGolden[code]) << "map item " << code;
}

}  // namespace
}  // namespace editorui
