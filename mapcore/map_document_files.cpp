// The file operations of MapDocument: save, save as, open and bitmap export, by path and as
// commands that ask for the path, and the unsaved-changes question.

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <optional>

#include "mapcore/map_bitmap.h"
#include "mapcore/map_document.h"
#include "mapcore/map_file.h"
#include "mapcore/map_file_pair.h"
#include "mapcore/map_format_file.h"
#include "mapcore/map_layout_fields.h"
#include "tilecore/atomic_file.h"
#include "tilecore/folder_lock.h"
#include "tilecore/format_file_clash.h"
#include "tilecore/held_notices.h"
#include "tilecore/input_file.h"
#include "tilecore/message_id.h"
#include "tilecore/tile_set.h"
#include "tilecore/user_interface.h"

namespace mapcore {
namespace {

// The format file's extension: it is used to refuse a map path named like its own format file, and
// to find the format file beside a map being opened.
constexpr const char* kFormatExtension = ".mfx";

// Builds the dialog request for a file of `extension`. The initial name is a wildcard pattern (for
// example "map" gives "*.map"), and only a save dialog asks before overwriting.
tilecore::FileDialogRequest FileRequest(bool save, const char* extension) {
  tilecore::FileDialogRequest request;
  request.save = save;
  request.defaultExt = extension;
  request.initialName = std::string("*.") + extension;
  request.overwritePrompt = save;
  return request;
}

// Map file and format file, and the bit names of tiles the map carries, all complete before
// any replaces an earlier file. Gives the path that could not be written, or nothing.
std::optional<std::string> WriteMapFiles(const std::string& path, const MapGrid& grid,
                                         const MapFormat& format, const tilecore::TileSet& tiles,
                                         const MapBitNames* bitNames) {
  // Holds both written files until the commit below, so that they can go in place together with a
  // names file.
  PendingMapPair pending;
  // On this failure `pending` is never committed, so any earlier map and format files stay as they
  // were.
  if (!WriteMapFilePair(path, grid, format, tiles, pending)) return path;
  // Without bit names, or when the layout has no MapTileFile item (the map carries no tiles), only
  // the pair goes in and no names file is touched.
  if (!bitNames || !format.Holds(MapTileFile)) {
    if (tilecore::CommitAll({&*pending.map, &*pending.format})) return path;
    return std::nullopt;
  }
  // The last argument tells the commit whether the names file beside the map is the one that could
  // not be read, which MapBitNames says the save leaves for the user.
  const std::string namesPath = tilecore::AttrNamesPath(path);
  const tilecore::NamesCommit commit =
      tilecore::CommitWithNames({&*pending.map, &*pending.format}, namesPath, bitNames->names,
                                namesPath == bitNames->unreadFile);
  if (commit.done) return std::nullopt;
  // A commit that failed names the map path; one that is neither done nor failed names the names
  // file as the one not written.
  return commit.failed ? path : namesPath;
}

}  // namespace

// The path is the map's own file when it has one, otherwise the user's choice from a ".map" save
// dialog; a cancelled dialog returns false with nothing changed.
bool MapDocument::SaveMap(const tilecore::TileSet& tiles, tilecore::UserInterface& ui,
                          const MapBitNames* bitNames) {
  if (!grid.HasCells()) return false;
  std::string path = filePath;
  if (!HasFile()) {
    const auto choice = ui.ChooseFile(FileRequest(true, "map"));
    if (!choice) return false;
    path = choice->path;
  }
  // Checked here so that the user is told; SaveMapTo refuses the same path without a message.
  if (tilecore::FormatFileClashes(path, kFormatExtension)) {
    ui.Notice(tilecore::MessageId::MapFileNamedLikeFormatFile);
    return false;
  }
  return SaveMapTo(path, tiles, bitNames);
}

bool MapDocument::SaveMapTo(const std::string& path, const tilecore::TileSet& tiles,
                            const MapBitNames* bitNames) {
  // Cleared first, so that a failure from an earlier save is not reported after this one, even
  // when the code returns early below.
  saveError = 0;
  failedSavePath.clear();
  if (!grid.HasCells()) return false;
  if (tilecore::FormatFileClashes(path, kFormatExtension)) return false;
  // The map takes the new name before writing, so it keeps that name even when the write fails;
  // the write goes to the absolute filePath that UseFile set.
  UseFile(path);
  // Zeroed so that a failure that sets no errno is reported as EIO rather than as a stale value.
  errno = 0;
  if (std::optional<std::string> failed = WriteMapFiles(filePath, grid, format, tiles, bitNames)) {
    saveError = errno ? errno : EIO;
    failedSavePath = std::move(*failed);
    return false;
  }
  return true;
}

bool MapDocument::SaveMapAs(const tilecore::TileSet& tiles, tilecore::UserInterface& ui,
                            const MapBitNames* bitNames) {
  const std::string oldName = fileName;
  const std::string oldPath = filePath;
  const bool hadFile = hasFile;
  // Clearing hasFile makes SaveMap ask for a path even for a map that has a file. The old name,
  // path and flag come back on any failure, a cancelled dialog included.
  hasFile = false;
  if (SaveMap(tiles, ui, bitNames)) return true;
  fileName = oldName;
  filePath = oldPath;
  hasFile = hadFile;
  return false;
}

std::optional<std::string> MapDocument::ChooseMapToOpen(tilecore::UserInterface& ui) {
  const auto choice = ui.ChooseFile(FileRequest(false, "map"));
  if (!choice) return std::nullopt;
  return choice->path;
}

bool MapDocument::OpenMap(tilecore::TileSet& tiles, MapUserInterface& ui) {
  const auto path = ChooseMapToOpen(ui);
  // OpenMapFrom runs only when a path was chosen, so a cancelled dialog leaves the current map
  // untouched.
  return path && OpenMapFrom(*path, tiles, ui);
}

bool MapDocument::OpenMapFrom(const std::string& path, tilecore::TileSet& tiles,
                              MapUserInterface& ui) {
  // The current map is released and the new name taken before anything is read, which is why a
  // failed read leaves a map without cells under the new name.
  grid.ReleaseCells();
  UseFile(path);
  format.header.clear();

  HeaderLengths lengths;
  // -1 x -1 marks the size as unknown, as ReadMapFile expects before a read.
  grid.SetSize(-1, -1);
  const std::string formatPath = tilecore::FormatFileName(filePath, kFormatExtension);
  // The locks are held while both files are read, so that no save puts one of them in place
  // meanwhile; never while the user is asked or told.
  tilecore::HeldNotices held(ui);
  // Stays empty only when the format file could not be read; that case falls through to the
  // questions below.
  std::optional<bool> read;
  {
    const tilecore::FolderLocks locks =
        tilecore::LockFiles({filePath, formatPath}, tilecore::LockMode::Shared);
    // The format file sets the map layout, the tile set's layout and the header lengths that
    // ReadMapData uses.
    if (ReadMapFormatFile(formatPath, format, tiles.format, lengths))
      read = ReadMapData(tiles, lengths, held);
  }
  // Notices gathered while the locks were held are shown only now, after the locks are released.
  held.Show();
  if (read) return *read;
  // With no format file, the user may set the layout by hand. Declining either question returns
  // false, leaving the map already emptied.
  if (!ui.AskYesNo(tilecore::MessageId::NoMapFormatFile)) return false;
  MapLayoutFields fields = DefaultMapLayoutFields();
  if (!ui.EditMapLayout(fields, false)) return false;
  grid.SetSize(fields.width, fields.height);
  // Only the list is taken: the header text comes from the file itself.
  format.items = fields.items;
  // A negative item count from the dialog counts as no items, as UsedItems treats it.
  format.itemCount = std::max<std::int8_t>(fields.itemCount, 0);
  lengths.map = HeaderLengthOf(fields);
  // The embedded tile file's layout is set by hand too, and its header length is taken from that
  // layout.
  tilecore::EditTileFormat(tiles.format, tilecore::LayoutMode::ChangeLayout, ui);
  lengths.tile = tiles.format.HeaderLength();
  {
    // Only the map file is locked this time, since no format file is read.
    const tilecore::FolderLocks locks = tilecore::LockFiles({filePath}, tilecore::LockMode::Shared);
    read = ReadMapData(tiles, lengths, held);
  }
  held.Show();
  // `read` was assigned just above, so dereferencing it is defined.
  return *read;
}

bool MapDocument::ReadMapData(tilecore::TileSet& tiles, const HeaderLengths& lengths,
                              tilecore::UserInterface& ui) {
  const tilecore::InputFile f = tilecore::OpenForReading(filePath);
  // Preset so that a map file which cannot be opened leaves Told. Once ReadMapFile is reached, it
  // overwrites this with its own outcome.
  readFailure = {MapReadStop::Told};
  if (!f) return false;
  const bool ok =
      ReadMapFile(f.get(), grid, format, tiles, lengths.map, lengths.tile, ui, &readFailure);
  // Only on success: a failed read leaves no cells to keep the cursor within.
  if (ok) KeepCurrentInside();
  return ok;
}

void MapDocument::ExportMapBitmap(const tilecore::TileSet& tiles, tilecore::UserInterface& ui) {
  // The size check and its message come before the dialog, so the user is not asked for a path for
  // a picture that cannot be written.
  if (!CanExportBitmap(tiles, ui)) return;
  saveError = 0;
  failedSavePath.clear();
  const auto choice = ui.ChooseFile(FileRequest(true, "bmp"));
  if (!choice) return;
  // As in SaveMapTo, a failure that sets no errno is reported as EIO.
  errno = 0;
  if (mapcore::ExportMapBitmap(grid, tiles, choice->path)) return;
  saveError = errno ? errno : EIO;
  failedSavePath = choice->path;
}

bool MapDocument::ExportMapBitmapTo(const std::string& path, const tilecore::TileSet& tiles,
                                    tilecore::UserInterface& ui) const {
  // Unlike ExportMapBitmap, this sets neither saveError nor failedSavePath; the caller learns of a
  // failure only from the returned false.
  return CanExportBitmap(tiles, ui) && mapcore::ExportMapBitmap(grid, tiles, path);
}

bool MapDocument::CanExportBitmap(const tilecore::TileSet& tiles,
                                  tilecore::UserInterface& ui) const {
  if (!grid.HasCells()) return false;
  if (MapBitmapSizeOf(grid, tiles).Fits()) return true;
  ui.Notice(tilecore::MessageId::MapBitmapTooLarge);
  return false;
}

// Kept absolute: a relative name would follow later changes of the working folder.
void MapDocument::UseFile(const std::string& path) {
  std::error_code failed;
  const std::filesystem::path absolute = std::filesystem::absolute(path, failed);
  // When the absolute path cannot be formed, the path is kept as given. lexically_normal drops "."
  // and ".." parts, so "/a/./b/../m.map" becomes "/a/m.map".
  filePath = failed ? path : absolute.lexically_normal().string();
  // Taken from the given path and reduced to its last component, so it carries no folder.
  fileName = std::filesystem::path(path).filename().string();
  hasFile = true;
}

}  // namespace mapcore
