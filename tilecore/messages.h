#pragma once
// The editors' words for the data core's messages, exactly as the programs show them. The
// constants are the table's entries; KoreanText picks one by identifier.

#include <string>

#include "tilecore/message_id.h"

namespace tilecore::msg {

inline constexpr const char* kNoTileSize = "파일 형식중에 타일의 크기가 없습니다.";
inline constexpr const char* kNoTileCount = "파일 형식중에 타일의 갯수가 없습니다.";
inline constexpr const char* kNoTileFormatFile =
    "파일포맷(.tfx)을 찾을수가 없습니다.\n포맷이 정확하지 않으면 치명적인 오류가 발생할수도 "
    "있습니다.\n파일포맷을 수동으로 설정하시겠습니까?";
inline constexpr const char* kTileSizeMismatch = "타일의 크기가 일치하지 않습니다.";
inline constexpr const char* kOnlyPcx256 = "256컬러 PCX만을 지원합니다.";
inline constexpr const char* kOnlyBmp256 = "256컬러 BMP만을 지원합니다.";
inline constexpr const char* kOnlyBitmap256 = "256컬러 비트맵만을 지원합니다.";
inline constexpr const char* kTileSetFull =
    "타일 세트가 가득 찼거나 이 크기의 타일을 담을 수 없습니다.";
inline constexpr const char* kTileFileNamedLikeFormatFile =
    "타일 파일을 포맷 파일(.tfx)과 같은 이름으로 저장할 수 없습니다.";
// Merged tiles carry attribute bits that the set's narrower attribute width does not keep.
inline constexpr const char* kMergeDropsHighAttrBits =
    "추가하는 타일의 속성 중 상위 비트가 잘립니다. 계속하시겠습니까?";

inline constexpr const char* kMapAllocFailed = "메모리 할당에 실패 했습니다.";
inline constexpr const char* kNoMapFormatFile =
    "파일포맷(.mfx)을 찾을수가 없습니다.\n포맷이 정확하지 않으면 치명적인 오류가 발생할수도 "
    "있습니다.\n파일포맷을 수동으로 설정하시겠습니까?";
inline constexpr const char* kSaveMapChanges = "변경된 파일을 저장할까요?";
// The bitmap would not fit the 32-bit size fields of a BMP file.
inline constexpr const char* kMapBitmapTooLarge =
    "지도가 너무 커서 비트맵 파일로 저장할 수 없습니다.";
inline constexpr const char* kMapFileNamedLikeFormatFile =
    "지도 파일을 포맷 파일(.mfx)과 같은 이름으로 저장할 수 없습니다.";

}  // namespace tilecore::msg

namespace tilecore {

// The message as the editors show it, its arguments filled in.
std::string KoreanText(const Message& message);

}  // namespace tilecore
