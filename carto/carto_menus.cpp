/*
 * Menu128 describes the menu bar as a fixed table of five menus. Each menu pairs a title, marked
 * for translation in the "carto" context, with its command numbers in display order. kSeparator
 * entries split a menu into groups.
 */
#include "carto/carto_menus.h"

#include <QtGlobal>

#include "carto/carto_ids.h"
#include "editorui/view_commands.h"

namespace carto {

using namespace appframe;

MenuBarDescription Menu128() {
  static const MenuDescription kMenu[] = {
      {QT_TRANSLATE_NOOP("carto", "지도..."),
       {kFileNew, kOpenMap, kSaveMap, kFileSaveAs, kSaveMapBitmap, kExportTmx, kMapFormat,
        kResizeMap, kSeparator, kAppExit}},
      {QT_TRANSLATE_NOOP("carto", "타일..."),
       {kAddTileFile, kLoadPalette, kSaveTiles, kSaveTileBitmap, kTileFormat, kReloadTiles}},
      {QT_TRANSLATE_NOOP("carto", "편집"),
       {kEditUndo, kEditRedo, kSeparator, kEditCopy, kEditPaste, kFillArea, kTakeStamp}},
      {QT_TRANSLATE_NOOP("carto", "보기(&V)"),
       {kViewToolbar, kViewStatusBar, kViewDrawing, kSeparator, editorui::kViewZoomIn,
        editorui::kViewZoomOut, editorui::kViewZoomReset, kSeparator, editorui::kViewGrid,
        editorui::kViewTileColumns, kSeparator, kLanguageMenu}},
      {QT_TRANSLATE_NOOP("carto", "도움말(&H)"), {kAppAbout}},
  };
  // The table is static, so whatever the returned description refers to lives past this call.
  return kMenu;
}

}  // namespace carto
