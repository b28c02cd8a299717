#include "tilekit/tile_output.h"

#include <cerrno>
#include <cstring>

#include "tilecore/tile_file.h"
#include "tilecore/tile_set.h"
#include "tilekit/command_error.h"
#include "tilekit/message_text.h"

namespace tilekit {
namespace {

[[noreturn]] void FailCreate(const std::string& path) {
  FailData(path, std::string("cannot be written: ") + std::strerror(errno));
}

[[noreturn]] void FailNamedLikeFormatFile(const std::string& path) {
  FailUsage(path + ": " + EnglishText(tilecore::MessageId::TileFileNamedLikeFormatFile));
}

}  // namespace

void FailTileOutput(tilecore::TileSaveResult result, const std::string& path) {
  switch (result) {
    case tilecore::TileSaveResult::EmptySet:
      FailData(path,
               "not written: the tile set is empty, and its layout holds items that need tiles");
    case tilecore::TileSaveResult::DataFileFailed: FailCreate(path);
    case tilecore::TileSaveResult::FormatFileFailed:
      FailCreate(tilecore::FormatFileName(path, ".tfx"));
    case tilecore::TileSaveResult::NamedLikeFormatFile: FailNamedLikeFormatFile(path);
    case tilecore::TileSaveResult::Saved: break;
  }
  FailCreate(path);
}

void WriteTileOutput(const tilecore::TileSet& set, const std::string& path) {
  errno = 0;
  const tilecore::TileSaveResult result = SaveTileFilePair(set, path);
  if (result != tilecore::TileSaveResult::Saved) FailTileOutput(result, path);
}

void WritePendingTileOutput(const tilecore::TileSet& set, const std::string& path,
                            tilecore::PendingTilePair& pending) {
  errno = 0;
  const tilecore::TileSaveResult result = WriteTileFilePair(set, path, pending);
  if (result != tilecore::TileSaveResult::Saved) FailTileOutput(result, path);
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
  return {};
}

}  // namespace tilekit
