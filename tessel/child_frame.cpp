/*
 * Ties the tile info bar to the MDI frame: the bar follows the document of each activated tessel
 * view, and lets go of a closing document while it still shows that one.
 */
#include "tessel/child_frame.h"

#include "appframe/child_frame.h"
#include "appframe/document_manager.h"
#include "appframe/mdi_main_frame.h"
#include "editorui/tessel_view.h"
#include "editorui/tile_info_bar.h"
#include "tessel/tessel_doc.h"

namespace tessel {

void CChildFrame::Install(appframe::MdiMainFrame& frame, editorui::CTileInfoBar& bar) {
  QObject::connect(&frame.manager(), &appframe::DocumentManager::documentClosing, &bar,
                   [&bar](appframe::Document* document) {
                     if (document) OnClose(*document, bar);
                   });
  // The bar shows the current tile of the active window's document.
  QObject::connect(&frame, &appframe::MdiMainFrame::childActivated, &bar,
                   [&bar](appframe::ChildFrame* child) {
                     auto* view = qobject_cast<editorui::CTesselView*>(child->View());
                     // Binding is skipped when the bar already shows this document, and activating
                     // a window with another kind of view leaves the bar as it was.
                     if (view && bar.owner() != &view->owner()) bar.Bind(view->owner());
                   });
}

void CChildFrame::OnClose(appframe::Document& document, editorui::CTileInfoBar& bar) {
  if (bar.owner() == static_cast<CTesselDoc*>(&document)) bar.Unbind();
}

}  // namespace tessel
