#pragma once
// What each undoable step is called in the status bar's "실행 취소: …" and "다시 실행: …".
// Steps named after a command use the command's menu text.

#include <QtGlobal>

namespace editorui {

inline constexpr const char* kStepAttr = "속성 변경";
inline constexpr const char* kStepDeleteTile = "타일 삭제";
inline constexpr const char* kStepDuplicateTile = "타일 복제";
inline constexpr const char* kStepDropTile = "타일 끌어 놓기";
inline constexpr const char* kStepAddPicture = "그림파일 추가시킴";
inline constexpr const char* kStepReplacePicture = "그림으로 타일 바꾸기";
inline constexpr const char* kStepAddTileFile = "타일파일 추가시킴";
inline constexpr const char* kStepLoadPalette = "팔렛읽어오기";
inline constexpr const char* kStepChangeFormat = "파일포맷 변경";
inline constexpr const char* kStepPaint = "칠하기";
inline constexpr const char* kStepPaste = "붙이기";
inline constexpr const char* kStepFill = "채우기";
inline constexpr const char* kStepDrawPixels = "그리기";
inline constexpr const char* kStepFlipHorizontal = "좌우 뒤집기";
inline constexpr const char* kStepFlipVertical = "상하 뒤집기";
inline constexpr const char* kStepRotate = "90도 돌리기";
inline constexpr const char* kStepMovePixels = "픽셀 옮기기";
inline constexpr const char* kStepPaletteEntry = "팔레트 색 바꾸기";
inline constexpr const char* kStepAttrNames = QT_TRANSLATE_NOOP("editorui", "속성 이름");

inline constexpr const char* kUndoPrompt = "실행 취소: %1";
inline constexpr const char* kRedoPrompt = "다시 실행: %1";
// The menu items name the step too; the key hint after the tab stays the table's.
inline constexpr const char* kUndoMenuText = "실행 취소: %1(&U)";
inline constexpr const char* kRedoMenuText = "다시 실행: %1(&R)";

}  // namespace editorui
