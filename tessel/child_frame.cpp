#include "tessel/child_frame.h"

#include "appframe/child_frame.h"
#include "appframe/document.h"
#include "appframe/mdi_main_frame.h"
#include "editorui/tile_info_bar.h"

namespace tessel {

void CChildFrame::Install(appframe::MdiMainFrame& frame, editorui::CTileInfoBar& bar) {
  QObject::connect(&frame, &appframe::MdiMainFrame::childClosing, &bar,
                   [&bar](appframe::ChildFrame* child) {
                     if (child) OnClose(*child, bar);
                   });
}

void CChildFrame::OnClose(const appframe::ChildFrame& child, editorui::CTileInfoBar& bar) {
  if (bar.view && static_cast<QWidget*>(bar.view.data()) == child.View()) bar.ClearView();
}

}  // namespace tessel
