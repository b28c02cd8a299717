#include "tilekit/message_text.h"

#include "mapcore/map_messages.h"
#include "tilecore/messages.h"

namespace tilekit {
namespace {

struct Translation {
  std::string_view notice;
  std::string_view english;
};

// The size text is shared by the tile reader and the map reader, so it names both.
constexpr Translation kTranslations[] = {
    {tilecore::msg::kNoTileSize,
     "layout refused: no size is known where the data needs it (a size item must come before "
     "the tile data or the map cells)"},
    {tilecore::msg::kNoTileCount,
     "layout refused: no tile count is known where the tile data begins (a count item must "
     "come before the tile data)"},
    {tilecore::msg::kTileSizeMismatch, "its tile size differs from the set's tile size"},
    {tilecore::msg::kOnlyPcx256,
     "not a readable 256-colour PCX picture (8 bits per pixel, bytes per line equal to the "
     "width)"},
    {tilecore::msg::kOnlyBmp256, "not a readable 256-colour uncompressed BMP picture"},
    {tilecore::msg::kOnlyBitmap256, "not a readable 256-colour uncompressed BMP picture"},
    {tilecore::msg::kNoTileFormatFile, "its tile format file (.tfx) is missing"},
    {mapcore::msg::kNoMapFormatFile, "its map format file (.mfx) is missing"},
    {mapcore::msg::kAllocFailed, "the map is too large to be held in memory"},
    {mapcore::msg::kBitmapTooLarge, "the map is too large for a BMP file"},
    {mapcore::msg::kSaveChanges, "there are unsaved changes"},
    {tilecore::msg::kTileFileNamedLikeFormatFile,
     "a tile file cannot be named like its own format file (.tfx)"},
    {mapcore::msg::kMapFileNamedLikeFormatFile,
     "a map file cannot be named like its own format file (.mfx)"},
};

}  // namespace

std::string EnglishText(std::string_view notice) {
  for (const Translation& t : kTranslations)
    if (t.notice == notice) return std::string(t.english);
  return std::string(notice);
}

}  // namespace tilekit
