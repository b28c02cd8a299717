#pragma once
// What the views report to the status bar's position pane and message pane.

#include <QtGlobal>

namespace editorui {

// Tile views: the tile under the pointer and its attribute in hex.
inline constexpr const char* kTileUnderPointer =
    QT_TRANSLATE_NOOP("editorui", "타일 %1 · 속성 0x%2");
// The map view: the cell under the pointer (column, row) and its tile number.
inline constexpr const char* kCellUnderPointer =
    QT_TRANSLATE_NOOP("editorui", "칸 %1, %2 · 타일 %3");
// The map view while a selection is dragged: its size in cells.
inline constexpr const char* kSelectionSize = QT_TRANSLATE_NOOP("editorui", "선택 %1 × %2 칸");
// The message pane while the pointer is over the map view with nothing pressed.
inline constexpr const char* kMapViewHint = QT_TRANSLATE_NOOP(
    "editorui", "Shift+드래그: 칠하기 · 드래그: 영역 선택 · 더블클릭: 타일 고르기");

// After a picture import: a set on its start palette took the picture's, or the picture's
// pixels were mapped to the set's colours; after replacing tiles from a picture, how many changed.
inline constexpr const char* kPicturePaletteTaken =
    QT_TRANSLATE_NOOP("editorui", "그림의 팔레트를 타일 세트의 팔레트로 삼았습니다");
inline constexpr const char* kPictureColoursMapped =
    QT_TRANSLATE_NOOP("editorui", "그림의 색을 타일 세트의 가까운 색으로 바꾸었습니다");
inline constexpr const char* kTilesReplaced =
    QT_TRANSLATE_NOOP("editorui", "%1개 타일이 바뀌었습니다");

}  // namespace editorui
