#include "carto/carto_menus.h"

#include "carto/carto_ids.h"
#include "editorui/view_commands.h"

namespace carto {

using namespace appframe;

MenuBarDescription Menu128() {
  static const MenuDescription kMenu[] = {
      {"지도...",
       {kFileNew, kOpenMap, kSaveMap, kFileSaveAs, kSaveMapBitmap, kMapFormat, kSeparator,
        kAppExit}},
      {"타일...", {kAddTileFile, kLoadPalette, kSaveTiles, kSaveTileBitmap, kTileFormat}},
      {"편집", {kEditUndo, kEditRedo, kSeparator, kEditCopy, kEditPaste, kFillArea}},
      {"보기(&V)",
       {kViewToolbar, kViewStatusBar, kViewDrawing, kSeparator, editorui::kViewZoomIn,
        editorui::kViewZoomOut, editorui::kViewZoomReset, kSeparator, editorui::kViewGrid}},
      {"도움말(&H)", {kAppAbout}},
  };
  return kMenu;
}

}  // namespace carto
