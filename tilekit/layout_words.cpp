/*
 * Gives the same checks as tilekit's layout limits, but the limits come from mapcore's shortfall
 * functions. Each Check builds the MapNeeds and tile format the message needs and calls a
 * shortfall function, and FailIf turns any shortfall, through ShortfallText, into a FailData
 * naming the file. ShortfallText picks the message by the shortfall's kind.
 */
#include "tilekit/layout_words.h"

#include "tilekit/command_error.h"

namespace tilekit {
namespace {

using mapcore::Shortfall;

std::string MapItemName(std::uint8_t item) { return std::string(mapcore::MapFormatItemName(item)); }
std::string TileItemName(std::uint8_t item) {
  return std::string(tilecore::TileFormatItemName(item));
}

std::string SizeText(std::int64_t width, std::int64_t height) {
  return std::to_string(width) + "x" + std::to_string(height);
}

void FailIf(const std::string& file, const std::optional<mapcore::LayoutShortfall>& shortfall,
            const MapNeeds& needs, const tilecore::TileFormat& tiles, const std::string& hint) {
  if (shortfall) FailData(file, ShortfallText(*shortfall, needs, tiles, hint));
}

}  // namespace

std::string ShortfallText(const mapcore::LayoutShortfall& shortfall, const MapNeeds& needs,
                          const tilecore::TileFormat& tiles, const std::string& hint) {
  // most is the limit the shortfall reports; for CellNumber it is a count of numbers, so most 256
  // reads as 0 to 255.
  const std::string most = std::to_string(shortfall.most);
  switch (shortfall.kind) {
    case Shortfall::MapSide:
      return "the map needs " + SizeText(needs.columns, needs.rows) + " cells, but " +
             MapItemName(shortfall.item) + " holds at most " + most + " cells a side" + hint;
    case Shortfall::CellNumber:
      return "needs " + std::to_string(needs.tiles) + " tiles, but a " +
             MapItemName(shortfall.item) + " cell numbers only " + most + " (0 to " +
             std::to_string(shortfall.most - 1) + ")" + hint;
    case Shortfall::EmptyByteCell:
      return "has empty cells and needs 256 tiles, but a MapCellsByte cell writes an empty "
             "cell as 255, which would then be a tile" +
             hint;
    // The tile messages carry fixed advice and leave hint out.
    case Shortfall::TileSide:
      return "its tiles are " + SizeText(tiles.width, tiles.height) + " pixels, but " +
             TileItemName(shortfall.item) + " holds at most " + most +
             " (give --tile-layout with SizeWord)";
    case Shortfall::TileCount:
      return "needs " + std::to_string(needs.tiles) + " tiles, but " +
             TileItemName(shortfall.item) + " counts at most " + most +
             " (give --tile-layout with CountWord or CountDword)";
  }
  // Reached only for a kind outside the cases above; the line is then empty.
  return {};
}

void CheckMapSides(const std::string& file, const mapcore::MapFormat& format, std::int64_t columns,
                   std::int64_t rows, const std::string& hint) {
  // Only columns and rows are filled in, as the map side message reads nothing else; the empty
  // TileFormat is read only by the tile messages.
  FailIf(file, mapcore::MapSidesShortfall(format, columns, rows), {columns, rows, 0, false}, {},
         hint);
}

void CheckCellNumbers(const std::string& file, const mapcore::MapFormat& format, std::int64_t tiles,
                      const std::string& hint) {
  FailIf(file, mapcore::CellNumbersShortfall(format, tiles), {0, 0, tiles, false}, {}, hint);
}

void CheckMapLayoutHolds(const std::string& file, const mapcore::MapFormat& format,
                         const MapNeeds& needs) {
  FailIf(file, mapcore::MapLayoutShortfall(format, needs), needs, {}, kWideMap);
}

void CheckTileLayoutHolds(const std::string& file, const tilecore::TileFormat& format,
                          std::int64_t tiles) {
  // The format is passed on so a TileSide message can show the tile width and height.
  FailIf(file, mapcore::TileLayoutShortfall(format, tiles), {0, 0, tiles, false}, format, "");
}

}  // namespace tilekit
