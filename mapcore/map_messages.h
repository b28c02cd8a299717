#pragma once
// Texts the map data core shows to the user, exactly as the map editor words them.

#include "tilecore/messages.h"

namespace mapcore::msg {

inline constexpr const char* kAllocFailed = "메모리 할당에 실패 했습니다.";
// Shared with the tile side: the size is not known when cells are needed.
inline constexpr const char* kNoSize = tilecore::msg::kNoTileSize;
inline constexpr const char* kNoMapFormatFile =
    "파일포맷(.mfx)을 찾을수가 없습니다.\n포맷이 정확하지 않으면 치명적인 오류가 발생할수도 "
    "있습니다.\n파일포맷을 수동으로 설정하시겠습니까?";
inline constexpr const char* kSaveChanges = "변경된 파일을 저장할까요?";
// The bitmap would not fit the 32-bit size fields of a BMP file.
inline constexpr const char* kBitmapTooLarge =
    "지도가 너무 커서 비트맵 파일로 저장할 수 없습니다.";
inline constexpr const char* kMapFileNamedLikeFormatFile = "지도 파일을 포맷 파일(.mfx)과 같은 이름으로 저장할 수 없습니다.";

}  // namespace mapcore::msg
