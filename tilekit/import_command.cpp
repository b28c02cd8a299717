// tilekit import: pictures cut into tiles, as the tile editor's picture import does.

#include <algorithm>
#include <filesystem>
#include <string>

#include "tilecore/message_id.h"
#include "tilecore/picture.h"
#include "tilecore/picture_palette.h"
#include "tilecore/picture_tiles.h"
#include "tilecore/tile_set.h"
#include "tilekit/cli_user_interface.h"
#include "tilekit/command_error.h"
#include "tilekit/commands.h"
#include "tilekit/file_plan.h"
#include "tilekit/message_text.h"
#include "tilekit/picture_input.h"
#include "tilekit/tile_input.h"
#include "tilekit/tile_output.h"

namespace tilekit {
namespace {

std::string SizeText(std::int32_t width, std::int32_t height) {
  return std::to_string(width) + "x" + std::to_string(height);
}

// A new set as the tile editor's new document makes it, with the layout from the options.
void NewTileSet(const ImportOptions& options, tilecore::TileSet& set) {
  const Size2 size = *options.tile;
  set.format = tilecore::TileFormat::Default();
  set.format.width = size.width;
  set.format.height = size.height;
  if (options.layout)
    set.format.SetItems(options.layout->data(), static_cast<int>(options.layout->size()));
  if (options.attrWidth) set.format.attrWidth = *options.attrWidth;
  if (options.header) set.format.header = *options.header;
  set.InitTileSet();
  if (set.tiles.Capacity() == 0)
    FailUsage("--tile " + SizeText(size.width, size.height) +
              ": tiles of this size cannot be held");
}

void ExtendTileSet(const ImportOptions& options, CliUserInterface& ui, tilecore::TileSet& set) {
  const std::string& path = *options.into;
  LoadTileInput(path, set, ui);
  if (options.tile) {
    const Size2 size = *options.tile;
    if (size.width != set.format.width || size.height != set.format.height)
      FailData(path, "its tiles are " + SizeText(set.format.width, set.format.height) + ", not " +
                         SizeText(size.width, size.height) + " as --tile says");
  }
}

void ImportPalette(const std::string& path, tilecore::TileSet& set) {
  tilecore::Picture picture;
  ReadPictureInput(path, picture);
  set.SetPaletteRgb6(picture.palette.data());
}

[[noreturn]] void FailFull(const std::string& path, const tilecore::TileSet& set, std::int64_t room,
                           const char* what) {
  if (room <= 0) FailData(path, EnglishText(tilecore::Message(tilecore::MessageId::TileSetFull)));
  FailData(path, std::string(what) + " do not all fit: a set of " +
                     SizeText(set.tiles.width(), set.tiles.height()) + " tiles holds at most " +
                     std::to_string(set.tiles.Capacity()) + ", and it has room for " +
                     std::to_string(room) + " more; nothing is written");
}

// The colours first: a set on the default palette takes the first picture's (unless told to
// keep it); a picture in other colours keeps its indices with a warning, or is mapped.
void MatchPalette(const std::string& path, const ImportOptions& options, tilecore::Picture& picture,
                  tilecore::TileSet& set, std::ostream& err) {
  if (!options.keepDefaultPalette && tilecore::HasStartPalette(set)) {
    set.SetPaletteRgb6(picture.palette.data());
    return;
  }
  if (!tilecore::PaletteDiffers(picture, set)) return;
  if (options.remap) {
    tilecore::MapToSetPalette(picture, set);
    return;
  }
  err << "tilekit: warning: " << path << ": "
      << EnglishText(tilecore::Message(tilecore::MessageId::PaletteDiffers)) << "\n";
}

// A picture the set has no room for is not to blame: the set is. Nothing is written then, so
// the set is never cut short without a word. With --replace, `next` is the tile number the
// picture's first tile replaces.
void ImportPicture(const std::string& path, const ImportOptions& options, tilecore::TileSet& set,
                   std::int32_t& next, std::ostream& err) {
  tilecore::Picture picture;
  ReadPictureInput(path, picture);
  MatchPalette(path, options, picture, set, err);
  const tilecore::PictureGrid grid{options.margin, options.spacing};
  if (!options.replace) {
    const tilecore::PictureTilesAdded added = tilecore::AddPictureTiles(set.tiles, picture, grid);
    if (!added) FailFull(path, set, added.room, "its new tiles");
    return;
  }
  const std::int64_t count = tilecore::ReplacedTileCount(set.tiles, picture, grid, next);
  const tilecore::PictureTilesReplaced replaced =
      tilecore::ReplacePictureTiles(set.tiles, picture, grid, next);
  if (!replaced.done) FailFull(path, set, replaced.room, "its tiles past the set's end");
  next += static_cast<std::int32_t>(count);
}

[[nodiscard]] tilecore::FolderLocks CheckFiles(const ImportOptions& options) {
  FilePlan plan("import");
  for (const std::string& picture : options.pictures) plan.Reads(picture, "a picture");
  if (options.paletteFrom) plan.Reads(*options.paletteFrom, "the palette picture");
  if (options.into) plan.ReadsToReplace(*options.into, "the set to add to", ".tfx");
  return plan.Writes(options.output, "the tile set", ".tfx").LockAndCheck();
}

}  // namespace

int RunImport(const ImportOptions& options, std::ostream&, std::ostream& err) {
  const std::string& output = options.output;
  const tilecore::FolderLocks locks = CheckFiles(options);
  CliUserInterface ui(options.manual);
  tilecore::TileSet set;
  if (options.into)
    ExtendTileSet(options, ui, set);
  else
    NewTileSet(options, set);

  // Read and cut as the tile editor's picture import and palette import do, with indexed PNG
  // besides their PCX and BMP. A palette given apart is the one the pictures are held against.
  if (options.paletteFrom) ImportPalette(*options.paletteFrom, set);
  std::int32_t next = 0;
  for (const std::string& picture : options.pictures)
    ImportPicture(picture, options, set, next, err);

  if (const std::string warning = UnreadableLayoutWarning(set); !warning.empty())
    err << "tilekit: warning: " << output << ": " << warning << "; the file cannot be read back\n";
  WriteTileOutput(set, output);
  return kExitOk;
}

}  // namespace tilekit
