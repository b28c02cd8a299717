#pragma once
// The commands the tile view handles itself; the tile editor's menu and toolbar send the same
// numbers, so they are defined once, here.

namespace editorui {

inline constexpr int kIdDeleteTile = 61451;     // Delete
inline constexpr int kIdDuplicateTile = 61452;  // Insert

}  // namespace editorui
