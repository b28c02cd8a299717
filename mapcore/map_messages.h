#pragma once
// The map core's messages under the names the map side uses; the words are in the data core's
// one table (tilecore/messages.h).

#include "tilecore/messages.h"

namespace mapcore::msg {

inline constexpr const char* kAllocFailed = tilecore::msg::kMapAllocFailed;
// Shared with the tile side: the size is not known when cells are needed.
inline constexpr const char* kNoSize = tilecore::msg::kNoTileSize;
inline constexpr const char* kNoMapFormatFile = tilecore::msg::kNoMapFormatFile;
inline constexpr const char* kSaveChanges = tilecore::msg::kSaveMapChanges;
inline constexpr const char* kBitmapTooLarge = tilecore::msg::kMapBitmapTooLarge;
inline constexpr const char* kMapFileNamedLikeFormatFile =
    tilecore::msg::kMapFileNamedLikeFormatFile;

}  // namespace mapcore::msg
