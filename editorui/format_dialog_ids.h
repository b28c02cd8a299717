#pragma once
// Control ids shared by the tile format dialog and the map property dialog.

namespace editorui {

inline constexpr int kTileFormatTemplateId = 130;
inline constexpr int kMapPropertyTemplateId = 131;

inline constexpr int kIdWidth = 1005;
inline constexpr int kIdHeight = 1006;
inline constexpr int kIdItemList = 1009;
inline constexpr int kIdAdd = 1011;
inline constexpr int kIdWidthSpin = 1012;
inline constexpr int kIdHeightSpin = 1013;
inline constexpr int kIdDel = 1014;
inline constexpr int kIdAttr1Byte = 1015;
inline constexpr int kIdAttr2Byte = 1016;
inline constexpr int kIdAttr4Byte = 1017;
inline constexpr int kIdItemCombo = 1018;
inline constexpr int kIdUseHeader = 1020;
inline constexpr int kIdHeader = 1056;
inline constexpr int kIdHeaderLength = 1057;

}  // namespace editorui
