#include "tilekit/read_problem.h"

#include "mapcore/map_document.h"
#include "tilecore/message_id.h"
#include "tilecore/tile_set.h"
#include "tilekit/cli_user_interface.h"
#include "tilekit/map_input.h"

namespace tilekit {
namespace {

// What the tile reader silently refuses: a tile it could not hold in memory.
constexpr const char* kTileSizeNotHeld = "cannot be read: its tile size cannot be held in memory";
constexpr const char* kEmbeddedTileSizeNotHeld =
    "cannot be read: the tile size of its tile file cannot be held in memory";

// The items a layout reads before it needs them: the size and count items before the first
// data item (all of them when it has none), and whether those are 4-byte ones.
struct ReadBefore {
  bool size = false;
  bool count = false;
  bool dwordSize = false;
  bool dwordCount = false;
};

ReadBefore TileItemsBeforeData(const tilecore::TileFormat& format) {
  ReadBefore r;
  for (int i = 0; i < format.itemCount; ++i) {
    const auto code = static_cast<std::int8_t>(format.items[static_cast<std::size_t>(i)]);
    if (code >= tilecore::TileData && code <= tilecore::TileAttrData) break;
    r.size = r.size || (code >= tilecore::SizeByte && code <= tilecore::SizeDword);
    r.count = r.count || (code >= tilecore::CountByte && code <= tilecore::CountDword);
    r.dwordSize = r.dwordSize || code == tilecore::SizeDword;
    r.dwordCount = r.dwordCount || code == tilecore::CountDword;
  }
  return r;
}

// The map layout reads a size before its first cells item (or has one, without cells items).
ReadBefore MapItemsBeforeCells(const mapcore::MapFormat& format) {
  ReadBefore r;
  for (const std::uint8_t code : format.UsedItems()) {
    if (code == mapcore::MapCellsByte || code == mapcore::MapCellsWord) break;
    r.size = r.size || code <= mapcore::MapSizeDword;
    r.dwordSize = r.dwordSize || code == mapcore::MapSizeDword;
  }
  return r;
}

std::string EndsBefore(const char* what, bool dword) {
  return std::string("file too short: it ends before its ") + what +
         (dword ? " (or the 4-byte value it holds is negative)" : "");
}

// The line for a notice of the tile reader; empty when the notice needs no more than its
// English text.
std::string TileNoticeProblem(std::optional<tilecore::MessageId> notice,
                              const tilecore::TileFormat& format) {
  const ReadBefore before = TileItemsBeforeData(format);
  if (notice == tilecore::MessageId::NoTileSize && before.size)
    return EndsBefore("tile size", before.dwordSize);
  if (notice == tilecore::MessageId::NoTileCount && before.count)
    return EndsBefore("tile count", before.dwordCount);
  return {};
}

bool SizeUnknown(const tilecore::TileFormat& format) {
  return format.width < 0 || format.height < 0;
}

}  // namespace

std::string TileReadProblem(const CliUserInterface& ui, const tilecore::TileSet& set) {
  if (std::string line = TileNoticeProblem(ui.FirstNotice(), set.format); !line.empty())
    return line;
  const std::string problem = ui.Problem();
  return problem.empty() ? kTileSizeNotHeld : problem;
}

std::string MapReadProblem(const CliUserInterface& ui, const mapcore::MapDocument& map,
                           const tilecore::TileSet& tiles) {
  const std::optional<tilecore::MessageId> notice = ui.FirstNotice();
  // The tile reader is the one that gives the count notice, and the size notice while the
  // tile size is unknown; the map's own size notice comes with a tile size known.
  const bool tileSide = EmbedsTileFile(map) &&
                        (notice == tilecore::MessageId::NoTileCount ||
                         (notice == tilecore::MessageId::NoTileSize && SizeUnknown(tiles.format)));
  if (tileSide) {
    if (std::string line = TileNoticeProblem(notice, tiles.format); !line.empty()) return line;
  } else if (notice == tilecore::MessageId::NoTileSize) {
    const std::int32_t w = map.grid.width();
    const std::int32_t h = map.grid.height();
    if (w >= 0 && h >= 0)
      return "its map size " + std::to_string(w) + "x" + std::to_string(h) + " holds no cell";
    const ReadBefore before = MapItemsBeforeCells(map.format);
    if (before.size) return EndsBefore("map size", before.dwordSize);
  }
  const std::string problem = ui.Problem();
  if (!problem.empty()) return problem;
  // Every refusal of the map's own has a notice: a silent one is the tile file's.
  return EmbedsTileFile(map) ? kEmbeddedTileSizeNotHeld : "cannot be read";
}

}  // namespace tilekit
