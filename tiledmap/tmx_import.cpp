/*
 * Reads a Tiled map in fixed stages: the header, the attribute mapping, the tilesets, the chosen
 * layers, the tile colours, and then the cells. Cells are baked when tiles draw past their cells
 * and composed otherwise. A tile set and palette are filled at the end. Each failing step throws a
 * Failure, by Take or Fail, and ImportTmx turns it into a Status. Warnings collect in `into` as
 * they arise. The caller's check runs three times, each time with more known, and the last call is
 * marked final.
 */
#include "tiledmap/tmx_import.h"

#include <algorithm>

#include "tilecore/tile_list.h"
#include "tiledmap/failure.h"
#include "tiledmap/tile_colours.h"
#include "tiledmap/tmx_bake.h"
#include "tiledmap/tmx_cells.h"
#include "tiledmap/tmx_reader.h"

namespace tiledmap {
namespace {

// Unwraps a Result or throws its problem, so Import reads as straight-line code.
template <typename T>
T Take(Result<T> result) {
  if (!result) throw Failure{result.problem()};
  return std::move(result.value());
}

// Joins the layer names in quotes with commas, giving "none" when there are no layers.
std::string LayerNames(const TmxMap& map) {
  std::string names;
  for (const TmxTileLayer& layer : map.layers)
    names += (names.empty() ? "\"" : ", \"") + layer.name + "\"";
  return names.empty() ? "none" : names;
}

// layerIndex wins outright. Otherwise layers match by name or, with no name, by visibility.
// Without flatten only the first match is taken; with flatten, all matches are taken bottom first.
// An empty choice fails with a message that depends on whether a name was given.
std::vector<const TmxTileLayer*> ChooseLayers(const TmxMap& map, const TmxImportOptions& options,
                                              Warnings& warnings) {
  std::vector<const TmxTileLayer*> chosen;
  if (options.layerIndex) {
    if (*options.layerIndex >= map.layers.size())
      Fail(map.path, "the map has no tile layer " + std::to_string(*options.layerIndex + 1) +
                         " (tile layers: " + LayerNames(map) + ")");
    chosen.push_back(&map.layers[*options.layerIndex]);
  } else {
    for (const TmxTileLayer& layer : map.layers) {
      // With a name given, hidden layers match too.
      const bool wanted = options.layer ? layer.name == *options.layer : layer.visible;
      if (wanted) chosen.push_back(&layer);
      if (wanted && !options.flatten) break;
    }
  }
  if (chosen.empty() && options.layer)
    Fail(map.path, "no tile layer is named \"" + *options.layer +
                       "\" (tile layers: " + LayerNames(map) + ")");
  if (chosen.empty())
    Fail(map.path, "the map has no visible tile layer (tile layers: " + LayerNames(map) +
                       "); name one with --layer NAME");
  for (const TmxTileLayer* layer : chosen)
    if (layer->changesLook)
      warnings.push_back(
          {map.path, "layer \"" + layer->name +
                         "\": its opacity, tint colour or offset is not carried over"});
  return chosen;
}

// A tileset whose picture grew after it was saved offers the new tiles in Tiled, but its
// tilecount still stops before them. Gives what a later refusal should add about it.
std::string WarnOfStaleTilesets(const TmxMap& map, Warnings& warnings) {
  // Gives an empty string when no filler range has grown, so the refusal text is left as it was.
  std::string names;
  for (const TmxGidRange& range : map.fillers) {
    if (!range.grown) continue;
    warnings.push_back(
        {map.path, "the map uses global ids past the tilecount of " + range.tileset + " (" +
                       std::to_string(range.tileCount) + "), whose picture now holds " +
                       std::to_string(range.gridSlots) + " tiles (ids " +
                       std::to_string(range.first) + " to " + std::to_string(range.last) +
                       "): its TSX file may be stale; open the tileset in Tiled and save it"});
    names += (names.empty() ? "" : ", ") + range.tileset;
  }
  return names.empty() ? ""
                       : " (the empty cells include those drawn past the tilecount of " + names +
                             ", whose TSX may be stale)";
}

// The count given is the number of baked pictures now in colours.
void WarnOfBakedCells(const TmxMap& map, const TileColours& colours, Warnings& warnings) {
  warnings.push_back(
      {map.path, "some tiles are larger than the map's " + std::to_string(map.tileWidth) + "x" +
                     std::to_string(map.tileHeight) +
                     " cells or moved by their tileset's offset, so Tiled draws them over their "
                     "neighbours: each cell takes the picture Tiled draws there, and the set holds "
                     "these " +
                     std::to_string(colours.attributes.size()) +
                     " pictures instead of the tilesets' tiles"});
}

// No callback means no check, and a returned problem is thrown.
void Check(const TmxImportOptions& options, const TmxStage& stage) {
  if (!options.check) return;
  if (std::optional<Problem> problem = options.check(stage)) throw Failure{std::move(*problem)};
}

void FillTileSet(const tilecore::TileFormat& format, const TmxMap& map, const TileColours& colours,
                 tilecore::TileSet& set) {
  set.format = format;
  set.InitTileSet();
  const std::size_t bytes = static_cast<std::size_t>(colours.tileBytes);
  // A zero tile size gives no tiles rather than a division by zero.
  const std::size_t count = bytes ? colours.pixels.size() / bytes : 0;
  set.tiles.Reserve(static_cast<std::int64_t>(count));
  for (std::size_t t = 0; t < count; ++t)
    if (!set.tiles.Append(colours.pixels.data() + t * bytes, colours.attributes[t]))
      Fail(map.path, "the tile set cannot hold " + std::to_string(count) + " tiles");
  for (std::size_t i = 0; i < 256; ++i)
    set.bmi.colors[i] = {colours.rgb[3 * i + 2], colours.rgb[3 * i + 1], colours.rgb[3 * i], 0};
}

void Import(const std::string& path, const TmxImportOptions& options, TmxImport& into) {
  TmxMap tmx = Take(ReadTmxHeader(path));
  tilecore::TileFormat format = options.tileFormat;
  format.width = tmx.tileWidth;
  format.height = tmx.tileHeight;
  tmx.mapping = options.attributes;
  // The clamped attrWidth picks 8, 16 or 32 bits: width 1 gives 8 × 2 = 16. Widths below 0 act as
  // 0, and widths above 2 act as 2.
  tmx.mapping.attributeBits = 8 * (1 << std::clamp(format.attrWidth, 0, 2));
  for (const auto& [name, bit] : tmx.mapping.bits)
    if (bit < 0 || bit >= tmx.mapping.attributeBits)
      Fail(path, "property \"" + name + "\" is mapped to bit " + std::to_string(bit) +
                     ", but the attribute has bits 0 to " +
                     std::to_string(tmx.mapping.attributeBits - 1));
  // Tiles drawn past their cells do not become tiles of the set: the cells' pictures do.
  const auto tilesetTiles = [&] {
    return tmx.drawsPastCells ? 0 : static_cast<std::int64_t>(tmx.tiles.size());
  };
  Check(options, {tmx, format, tilesetTiles()});
  const Status tilesets = ReadTmxTilesets(tmx, into.warnings);
  // Copied before Take, so the caller gets the files read and the unmapped properties even when
  // the tilesets fail.
  into.files = tmx.files;
  into.unmappedProperties = tmx.unmappedProperties;
  Take(tilesets);
  const std::vector<const TmxTileLayer*> layers = ChooseLayers(tmx, options, into.warnings);
  Check(options, {tmx, format, tilesetTiles()});
  TileColours colours = Take(ResolveTileColours(tmx));
  // Capped at 65535, the most that GidTable and the 16-bit cells number.
  const std::int64_t most =
      std::min<std::int64_t>(tilecore::TileList::CapacityFor(tmx.tileWidth, tmx.tileHeight), 65535);
  into.grid.SetSize(tmx.width, tmx.height);
  if (!into.grid.AllocateCells()) Fail(path, "the map is too large to be held in memory");
  const auto cells = into.grid.cells();
  const std::int64_t fillers =
      Take(tmx.drawsPastCells ? BakeCells(tmx, layers, colours, most, cells)
                              : ComposeCells(tmx, layers, colours, most, cells));
  if (tmx.drawsPastCells) WarnOfBakedCells(tmx, colours, into.warnings);
  if (fillers)
    into.warnings.push_back(
        {path, "cells left empty: " + std::to_string(fillers) +
                   ", whose global ids name the empty slots after a tileset's last tile "
                   "(Tiled offers them as tiles)"});
  // Only filler cells can come from stale tilesets, so the hint is built only then and added to a
  // background refusal.
  const std::string stale = fillers ? WarnOfStaleTilesets(tmx, into.warnings) : "";
  const std::int64_t count = static_cast<std::int64_t>(colours.pixels.size()) / colours.tileBytes;
  // Any cell left empty tells SettleBackground and the final check that a background is needed.
  const bool emptyCells = std::find(cells.begin(), cells.end(), mapcore::kEmptyCell) != cells.end();
  if (const Status settled = SettleBackground(tmx, emptyCells, colours); !settled)
    Fail(settled.problem().file, settled.problem().text + stale);
  Check(options, {tmx, format, count, emptyCells, true});
  FillTileSet(format, tmx, colours, into.set);
  if (colours.semiTransparent)
    into.warnings.push_back(
        {path, "partly transparent pixels are taken as opaque, in their own colour"});
  // A colour channel with either of its low two bits set, such as 0x7F, loses detail in a 6-bit
  // palette; 0xFC does not.
  into.cutPaletteBits =
      std::any_of(colours.rgb.begin(), colours.rgb.end(), [](std::uint8_t c) { return c & 3; });
}

}  // namespace

// Warnings gathered before a failure stay in `into`.
Status ImportTmx(const std::string& path, const TmxImportOptions& options, TmxImport& into) {
  return CatchingStatus([&] { Import(path, options, into); });
}

}  // namespace tiledmap
