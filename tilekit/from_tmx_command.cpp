// tilekit from-tmx: a map drawn in Tiled into a map file and its tile set.

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ostream>
#include <string>

#include "mapcore/map_document.h"
#include "mapcore/map_file_pair.h"
#include "tilecore/tile_set.h"
#include "tilekit/command_error.h"
#include "tilekit/file_plan.h"
#include "tilekit/layout_limits.h"
#include "tilekit/sibling_path.h"
#include "tilekit/tile_output.h"
#include "tilekit/tmx_cells.h"
#include "tilekit/tmx_commands.h"
#include "tilekit/tmx_reader.h"

namespace tilekit {
namespace {

void Warn(std::ostream& err, const std::string& file, const std::string& what) {
  err << "tilekit: warning: " << file << ": " << what << '\n';
}

std::string LayerNames(const TmxMap& map) {
  std::string names;
  for (const TmxTileLayer& layer : map.layers)
    names += (names.empty() ? "\"" : ", \"") + layer.name + "\"";
  return names.empty() ? "none" : names;
}

std::vector<const TmxTileLayer*> ChooseLayers(const TmxMap& map, const FromTmxOptions& options,
                                              std::ostream& err) {
  std::vector<const TmxTileLayer*> chosen;
  for (const TmxTileLayer& layer : map.layers) {
    const bool wanted = options.layer ? layer.name == *options.layer : layer.visible;
    if (wanted) chosen.push_back(&layer);
    if (wanted && !options.flatten) break;
  }
  if (chosen.empty() && options.layer)
    FailData(map.path, "no tile layer is named \"" + *options.layer +
                           "\" (tile layers: " + LayerNames(map) + ")");
  if (chosen.empty())
    FailData(map.path, "the map has no visible tile layer (tile layers: " + LayerNames(map) +
                           "); name one with --layer NAME");
  for (const TmxTileLayer* layer : chosen)
    if (layer->changesLook)
      Warn(err, map.path,
           "layer \"" + layer->name + "\": its opacity, tint colour or offset is not carried over");
  return chosen;
}

bool Holds(const mapcore::MapFormat& format, std::uint8_t item) {
  const auto items = format.UsedItems();
  return std::find(items.begin(), items.end(), item) != items.end();
}

// A PaletteRgb item keeps 6 bits of each component; only PaletteQuad keeps all 8.
void WarnOfCutColours(const tilecore::TileFormat& format, const TileColours& colours,
                      const std::string& file, std::ostream& err) {
  const auto items =
      std::span(format.items.data(), static_cast<std::size_t>(std::max<int>(format.itemCount, 0)));
  const auto has = [&](std::uint8_t item) {
    return std::find(items.begin(), items.end(), item) != items.end();
  };
  if (!has(tilecore::PaletteRgb) || has(tilecore::PaletteQuad)) return;
  if (std::none_of(colours.rgb.begin(), colours.rgb.end(), [](std::uint8_t c) { return c & 3; }))
    return;
  Warn(err, file,
       "the palette's colours lose their low 2 bits in the PaletteRgb item; add "
       "PaletteQuad to --tile-layout to keep them");
}

tilecore::TileFormat NewTileFormat(const FromTmxOptions& options, const TmxMap& map) {
  tilecore::TileFormat format = tilecore::TileFormat::Default();
  format.width = map.tileWidth;
  format.height = map.tileHeight;
  format.SetItems(options.tileLayout.data(), static_cast<int>(options.tileLayout.size()));
  format.attrWidth = options.attrWidth;
  return format;
}

// What is known before any layer is decoded: the map's size, the tile size, and at least the
// tileset tiles.
void CheckKnownLimits(const FromTmxOptions& options, const mapcore::MapFormat& mapFormat,
                      const tilecore::TileFormat& tileFormat, const TmxMap& tmx) {
  const auto tiles = static_cast<std::int64_t>(tmx.tiles.size());
  CheckMapLayoutHolds(options.tmx, mapFormat, {tmx.width, tmx.height, tiles, false});
  CheckTileLayoutHolds(options.tmx, tileFormat, tiles);
}

void FillTileSet(const tilecore::TileFormat& format, const TmxMap& map, const TileColours& colours,
                 tilecore::TileSet& set) {
  set.format = format;
  set.InitTileSet();
  const std::size_t bytes = static_cast<std::size_t>(colours.tileBytes);
  const std::size_t count = bytes ? colours.pixels.size() / bytes : 0;
  set.tiles.Reserve(static_cast<std::int64_t>(count));
  for (std::size_t t = 0; t < count; ++t)
    if (!set.tiles.Append(colours.pixels.data() + t * bytes, 0))
      FailData(map.path, "the tile set cannot hold " + std::to_string(count) + " tiles");
  for (std::size_t i = 0; i < 256; ++i)
    set.bmi.colors[i] = {colours.rgb[3 * i + 2], colours.rgb[3 * i + 1], colours.rgb[3 * i], 0};
}

void AllocateMap(const TmxMap& tmx, const std::string& output, mapcore::MapDocument& map) {
  map.grid.SetSize(tmx.width, tmx.height);
  if (!map.grid.AllocateCells()) FailData(output, "the map is too large to be held in memory");
}

// The map and the set beside it, all four files complete before any replaces an earlier one.
void WriteWithTileFile(const mapcore::MapDocument& map, const tilecore::TileSet& set,
                       const std::string& output, const std::string& tilePath) {
  tilecore::PendingTilePair tileFiles;
  WritePendingTileOutput(set, tilePath, tileFiles);
  mapcore::PendingMapPair mapFiles;
  errno = 0;
  if (!mapcore::WriteMapFilePair(output, map.grid, map.format, set, mapFiles))
    FailWrite(output, errno);
  const tilecore::AtomicFile* failed = tilecore::CommitAll(
      {&*tileFiles.data, &*tileFiles.format, &*mapFiles.map, &*mapFiles.format});
  const int error = errno;
  if (failed == &*tileFiles.data)
    FailTileOutput(tilecore::TileSaveResult::DataFileFailed, tilePath, error);
  if (failed == &*tileFiles.format)
    FailTileOutput(tilecore::TileSaveResult::FormatFileFailed, tilePath, error);
  if (failed) FailWrite(output, error);
}

}  // namespace

int RunFromTmx(const FromTmxOptions& options, std::ostream&, std::ostream& err) {
  const std::string& output = options.output;
  mapcore::MapDocument map;
  map.format.SetItems(options.layout.data(), static_cast<int>(options.layout.size()));
  const bool embedded = Holds(map.format, mapcore::MapTileFile);
  const std::string tilePath = SiblingPath(output, ".til");
  if (!embedded && tilePath == output)
    FailUsage("from-tmx: " + output +
              " would also be the name of the tile set written beside it; "
              "name the map OUT.map");
  FilePlan plan("from-tmx");
  plan.Reads(options.tmx, "the TMX map").Writes(output, "the map", ".mfx");
  if (!embedded) plan.Writes(tilePath, "the tile set", ".tfx");
  const tilecore::FolderLocks locks = plan.LockAndCheck();

  TmxMap tmx = ReadTmxHeader(options.tmx);
  const tilecore::TileFormat tileFormat = NewTileFormat(options, tmx);
  CheckKnownLimits(options, map.format, tileFormat, tmx);
  ReadTmxTilesets(tmx, err);
  const std::vector<const TmxTileLayer*> layers = ChooseLayers(tmx, options, err);
  CheckKnownLimits(options, map.format, tileFormat, tmx);
  TileColours colours = ResolveTileColours(tmx);
  const std::int64_t most =
      std::min<std::int64_t>(tilecore::TileList::CapacityFor(tmx.tileWidth, tmx.tileHeight), 65535);
  AllocateMap(tmx, output, map);
  const auto cells = map.grid.cells();
  if (const std::int64_t fillers = ComposeCells(tmx, layers, colours, most, cells))
    Warn(err, options.tmx,
         "cells left empty: " + std::to_string(fillers) +
             ", whose global ids name the empty slots after a tileset's last tile "
             "(Tiled offers them as tiles)");
  const std::int64_t count = static_cast<std::int64_t>(colours.pixels.size()) / colours.tileBytes;
  const bool emptyCells = std::find(cells.begin(), cells.end(), mapcore::kEmptyCell) != cells.end();
  SettleBackground(tmx, emptyCells, colours);
  CheckMapLayoutHolds(options.tmx, map.format, {tmx.width, tmx.height, count, emptyCells});

  tilecore::TileSet set;
  FillTileSet(tileFormat, tmx, colours, set);
  CheckTileLayoutHolds(options.tmx, set.format, count);
  if (colours.semiTransparent)
    Warn(err, options.tmx, "partly transparent pixels are taken as opaque, in their own colour");
  WarnOfCutColours(set.format, colours, options.tmx, err);
  for (const std::string& file : tmx.files) plan.Reads(file, "a tileset file");
  plan.Check();

  if (!embedded) {
    WriteWithTileFile(map, set, output, tilePath);
    return kExitOk;
  }
  errno = 0;
  if (!map.SaveMapTo(output, set)) FailWrite(output, errno);
  return kExitOk;
}

}  // namespace tilekit
