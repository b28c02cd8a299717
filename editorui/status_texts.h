#pragma once
// What the views report to the status bar's position pane and message pane.

namespace editorui {

// Tile views: the tile under the pointer and its attribute in hex.
inline constexpr const char* kTileUnderPointer = "타일 %1 · 속성 0x%2";
// The map view: the cell under the pointer (column, row) and its tile number.
inline constexpr const char* kCellUnderPointer = "칸 %1, %2 · 타일 %3";
// The map view while a selection is dragged: its size in cells.
inline constexpr const char* kSelectionSize = "선택 %1 × %2 칸";
// The message pane while the pointer is over the map view with nothing pressed.
inline constexpr const char* kMapViewHint =
    "Shift+드래그: 칠하기 · 드래그: 영역 선택 · 더블클릭: 타일 고르기";

}  // namespace editorui
