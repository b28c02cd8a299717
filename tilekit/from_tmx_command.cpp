// tilekit from-tmx: a map drawn in Tiled into a map file and its tile set.

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "mapcore/map_document.h"
#include "mapcore/map_file_pair.h"
#include "tilecore/attr_names.h"
#include "tilecore/tile_set.h"
#include "tiledmap/tmx_import.h"
#include "tilekit/command_error.h"
#include "tilekit/file_plan.h"
#include "tilekit/layout_words.h"
#include "tilekit/sibling_path.h"
#include "tilekit/tile_output.h"
#include "tilekit/tmx_commands.h"

namespace tilekit {
namespace {

void Warn(std::ostream& err, const std::string& file, const std::string& what) {
  err << "tilekit: warning: " << file << ": " << what << '\n';
}

// A PaletteRgb item keeps 6 bits of each component; only PaletteQuad keeps all 8.
void WarnOfCutColours(const tilecore::TileFormat& format, bool cutBits, const std::string& file,
                      std::ostream& err) {
  // A negative itemCount is clamped to zero, so the span is empty instead of having a
  // wrapped-around length.
  const auto items =
      std::span(format.items.data(), static_cast<std::size_t>(std::max<int>(format.itemCount, 0)));
  const auto has = [&](std::uint8_t item) {
    return std::find(items.begin(), items.end(), item) != items.end();
  };
  // This warns only when the layout has PaletteRgb, lacks PaletteQuad and the import reported cut
  // bits; with PaletteQuad present, the full colours are kept.
  if (!has(tilecore::PaletteRgb) || has(tilecore::PaletteQuad) || !cutBits) return;
  Warn(err, file,
       "the palette's colours lose their low 2 bits in the PaletteRgb item; add "
       "PaletteQuad to --tile-layout to keep them");
}

void WarnOfUnmapped(const std::vector<std::string>& names, const std::string& file,
                    std::ostream& err) {
  if (names.empty()) return;
  std::string list;
  // This builds a list such as "a", "b": each name is quoted, and a comma goes before all but the
  // first.
  for (const std::string& name : names) list += (list.empty() ? "\"" : ", \"") + name + "\"";
  Warn(err, file,
       "tile properties not carried over: " + list +
           " (--attr-bit NAME=N takes a bool property as a bit, --attr-property NAME an integer "
           "one as the whole attribute)");
}

// The format starts from the default layout; the options then set the items and the attribute
// width.
tilecore::TileFormat NewTileFormat(const FromTmxOptions& options) {
  tilecore::TileFormat format = tilecore::TileFormat::Default();
  format.SetItems(options.tileLayout.data(), static_cast<int>(options.tileLayout.size()));
  format.attrWidth = options.attrWidth;
  return format;
}

// The layouts' limits at each stage of the import: what is known before any layer is decoded
// (the map's size, the tile size, and at least the tileset tiles), then the final count.
std::optional<tiledmap::Problem> CheckLimits(const FromTmxOptions& options,
                                             const mapcore::MapFormat& mapFormat,
                                             const tiledmap::TmxStage& stage) {
  // The map layout is checked first and the tile layout second; the first shortfall found becomes
  // a problem against the TMX file, and that stops the import at this stage.
  const MapNeeds needs{stage.map.width, stage.map.height, stage.tiles, stage.emptyCells};
  if (auto shortfall = mapcore::MapLayoutShortfall(mapFormat, needs))
    return tiledmap::Problem{options.tmx, ShortfallText(*shortfall, needs, {}, kWideMap)};
  if (auto shortfall = mapcore::TileLayoutShortfall(stage.tileFormat, stage.tiles))
    return tiledmap::Problem{options.tmx, ShortfallText(*shortfall, needs, stage.tileFormat)};
  return std::nullopt;
}

// The bit names from --attr-bit; none without it.
tilecore::AttrNames NamesOf(const FromTmxOptions& options) {
  tilecore::AttrNames names;
  // Each --attr-bit entry names its bit's slot; if two entries give the same bit, the later name
  // replaces the earlier one.
  for (const auto& [name, bit] : options.attrBits) names[static_cast<std::size_t>(bit)] = name;
  return names;
}

// What is put in place together: the map, the set beside it (unless embedded) and the bit
// names, all complete before any replaces an earlier one.
struct Outputs {
  std::string map;
  std::string tiles;  // empty when the map embeds its set
  std::string names;  // empty without names
};

void FailCommit(const tilecore::AtomicFile* failed, const tilecore::PendingTilePair& tileFiles,
                const Outputs& paths, int error) {
  // A null pointer means the commit failed on no data file. Pointers from the tile pair are
  // reported as tile-set failures, and any other pointer as a failure of the map.
  if (!failed) return;
  if (failed == &*tileFiles.data)
    FailTileOutput(tilecore::TileSaveResult::DataFileFailed, paths.tiles, error);
  if (failed == &*tileFiles.format)
    FailTileOutput(tilecore::TileSaveResult::FormatFileFailed, paths.tiles, error);
  FailWrite(paths.map, error);
}

void WriteOutputs(const mapcore::MapDocument& map, const tilecore::TileSet& set,
                  const Outputs& paths, const tilecore::AttrNames& names) {
  tilecore::PendingTilePair tileFiles;
  // The tile pair is prepared only when the set is written beside the map. Nothing is put in place
  // until the commit below.
  if (!paths.tiles.empty()) WritePendingTileOutput(set, paths.tiles, tileFiles);
  mapcore::PendingMapPair mapFiles;
  errno = 0;
  if (!mapcore::WriteMapFilePair(paths.map, map.grid, map.format, set, mapFiles))
    FailWrite(paths.map, errno);
  std::vector<tilecore::AtomicFile*> files;
  // The commit order is tile data, tile format, map, map format; the bit names are handled by
  // CommitWithNames.
  if (!paths.tiles.empty()) files.insert(files.end(), {&*tileFiles.data, &*tileFiles.format});
  files.insert(files.end(), {&*mapFiles.map, &*mapFiles.format});
  // Without names there is no names path, and nothing is written or removed there.
  const tilecore::NamesCommit commit =
      tilecore::CommitWithNames(std::move(files), paths.names, names, true);
  // errno is saved right after the commit, so the calls that report the failure cannot change it
  // first.
  const int error = errno;
  // If the commit is not done but no data file is named as failed, the failure is taken to be the
  // names file's.
  if (!commit.done && !commit.failed) FailWrite(paths.names, error);
  FailCommit(commit.failed, tileFiles, paths, error);
}

}  // namespace

int RunFromTmx(const FromTmxOptions& options, std::ostream&, std::ostream& err) {
  const std::string& output = options.output;
  mapcore::MapDocument map;
  map.format.SetItems(options.layout.data(), static_cast<int>(options.layout.size()));
  // When the map layout holds MapTileFile, the set is embedded and no .til is written beside the
  // map.
  const bool embedded = map.format.Holds(mapcore::MapTileFile);
  const std::string tilePath = SiblingPath(output, ".til");
  // If the output already has the sibling name, the map and the tile set would be one file, so
  // this is refused before any file is touched.
  if (!embedded && tilePath == output)
    FailUsage("from-tmx: " + output +
              " would also be the name of the tile set written beside it; "
              "name the map OUT.map");
  FilePlan plan("from-tmx");
  plan.Reads(options.tmx, "the TMX map").Writes(output, "the map", ".mfx");
  if (!embedded) plan.Writes(tilePath, "the tile set", ".tfx");
  const tilecore::AttrNames names = NamesOf(options);
  const std::string namesPath =
      tilecore::AnyNamed(names) ? tilecore::AttrNamesPath(embedded ? output : tilePath) : "";
  if (!namesPath.empty()) plan.Writes(namesPath, "the bit names");
  // The folder locks live in `locks` until the command returns, so they are held through the
  // commit.
  const tilecore::FolderLocks locks = plan.LockAndCheck();

  tiledmap::AttributeMapping attributes;
  attributes.wholeProperty = options.attrProperty;
  attributes.bits = options.attrBits;
  tiledmap::TmxImportOptions importOptions{options.layer, options.flatten, NewTileFormat(options),
                                           attributes,    nullptr,         std::nullopt};
  // Import calls this at each stage, and a problem it returns stops the import with that problem.
  importOptions.check = [&](const tiledmap::TmxStage& stage) {
    return CheckLimits(options, map.format, stage);
  };
  tiledmap::TmxImport tmx;
  const tiledmap::Status imported = tiledmap::ImportTmx(options.tmx, importOptions, tmx);
  // Warnings are printed before the import result is checked, so they still appear when the import
  // fails.
  for (const tiledmap::Problem& warning : tmx.warnings) Warn(err, warning.file, warning.text);
  if (!imported) FailData(imported.problem().file, imported.problem().text);
  WarnOfUnmapped(tmx.unmappedProperties, options.tmx, err);
  WarnOfCutColours(tmx.set.format, tmx.cutPaletteBits, options.tmx, err);
  map.grid = std::move(tmx.grid);
  const tilecore::TileSet& set = tmx.set;
  // The tileset files the TMX refers to are known only after the import. They are added now and
  // checked again, so that no output overwrites one of them.
  for (const std::string& file : tmx.files) plan.Reads(file, "a tileset file");
  plan.Check();

  // The grouped commit is used whenever there is a second file to put in place. A lone map with an
  // embedded set is saved directly.
  if (!embedded || !namesPath.empty()) {
    WriteOutputs(map, set, {output, embedded ? std::string() : tilePath, namesPath}, names);
    return kExitOk;
  }
  errno = 0;
  if (!map.SaveMapTo(output, set)) FailWrite(output, errno);
  return kExitOk;
}

}  // namespace tilekit
