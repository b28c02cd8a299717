/*
 * Saves and loads a tile set as a data file with its ".tfx" format file. WriteTileFilePair writes
 * both files into AtomicFiles held by the caller's PendingTilePair and finishes them.
 * SaveTileFilePair then puts them in place with CommitAll. LoadTileFile reads the format file and
 * the data under shared folder locks, holding notices until the locks are released. When the
 * format file cannot be read, it asks the user for a layout and reads the data file again with
 * that layout.
 */
#include "tilecore/tile_file.h"

#include <optional>

#include "tilecore/atomic_file.h"
#include "tilecore/folder_lock.h"
#include "tilecore/format_file_clash.h"
#include "tilecore/held_notices.h"
#include "tilecore/input_file.h"
#include "tilecore/message_id.h"
#include "tilecore/user_interface.h"

namespace tilecore {
namespace {

bool ReadTileData(TileSet& set, const std::string& path, int headerLength, UserInterface& ui) {
  const InputFile f = OpenForReading(path);
  return f && ReadTileFile(set, f.get(), headerLength, ui);
}

}  // namespace

TileSaveResult WriteTileFilePair(const TileSet& set, const std::string& path,
                                 PendingTilePair& pending) {
  if (FormatFileClashes(path, ".tfx")) return TileSaveResult::NamedLikeFormatFile;
  // Kept in `pending` so the temporaries outlive this call until CommitAll.
  AtomicFile& data = pending.data.emplace(path);
  if (!data.stream()) return TileSaveResult::DataFileFailed;
  if (!WriteTileFile(set, data.stream())) return TileSaveResult::EmptySet;
  AtomicFile& formatFile = pending.format.emplace(FormatFileName(path, ".tfx"));
  if (!formatFile.stream()) return TileSaveResult::FormatFileFailed;
  WriteTileFormatFields(formatFile.stream(), set.format);
  // Both complete before either replaces anything.
  if (!data.Finish()) return TileSaveResult::DataFileFailed;
  if (!formatFile.Finish()) return TileSaveResult::FormatFileFailed;
  return TileSaveResult::Saved;
}

TileSaveResult SaveTileFilePair(const TileSet& set, const std::string& path) {
  PendingTilePair pending;
  const TileSaveResult written = WriteTileFilePair(set, path, pending);
  if (written != TileSaveResult::Saved) return written;
  // CommitAll gives the file that failed, or null when both went in.
  if (AtomicFile* failed = CommitAll({&*pending.data, &*pending.format}))
    return failed == &*pending.data ? TileSaveResult::DataFileFailed
                                    : TileSaveResult::FormatFileFailed;
  return TileSaveResult::Saved;
}

bool SaveTileFile(const TileSet& set, const std::string& path) {
  return SaveTileFilePair(set, path) == TileSaveResult::Saved;
}

bool SaveTileFile(const TileSet& set, const std::string& path, UserInterface& ui) {
  const TileSaveResult result = SaveTileFilePair(set, path);
  if (result == TileSaveResult::NamedLikeFormatFile)
    ui.Notice(MessageId::TileFileNamedLikeFormatFile);
  return result == TileSaveResult::Saved;
}

bool LoadTileFile(TileSet& set, const std::string& path, UserInterface& ui) {
  TileFormat& format = set.format;
  // -1 marks width and height as unknown until the format file, or the user's layout, sets them.
  format.width = format.height = -1;
  format.header.clear();
  const std::string formatPath = FormatFileName(path, ".tfx");
  int headerLength = 0;
  // The locks are held while both files are read, so that no save puts one of them in place
  // meanwhile; never while the user is asked or told.
  HeldNotices held(ui);
  // Stays empty when the format file could not be read, which selects the manual-layout path
  // below.
  std::optional<bool> read;
  {
    const FolderLocks locks = LockFiles({path, formatPath}, LockMode::Shared);
    if (ReadFormatFile(formatPath, format, headerLength))
      read = ReadTileData(set, path, headerLength, held);
  }
  // Shown after the locks' scope has closed, so no lock is held while the user is told.
  held.Show();
  if (read) return *read;
  if (!ui.AskOkCancel(MessageId::NoTileFormatFile)) return false;
  if (!EditTileFormat(format, LayoutMode::NewLayout, ui)) return false;
  headerLength = format.HeaderLength();
  format.header.clear();  // the header itself comes from the data file
  {
    // Only the data file is locked now, since no format file is read.
    const FolderLocks locks = LockFiles({path}, LockMode::Shared);
    read = ReadTileData(set, path, headerLength, held);
  }
  held.Show();
  return *read;
}

}  // namespace tilecore
