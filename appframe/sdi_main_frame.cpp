/*
 * Runs the single-document window: it follows one document's title and modified flag, tracks which
 * of its added views is active, and builds the routing chain each time a command is routed. The
 * active view changes through focus, the Next and Previous Pane commands or SetActiveView, and
 * each change refreshes the command UI. Views, the active view and the document are held through
 * QPointer, so a deleted one reads as null instead of dangling.
 */
#include "appframe/sdi_main_frame.h"

#include <QApplication>

#include "appframe/command_ids.h"
#include "appframe/document.h"

namespace appframe {

SdiMainFrame::SdiMainFrame(const QString& appTitle, CommandTable commands, QWidget* parent)
    : MainFrame(appTitle, commands, parent) {
  // The chain is a callback, so it is rebuilt at each routing and always holds the current active
  // view and document.
  router().SetChain([this] { return Chain(); });
  OnCommand(kNextPane, [this] { ActivateNextView(true); });
  OnCommand(kPrevPane, [this] { ActivateNextView(false); });
  connect(qApp, &QApplication::focusChanged, this,
          [this](QWidget*, QWidget* now) { OnFocusChanged(now); });
}

// Destroying child widgets can move the focus and emit focusChanged after this class's part is
// gone; cutting the connection first keeps OnFocusChanged from running on a half-destroyed frame.
SdiMainFrame::~SdiMainFrame() { disconnect(qApp, nullptr, this, nullptr); }

void SdiMainFrame::SetDocument(Document* document) {
  // The old document is cut loose first, so its signals no longer change this frame's title or
  // command UI.
  if (document_) disconnect(document_, nullptr, this, nullptr);
  document_ = document;
  if (document_) {
    connect(document_, &Document::titleChanged, this, [this] { UpdateTitle(); });
    connect(document_, &Document::modifiedChanged, this, &SdiMainFrame::SetModifiedMark);
    connect(document_, &Document::commandStateChanged, this, [this] { UpdateCommandUI(); });
  }
  UpdateTitle();
}

void SdiMainFrame::SetMenu(MenuBarDescription menu, const MenuSections& sections) {
  RebuildMenuBar(menu, sections);
}

void SdiMainFrame::UpdateTitle() {
  // Qt shows "[*]" as "*" while the window is marked modified, and as nothing otherwise.
  setWindowTitle(document_ ? document_->GetTitle() + QStringLiteral("[*] - ") + AppTitle()
                           : AppTitle());
  // Only sets the mark; clearing it is left to SetModifiedMark through the document's
  // modifiedChanged.
  if (document_ && document_->IsModified()) setWindowModified(true);
}

void SdiMainFrame::AddView(QWidget* view) {
  views_.append(view);
  if (!activeView_) SetActiveView(view);
}

void SdiMainFrame::SetActiveView(QWidget* view) {
  if (activeView_ == view) return;
  activeView_ = view;
  UpdateCommandUI();
  emit activeViewChanged(view);
}

void SdiMainFrame::ActivateNextView(bool forward) {
  // Drops views deleted since they were added, whose QPointer now reads null.
  views_.removeAll(nullptr);
  if (views_.isEmpty()) return;
  const qsizetype at = views_.indexOf(activeView_);
  const qsizetype count = views_.size();
  // With 3 views and the third active, forward gives (2+1)%3 = 0 and backward (2+2)%3 = 1; an
  // active view not in the list gives the first.
  const qsizetype next = at < 0 ? 0 : (at + (forward ? 1 : count - 1)) % count;
  SetActiveView(views_[next]);
  views_[next]->setFocus(Qt::OtherFocusReason);
}

void SdiMainFrame::OnFocusChanged(QWidget* now) {
  // Walks up from the newly focused widget, so focus on a child of a view activates that view;
  // focus outside every view leaves the active view as it is.
  for (QWidget* widget = now; widget; widget = widget->parentWidget()) {
    if (views_.contains(widget)) {
      SetActiveView(widget);
      return;
    }
  }
}

CommandRouter::Chain SdiMainFrame::Chain() const {
  // Chain is const but the chain holds non-const targets.
  auto* self = const_cast<SdiMainFrame*>(this);
  // A view that is not a CommandTarget gives a null entry.
  CommandTarget* view = dynamic_cast<CommandTarget*>(activeView_.data());
  if (frameFirst_) return {self, view, document_.data(), ApplicationTarget()};
  return {view, document_.data(), self, ApplicationTarget()};
}

void SdiMainFrame::SetModifiedMark(bool modified) { setWindowModified(modified); }

// With no document the window may close; otherwise the document's SaveModified decides.
bool SdiMainFrame::QueryClose() { return !document_ || document_->SaveModified(); }

}  // namespace appframe
