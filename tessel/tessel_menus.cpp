/*
 * Describes the two menu bars as tables of menu titles and command numbers. Menu128 holds only
 * file, view and help commands. Menu129 adds saving, the tile commands, zoom and grid, and a
 * window menu. The titles are wrapped in QT_TRANSLATE_NOOP with the context "tessel". That macro
 * only marks them for extraction and leaves the string as written. kSeparator entries split the
 * items inside a menu.
 */
#include "tessel/tessel_menus.h"

#include <QtGlobal>

#include "editorui/view_commands.h"
#include "tessel/tessel_ids.h"

namespace tessel {

using namespace appframe;

MenuBarDescription Menu128() {
  // Static storage, so whatever the returned description refers to outlives the call.
  static const MenuDescription kMenu[] = {
      {QT_TRANSLATE_NOOP("tessel", "파일(&F)"),
       {kFileNew, kFileOpen, kSeparator, kFilePrintSetup, kSeparator, kFileMruFirst, kSeparator,
        kAppExit}},
      {QT_TRANSLATE_NOOP("tessel", "보기(&V)"),
       {kViewToolbar, kViewStatusBar, kSeparator, kLanguageMenu}},
      {QT_TRANSLATE_NOOP("tessel", "도움말(&H)"), {kAppAbout}},
  };
  return kMenu;
}

MenuBarDescription Menu129() {
  // The menu order here is the menu bar's order from left to right, and within each menu
  // kSeparator starts a new section.
  static const MenuDescription kMenu[] = {
      {QT_TRANSLATE_NOOP("tessel", "파일(&F)"),
       {kFileNew, kFileOpen, kFileClose, kFileSave, kFileSaveAs, kSaveBitmap, kChangeFormat,
        kSeparator, kFilePrint, kFilePrintPreview, kFilePrintSetup, kSeparator, kFileMruFirst,
        kSeparator, kAppExit}},
      {QT_TRANSLATE_NOOP("tessel", "명령들.."),
       {kEditUndo, kEditRedo, kSeparator, kAddPicture, kReplacePicture, kAddTileFile, kLoadPalette,
        kSeparator, kDeleteTile, kDuplicateTile, kSeparator, kAttrNames}},
      {QT_TRANSLATE_NOOP("tessel", "보기(&V)"),
       {kViewToolbar, kViewStatusBar, kSeparator, editorui::kViewZoomIn, editorui::kViewZoomOut,
        editorui::kViewZoomReset, kSeparator, editorui::kViewGrid, editorui::kViewTileColumns, kSeparator, kLanguageMenu}},
      {QT_TRANSLATE_NOOP("tessel", "창(&W)"),
       {kWindowNew, kWindowCascade, kWindowTileHorz, kWindowArrange, kWindowList}},
      {QT_TRANSLATE_NOOP("tessel", "도움말(&H)"), {kAppAbout}},
  };
  return kMenu;
}

}  // namespace tessel
