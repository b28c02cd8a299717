/*
 * Ties the tile pane's column count to the document. The view command runs the column dialog and,
 * on a true result, stores the pane's fixed column count in the document. Each tileFileChanged
 * signal applies the stored count back to the pane.
 */
#include "carto/tile_pane_columns.h"

#include "carto/carto_doc.h"
#include "carto/main_frame.h"
#include "editorui/qt_user_interface.h"
#include "editorui/tessel_view.h"
#include "editorui/tile_columns_dialog.h"
#include "editorui/view_commands.h"

namespace carto {

void AttachTileColumns(CMainFrame& frame, editorui::CTesselView& pane, CCartoDoc& doc,
                       editorui::QtUserInterface& ui) {
  frame.OnCommand(editorui::kViewTileColumns, [&frame, &pane, &doc, &ui] {
    if (editorui::ChooseTileColumns(pane, ui.prompts(), ui.runner(), &frame))
      doc.RememberTileColumns(pane.fixedColumns());
  });
  QObject::connect(&doc, &CCartoDoc::tileFileChanged, &pane,
                   [&pane, &doc] { pane.SetFixedColumns(doc.RememberedTileColumns()); });
}

}  // namespace carto
