/*
 * Maps each core notice identifier to an English line for error output, using a fixed table that
 * is searched in order. An identifier with no row falls back to kUnwordedMessage. Several
 * identifiers may share one line, as the two bitmap refusals do.
 */
#include "tilekit/message_text.h"

namespace tilekit {
namespace {

// One table row: a notice identifier and its wording, held as a view of a literal so that the
// table can be constexpr.
struct Translation {
  tilecore::MessageId id;
  std::string_view english;
};

// Shared by OnlyBmp256 and OnlyBitmap256, so both refusals read the same.
constexpr std::string_view kBmpRefused =
    "not a readable 256-colour BMP picture (8 bits per pixel, uncompressed or RLE8; or 4 bits "
    "per pixel, RLE4)";

// The size text is shared by the tile reader and the map reader, so it names both.
constexpr Translation kTranslations[] = {
    {tilecore::MessageId::NoTileSize,
     "layout refused: no size is known where the data needs it (a size item must come before "
     "the tile data or the map cells)"},
    {tilecore::MessageId::NoTileCount,
     "layout refused: no tile count is known where the tile data begins (a count item must "
     "come before the tile data)"},
    {tilecore::MessageId::TileSizeMismatch, "its tile size differs from the set's tile size"},
    {tilecore::MessageId::OnlyPcx256,
     "not a readable 256-colour PCX picture (8 bits per pixel, bytes per line equal to the "
     "width)"},
    {tilecore::MessageId::OnlyBmp256, kBmpRefused},
    {tilecore::MessageId::OnlyBitmap256, kBmpRefused},
    {tilecore::MessageId::NoTileFormatFile, "its tile format file (.tfx) is missing"},
    {tilecore::MessageId::NoMapFormatFile, "its map format file (.mfx) is missing"},
    {tilecore::MessageId::MapAllocFailed, "the map is too large to be held in memory"},
    {tilecore::MessageId::MapBitmapTooLarge, "the map is too large for a BMP file"},
    {tilecore::MessageId::SaveMapChanges, "there are unsaved changes"},
    {tilecore::MessageId::TileSetFull, "the tile set is full or cannot hold a tile of its size"},
    {tilecore::MessageId::TileFileNamedLikeFormatFile,
     "a tile file cannot be named like its own format file (.tfx)"},
    {tilecore::MessageId::MergeDropsHighAttrBits,
     "the added tiles have attribute bits that the set's attribute width does not keep"},
    {tilecore::MessageId::PictureTilesPastEnd,
     "the picture has more tiles than the set; the rest are appended"},
    {tilecore::MessageId::PaletteDiffers,
     "the picture's palette differs from the set's: its pixels keep their indices, so the tiles "
     "show in the set's colours (--remap maps them to the nearest colours)"},
    {tilecore::MessageId::MapFileNamedLikeFormatFile,
     "a map file cannot be named like its own format file (.mfx)"},
};

}  // namespace

// Linear search where the first matching row wins, so a later row with the same id is never
// reached. The text is returned as a new string owned by the caller.
std::string EnglishText(const tilecore::Message& message) {
  for (const Translation& t : kTranslations) {
    if (t.id == message.id) return std::string(t.english);
  }
  // An id with no row gets the generic line rather than an empty one.
  return std::string(kUnwordedMessage);
}

}  // namespace tilekit
