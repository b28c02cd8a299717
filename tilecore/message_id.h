#pragma once
// What the data core tells or asks the user, by identifier. The words live in one table per
// program family: the editors' Korean texts (message_texts.h), tilekit's English lines.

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
  // Maps.
  MapAllocFailed,
  NoMapFormatFile,
  SaveMapChanges,
  MapBitmapTooLarge,
  MapFileNamedLikeFormatFile,
};

// One notice or question with what it names; argument k fills "%k" of its text.
struct Message {
  Message(MessageId messageId, std::vector<std::string> arguments = {})  // NOLINT: implicit
      : id(messageId), args(std::move(arguments)) {}

  MessageId id;
  std::vector<std::string> args;
};

}  // namespace tilecore
