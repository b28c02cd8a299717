#include "tessel/tessel_menus.h"

#include "editorui/view_commands.h"
#include "tessel/tessel_ids.h"

namespace tessel {

using namespace appframe;

MenuBarDescription Menu128() {
  static const MenuDescription kMenu[] = {
      {"파일(&F)",
       {kFileNew, kFileOpen, kSeparator, kFilePrintSetup, kSeparator, kFileMruFirst, kSeparator,
        kAppExit}},
      {"보기(&V)", {kViewToolbar, kViewStatusBar}},
      {"도움말(&H)", {kAppAbout}},
  };
  return kMenu;
}

MenuBarDescription Menu129() {
  static const MenuDescription kMenu[] = {
      {"파일(&F)",
       {kFileNew, kFileOpen, kFileClose, kFileSave, kFileSaveAs, kSaveBitmap, kChangeFormat,
        kSeparator, kFilePrint, kFilePrintPreview, kFilePrintSetup, kSeparator, kFileMruFirst,
        kSeparator, kAppExit}},
      {"명령들..",
       {kEditUndo, kEditRedo, kSeparator, kAddPicture, kReplacePicture, kAddTileFile, kLoadPalette,
        kSeparator, kDeleteTile, kDuplicateTile, kSeparator, kAttrNames}},
      {"보기(&V)",
       {kViewToolbar, kViewStatusBar, kSeparator, editorui::kViewZoomIn, editorui::kViewZoomOut,
        editorui::kViewZoomReset, kSeparator, editorui::kViewGrid, editorui::kViewTileColumns}},
      {"창(&W)", {kWindowNew, kWindowCascade, kWindowTileHorz, kWindowArrange, kWindowList}},
      {"도움말(&H)", {kAppAbout}},
  };
  return kMenu;
}

}  // namespace tessel
