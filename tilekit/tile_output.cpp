/*
 * Saves a tile set as a data file with its .tfx format file beside it, and turns each failed save
 * result into a failure that names the file at fault. Both writers clear errno first, so a failure
 * reports the error that the save itself left. UnreadableLayoutWarning words the gap FindLayoutGap
 * reports, or gives an empty string when there is none.
 */
#include "tilekit/tile_output.h"

#include <cerrno>

#include "tilecore/tile_file.h"
#include "tilecore/tile_set.h"
#include "tilekit/command_error.h"
#include "tilekit/message_text.h"

namespace tilekit {
namespace {

[[noreturn]] void FailNamedLikeFormatFile(const std::string& path) {
  FailUsage(path + ": " + EnglishText(tilecore::MessageId::TileFileNamedLikeFormatFile));
}

}  // namespace

void FailTileOutput(tilecore::TileSaveResult result, const std::string& path, int error) {
  switch (result) {
    case tilecore::TileSaveResult::EmptySet:
      FailData(path,
               "not written: the tile set is empty, and its layout holds items that need tiles");
    case tilecore::TileSaveResult::DataFileFailed: FailWrite(path, error);
    case tilecore::TileSaveResult::FormatFileFailed:
      // The failure names the .tfx file derived from path, not the data file, because that is the
      // write that failed.
      FailWrite(tilecore::FormatFileName(path, ".tfx"), error);
    case tilecore::TileSaveResult::NamedLikeFormatFile: FailNamedLikeFormatFile(path);
    case tilecore::TileSaveResult::Saved: break;
  }
  // Reached for Saved, or for a value outside the listed results, which still fails as a write of
  // the data file.
  FailWrite(path, error);
}

void WriteTileOutput(const tilecore::TileSet& set, const std::string& path) {
  // Cleared so that a failure reports the errno this save set, not one left by an earlier call; a
  // save that set none passes 0.
  errno = 0;
  const tilecore::TileSaveResult result = SaveTileFilePair(set, path);
  if (result != tilecore::TileSaveResult::Saved) FailTileOutput(result, path, errno);
}

void WritePendingTileOutput(const tilecore::TileSet& set, const std::string& path,
                            tilecore::PendingTilePair& pending) {
  errno = 0;
  const tilecore::TileSaveResult result = WriteTileFilePair(set, path, pending);
  if (result != tilecore::TileSaveResult::Saved) FailTileOutput(result, path, errno);
}

std::string UnreadableLayoutWarning(const tilecore::TileSet& set) {
  switch (tilecore::FindLayoutGap(set.format)) {
    case tilecore::LayoutGap::None: return {};
    case tilecore::LayoutGap::NoSizeBeforeData:
      return "the layout has no size item before the tile data";
    case tilecore::LayoutGap::NoCountBeforeData:
      return "the layout has no count item before the tile data";
    case tilecore::LayoutGap::NoSize: return "the layout has no size item";
    case tilecore::LayoutGap::NoCount: return "the layout has no count item";
  }
  // Reached only for a value outside the listed gaps, which is treated as no gap.
  return {};
}

}  // namespace tilekit
