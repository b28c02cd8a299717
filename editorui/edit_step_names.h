#pragma once
// What each undoable step is called in the status bar's "실행 취소: …" and "다시 실행: …".
// Steps named after a command use the command's menu text.

#include <QtGlobal>

namespace editorui {

inline constexpr const char* kStepAttr = QT_TRANSLATE_NOOP("editorui", "속성 변경");
inline constexpr const char* kStepDeleteTile = QT_TRANSLATE_NOOP("editorui", "타일 삭제");
inline constexpr const char* kStepDuplicateTile = QT_TRANSLATE_NOOP("editorui", "타일 복제");
inline constexpr const char* kStepDropTile = QT_TRANSLATE_NOOP("editorui", "타일 끌어 놓기");
inline constexpr const char* kStepAddPicture = QT_TRANSLATE_NOOP("editorui", "그림파일 추가시킴");
inline constexpr const char* kStepReplacePicture =
    QT_TRANSLATE_NOOP("editorui", "그림으로 타일 바꾸기");
inline constexpr const char* kStepAddTileFile = QT_TRANSLATE_NOOP("editorui", "타일파일 추가시킴");
inline constexpr const char* kStepLoadPalette = QT_TRANSLATE_NOOP("editorui", "팔렛읽어오기");
inline constexpr const char* kStepChangeFormat = QT_TRANSLATE_NOOP("editorui", "파일포맷 변경");
inline constexpr const char* kStepPaint = QT_TRANSLATE_NOOP("editorui", "칠하기");
inline constexpr const char* kStepPaste = QT_TRANSLATE_NOOP("editorui", "붙이기");
inline constexpr const char* kStepFill = QT_TRANSLATE_NOOP("editorui", "채우기");
inline constexpr const char* kStepDrawPixels = QT_TRANSLATE_NOOP("editorui", "그리기");
inline constexpr const char* kStepFlipHorizontal = QT_TRANSLATE_NOOP("editorui", "좌우 뒤집기");
inline constexpr const char* kStepFlipVertical = QT_TRANSLATE_NOOP("editorui", "상하 뒤집기");
inline constexpr const char* kStepRotate = QT_TRANSLATE_NOOP("editorui", "90도 돌리기");
inline constexpr const char* kStepMovePixels = QT_TRANSLATE_NOOP("editorui", "픽셀 옮기기");
inline constexpr const char* kStepPaletteEntry = QT_TRANSLATE_NOOP("editorui", "팔레트 색 바꾸기");
inline constexpr const char* kStepAttrNames = QT_TRANSLATE_NOOP("editorui", "속성 이름");

inline constexpr const char* kUndoPrompt = QT_TRANSLATE_NOOP("editorui", "실행 취소: %1");
inline constexpr const char* kRedoPrompt = QT_TRANSLATE_NOOP("editorui", "다시 실행: %1");
// The menu items name the step too; the key hint after the tab stays the table's.
inline constexpr const char* kUndoMenuText = QT_TRANSLATE_NOOP("editorui", "실행 취소: %1(&U)");
inline constexpr const char* kRedoMenuText = QT_TRANSLATE_NOOP("editorui", "다시 실행: %1(&R)");

}  // namespace editorui
