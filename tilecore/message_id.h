#pragma once
// What the data core tells or asks the user, by identifier. The words live in one table per
// program family: the editors' Korean texts (editorui/message_texts.h), tilekit's English lines
// (tilekit/message_text.h).

#include <string>
#include <utility>
#include <vector>

namespace tilecore {

enum class MessageId {
  // Tile files, pictures and merges.
  NoTileSize,
  NoTileCount,
  NoTileFormatFile,
  TileSizeMismatch,
  OnlyPcx256,
  OnlyBmp256,
  OnlyBitmap256,
  TileSetFull,
  TileFileNamedLikeFormatFile,
  MergeDropsHighAttrBits,
  PictureTilesPastEnd,  // %1: how many of the picture's tiles lie past the set's end
  PaletteDiffers,
  // Maps.
  MapAllocFailed,
  NoMapFormatFile,
  SaveMapChanges,
  MapBitmapTooLarge,
  MapFileNamedLikeFormatFile,  // keep last: kMessageIdCount counts up to it
};
// How many identifiers there are, so that each table of words can be checked for all of them.
inline constexpr int kMessageIdCount = static_cast<int>(MessageId::MapFileNamedLikeFormatFile) + 1;

// One notice or question with what it names; argument k fills "%k" of its text.
struct Message {
  Message(MessageId messageId, std::vector<std::string> arguments = {})  // NOLINT: implicit
      : id(messageId), args(std::move(arguments)) {}

  MessageId id;
  std::vector<std::string> args;
};

}  // namespace tilecore
