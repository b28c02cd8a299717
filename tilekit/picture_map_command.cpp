// tilekit picture-map: a picture into a tile set and the map that draws it again, the reverse
// of the map bitmap export.

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

#include "mapcore/map_document.h"
#include "mapcore/map_file_pair.h"
#include "tilecore/picture.h"
#include "tilecore/picture_cells.h"
#include "tilecore/picture_palette.h"
#include "tilecore/tile_set.h"
#include "tilekit/cli_user_interface.h"
#include "tilekit/command_error.h"
#include "tilekit/commands.h"
#include "tilekit/file_plan.h"
#include "tilekit/layout_words.h"
#include "tilekit/picture_input.h"
#include "tilekit/tile_input.h"
#include "tilekit/tile_output.h"

namespace tilekit {
namespace {

using mapcore::MapFormatItem;

std::string SizeText(std::int64_t width, std::int64_t height) {
  return std::to_string(width) + "x" + std::to_string(height);
}

void NewTileSet(const PictureMapOptions& options, tilecore::TileSet& set) {
  const Size2 size = *options.tile;
  set.format = tilecore::TileFormat::Default();
  set.format.width = size.width;
  set.format.height = size.height;
  if (options.tileLayout)
    set.format.SetItems(options.tileLayout->data(), static_cast<int>(options.tileLayout->size()));
  set.InitTileSet();
  if (set.tiles.Capacity() == 0)
    FailUsage("--tile " + SizeText(size.width, size.height) +
              ": tiles of this size cannot be held");
}

void LoadTileSet(const PictureMapOptions& options, CliUserInterface& ui, tilecore::TileSet& set) {
  const std::string& path = *options.tiles;
  if (options.tileLayout)
    FailUsage("picture-map: --tile-layout applies to a new set; " + path +
              " keeps its layout (see tilekit relayout)");
  LoadTileInput(path, set, ui);
  if (!options.tile) return;
  const Size2 size = *options.tile;
  if (size.width != set.format.width || size.height != set.format.height)
    FailData(path, "its tiles are " + SizeText(set.format.width, set.format.height) + ", not " +
                       SizeText(size.width, size.height) + " as --tile says");
}

void CheckTileCount(const std::string& picture, const tilecore::PictureCells& cut,
                    const tilecore::TileSet& set) {
  const std::int64_t needed = cut.TilesNeeded(set.tiles);
  const std::int64_t room = set.tiles.Capacity();
  if (needed > room)
    FailData(picture, "needs " + std::to_string(needed) + " tiles (" +
                          std::to_string(set.tiles.GetCount()) + " in the set, " +
                          std::to_string(cut.newTiles) + " new), but a set of " +
                          SizeText(set.format.width, set.format.height) + " tiles holds at most " +
                          std::to_string(room));
}

// A cell keeps only the low bits of a number its item cannot hold; 0xFFFF is the empty cell.
void CheckTileNumbers(const std::string& picture, const tilecore::PictureCells& cut,
                      const mapcore::MapFormat& format) {
  const std::int64_t needed = std::int64_t{cut.highest} + 1;
  CheckCellNumbers(picture, format, needed);
  // Without a cells item the cells are not written, but the model holds them all the same.
  if (needed > 65535)
    FailData(picture,
             "needs " + std::to_string(needed) + " tiles, but a map cell numbers only 65535");
}

void FillMap(const tilecore::PictureCells& cut, const std::string& output,
             mapcore::MapDocument& map) {
  map.grid.SetSize(cut.columns, cut.rows);
  if (!map.grid.AllocateCells()) FailData(output, "the map is too large to be held in memory");
  std::copy(cut.cells.begin(), cut.cells.end(), map.grid.cells().begin());
}

// The set named by --tiles is read, and written back whole with the map unless the map embeds
// it.
[[nodiscard]] tilecore::FolderLocks CheckFiles(const PictureMapOptions& options, bool embedded) {
  FilePlan plan("picture-map");
  plan.Reads(options.picture, "the picture");
  if (options.paletteFrom) plan.Reads(*options.paletteFrom, "the palette picture");
  if (options.tiles && embedded) plan.Reads(*options.tiles, "the tile set", ".tfx");
  if (options.tiles && !embedded)
    plan.Writes(*options.tiles, "the tile set", ".tfx")
        .ReadsToReplace(*options.tiles, "the tile set", ".tfx");
  return plan.Writes(options.output, "the map", ".mfx").LockAndCheck();
}

bool Exists(const std::string& path) {
  std::error_code error;
  return std::filesystem::exists(path, error);
}

}  // namespace

int RunPictureMap(const PictureMapOptions& options, std::ostream&, std::ostream&) {
  const std::string& output = options.output;
  mapcore::MapDocument map;
  map.format.SetItems(options.layout.data(), static_cast<int>(options.layout.size()));
  const bool embedded = map.format.Holds(mapcore::MapTileFile);
  if (!embedded && !options.tiles)
    FailUsage(
        "picture-map: the map layout does not embed the tile set (MapTileFile); name the "
        "set to write with --tiles SET.til");
  const tilecore::FolderLocks locks = CheckFiles(options, embedded);

  CliUserInterface ui(options.manual);
  tilecore::TileSet set;
  if (options.tiles && Exists(*options.tiles))
    LoadTileSet(options, ui, set);
  else if (options.tile)
    NewTileSet(options, set);
  else
    FailUsage("picture-map: " + *options.tiles + " does not exist; give --tile WxH for a new set");

  tilecore::Picture picture;
  ReadPictureInput(options.picture, picture);
  const tilecore::PictureCells cut = tilecore::NumberPictureTiles(set.tiles, picture);
  if (cut.cells.empty())
    FailData(options.picture, "the picture " + SizeText(picture.width, picture.height) +
                                  " holds no whole " +
                                  SizeText(set.format.width, set.format.height) + " tile");
  CheckMapSides(options.picture, map.format, cut.columns, cut.rows);
  CheckTileCount(options.picture, cut, set);
  CheckTileNumbers(options.picture, cut, map.format);
  // As import does: a set on the default palette would show the picture in other colours.
  if (tilecore::HasStartPalette(set)) set.SetPaletteRgb6(picture.palette.data());
  tilecore::ReleasePicture(picture);
  if (options.paletteFrom) {
    tilecore::Picture palette;
    ReadPictureInput(*options.paletteFrom, palette);
    set.SetPaletteRgb6(palette.palette.data());
  }
  if (!tilecore::AppendNewTiles(set.tiles, cut))
    FailData(options.picture, "the tile set is full or cannot hold a tile of its size");
  FillMap(cut, output, map);

  if (!options.tiles || embedded) {
    errno = 0;
    if (!map.SaveMapTo(output, set)) FailWrite(output, errno);
    return kExitOk;
  }
  // All four files are complete before any replaces an earlier one, so a map that cannot be
  // written leaves the set as it was. The set goes in first: a map never names tiles its set
  // lacks, and the tiles added to the set come after the ones earlier maps number.
  tilecore::PendingTilePair tileFiles;
  WritePendingTileOutput(set, *options.tiles, tileFiles);
  mapcore::PendingMapPair mapFiles;
  errno = 0;
  if (!mapcore::WriteMapFilePair(output, map.grid, map.format, set, mapFiles))
    FailWrite(output, errno);
  const tilecore::AtomicFile* failed = tilecore::CommitAll(
      {&*tileFiles.data, &*tileFiles.format, &*mapFiles.map, &*mapFiles.format});
  const int error = errno;
  if (failed == &*tileFiles.data)
    FailTileOutput(tilecore::TileSaveResult::DataFileFailed, *options.tiles, error);
  if (failed == &*tileFiles.format)
    FailTileOutput(tilecore::TileSaveResult::FormatFileFailed, *options.tiles, error);
  if (failed) FailWrite(output, error);
  return kExitOk;
}

}  // namespace tilekit
