#pragma once
// Control ids of the tile info bar (template 135).

namespace editorui {

inline constexpr int kInfoBarTemplateId = 135;
inline constexpr int kIdTilePreview = 1054;
inline constexpr int kIdTileTitle = 1006;  // tile editor only
inline constexpr int kIdTileNumber = 1005;
inline constexpr int kAttrBitCount = 32;

// The check box of attribute bit `bit` (0..31); 1047 and 1048 are not used.
constexpr int AttrCheckId(int bit) { return bit < 27 ? 1020 + bit : 1049 + (bit - 27); }

}  // namespace editorui
