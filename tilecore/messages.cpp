/*
 * Turns a Message into the editors' Korean text: a table pairs each identifier with its msg
 * constant, KoreanText scans it for the message's identifier, and FillArguments replaces the "%k"
 * markers of the found text with the message's arguments. An identifier the table does not list
 * gives an empty string.
 */
#include "tilecore/messages.h"

#include <cstddef>

namespace tilecore {
namespace {

// One table row; the table is searched linearly, so the order of its rows does not matter.
struct Wording {
  MessageId id;
  const char* text;
};

constexpr Wording kKorean[] = {
    {MessageId::NoTileSize, msg::kNoTileSize},
    {MessageId::NoTileCount, msg::kNoTileCount},
    {MessageId::NoTileFormatFile, msg::kNoTileFormatFile},
    {MessageId::TileSizeMismatch, msg::kTileSizeMismatch},
    {MessageId::OnlyPcx256, msg::kOnlyPcx256},
    {MessageId::OnlyBmp256, msg::kOnlyBmp256},
    {MessageId::OnlyBitmap256, msg::kOnlyBitmap256},
    {MessageId::TileSetFull, msg::kTileSetFull},
    {MessageId::TileFileNamedLikeFormatFile, msg::kTileFileNamedLikeFormatFile},
    {MessageId::MergeDropsHighAttrBits, msg::kMergeDropsHighAttrBits},
    {MessageId::MapAllocFailed, msg::kMapAllocFailed},
    {MessageId::NoMapFormatFile, msg::kNoMapFormatFile},
    {MessageId::SaveMapChanges, msg::kSaveMapChanges},
    {MessageId::MapBitmapTooLarge, msg::kMapBitmapTooLarge},
    {MessageId::MapFileNamedLikeFormatFile, msg::kMapFileNamedLikeFormatFile},
};

// "%1" … "%9" take the arguments; a number without an argument stays as it is.
std::string FillArguments(const char* text, const std::vector<std::string>& args) {
  std::string out;
  for (const char* p = text; *p != '\0'; ++p) {
    // The digit after the current character picks the argument: "%2" with arguments {"a", "b"}
    // gives k = 1 and becomes "b", while "%3" there keeps both characters. At the last character
    // p[1] is the terminator, so reading it stays inside the string.
    const std::size_t k = p[1] >= '1' && p[1] <= '9' ? static_cast<std::size_t>(p[1] - '1') : 9;
    if (*p == '%' && k < args.size()) {
      out += args[k];
      // Skips the digit so it is not copied after the argument.
      ++p;
    } else {
      out += *p;
    }
  }
  return out;
}

}  // namespace

std::string KoreanText(const Message& message) {
  for (const Wording& w : kKorean) {
    if (w.id == message.id) return FillArguments(w.text, message.args);
  }
  return {};
}

}  // namespace tilecore
