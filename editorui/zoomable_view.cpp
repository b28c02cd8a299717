#include "editorui/zoomable_view.h"

#include <QCursor>
#include <QWheelEvent>

#include "editorui/view_commands.h"

namespace editorui {

ZoomableView::ZoomableView(QWidget* parent) : QAbstractScrollArea(parent) {
  AddZoomCommands(
      *this, [this] { return zoom_; }, [this](int level) { SetZoom(level); });
}

void ZoomableView::SetGrid(bool shown) {
  if (shown == grid_) return;
  grid_ = shown;
  viewport()->update();
}

void ZoomableView::wheelEvent(QWheelEvent* event) {
  if (!(event->modifiers() & Qt::ControlModifier)) {
    QAbstractScrollArea::wheelEvent(event);
    return;
  }
  SetZoom(wheel_.Level(*event, zoom_), event->position().toPoint());
  event->accept();
}

// Every scroll step comes here: the pointer's place (a round trip to the display server) is
// asked only while the pointer is over the view.
void ZoomableView::RefreshPointer() {
  if (!viewport()->underMouse()) return;
  const QPoint at = viewport()->mapFromGlobal(QCursor::pos());
  if (viewport()->rect().contains(at)) ReportPointer(at);
}

bool ZoomableView::viewportEvent(QEvent* event) {
  if (event->type() == QEvent::Leave) emit pointerText({});
  return QAbstractScrollArea::viewportEvent(event);
}

}  // namespace editorui
