/*
 * An MDI child that deletes itself once closed and lets a query function refuse a user's close,
 * unless ForceClose set forced_ first.
 */
#include "appframe/child_frame.h"

#include <QCloseEvent>

#include "appframe/document.h"

namespace appframe {

ChildFrame::ChildFrame(Document& document, QWidget* view, QWidget* parent)
    : QMdiSubWindow(parent), document_(&document) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWidget(view);
}

CommandTarget* ChildFrame::ViewTarget() const { return dynamic_cast<CommandTarget*>(widget()); }

void ChildFrame::ForceClose() {
  forced_ = true;
  close();
}

void ChildFrame::closeEvent(QCloseEvent* event) {
  emit aboutToClose(this);
  if (!forced_) {
    if (closeQuery_ && !closeQuery_(*this)) {
      event->ignore();
      emit closeRefused(this);
      return;
    }
  }
  QMdiSubWindow::closeEvent(event);
  // closed is emitted only when the base class accepted the close, while aboutToClose fires for
  // refused closes too.
  if (event->isAccepted()) emit closed(this);
}

}  // namespace appframe
