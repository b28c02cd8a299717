/*
 * Runs documents in MDI child windows: each document added by the manager gets a ChildFrame
 * holding a view from the factory, and a document can have several windows. Commands travel from
 * the active view to its document, its window, this frame, the application target and then the
 * manager. Closing a document's last window asks about saving first. Once that window is
 * destroyed, the manager closes the document. Titles, command states and the menu bar follow the
 * manager's signals and window activation.
 */
#include "appframe/mdi_main_frame.h"

#include <QAction>
#include <QMdiArea>
#include <QMenu>
#include <QStyle>
#include <algorithm>

#include "appframe/child_frame.h"
#include "appframe/command_actions.h"
#include "appframe/command_ids.h"
#include "appframe/document.h"
#include "appframe/document_manager.h"
#include "appframe/recent_file_menu.h"

namespace appframe {

MdiMainFrame::MdiMainFrame(const QString& appTitle, CommandTable commands, DocumentManager& manager,
                           ViewFactory makeView, QWidget* parent)
    : MainFrame(appTitle, commands, parent),
      manager_(manager),
      makeView_(std::move(makeView)),
      mdiArea_(new QMdiArea(this)) {
  mdiArea_->setViewMode(QMdiArea::SubWindowView);
  setCentralWidget(mdiArea_);
  // The chain is rebuilt for each command, so it always starts at whichever window is active.
  router().SetChain([this] { return Chain(); });

  OnCommand(kWindowNew, [this] {
    if (Document* document = ActiveDocument()) OpenWindow(*document);
  });
  OnUpdate(kWindowNew,
           [this](CommandState& state) { state.enabled = ActiveDocument() != nullptr; });
  OnCommand(kWindowCascade, [this] { mdiArea_->cascadeSubWindows(); });
  OnCommand(kWindowTileHorz, [this] { mdiArea_->tileSubWindows(); });
  OnCommand(kWindowArrange, [this] { ArrangeIcons(); });

  connect(&manager_, &DocumentManager::documentAdded, this, &MdiMainFrame::OnDocumentAdded);
  connect(&manager_, &DocumentManager::activateRequested, this, &MdiMainFrame::Activate);
  connect(&manager_, &DocumentManager::documentClosing, this, [this](Document* document) {
    // Forced closes skip the save question, which the manager side is expected to have handled.
    for (ChildFrame* frame : FramesOf(document)) frame->ForceClose();
  });
  connect(&manager_, &DocumentManager::countChanged, this, [this] { UpdateMenus(); });
  connect(mdiArea_, &QMdiArea::subWindowActivated, this, [this] {
    UpdateTitles();
    UpdateCommandUI();
    if (ChildFrame* child = ActiveChild()) emit childActivated(child);
  });
}

// The base classes close the child windows after this class is gone: no more updates then.
MdiMainFrame::~MdiMainFrame() {
  disconnect(mdiArea_, nullptr, this, nullptr);
  disconnect(&manager_, nullptr, this, nullptr);
  for (ChildFrame* frame : ChildFrames()) disconnect(frame, nullptr, this, nullptr);
}

void MdiMainFrame::SetMenus(MenuBarDescription noDocument, MenuBarDescription withDocument) {
  noDocumentMenu_ = noDocument;
  documentMenu_ = withDocument;
  // -1 matches neither menu, so the next line always rebuilds.
  shownMenu_ = -1;
  UpdateMenus();
}

void MdiMainFrame::UpdateMenus() {
  // The bar is rebuilt only when documents appear or all disappear, not on every count change.
  const int wanted = manager_.count() > 0 ? 1 : 0;
  if (wanted == shownMenu_) return;
  shownMenu_ = wanted;
  MenuSections sections;
  sections[kWindowList] = [this](QMenu& menu) { FillWindowList(menu); };
  if (manager_.RecentFiles())
    sections[kFileMruFirst] = RecentFileSection(*manager_.RecentFiles(), Actions());
  RebuildMenuBar(wanted ? documentMenu_ : noDocumentMenu_, sections);
}

CommandRouter::Chain MdiMainFrame::Chain() const {
  ChildFrame* child = ActiveChild();
  CommandTarget* view = child ? child->ViewTarget() : nullptr;
  Document* document = child ? child->GetDocument() : nullptr;
  // Chain() is const, but the chain holds non-const targets.
  return {view, document, child, const_cast<MdiMainFrame*>(this), ApplicationTarget(), &manager_};
}

QList<ChildFrame*> MdiMainFrame::ChildFrames() const {
  QList<ChildFrame*> frames;
  for (const auto& frame : frames_) {
    // Entries that test false are skipped, so callers never see a destroyed window.
    if (frame) frames.append(frame);
  }
  return frames;
}

QList<ChildFrame*> MdiMainFrame::FramesOf(const Document* document) const {
  QList<ChildFrame*> frames = ChildFrames();
  frames.removeIf([document](ChildFrame* frame) { return frame->GetDocument() != document; });
  return frames;
}

ChildFrame* MdiMainFrame::ActiveChild() const {
  auto* current = qobject_cast<ChildFrame*>(mdiArea_->currentSubWindow());
  // The area's current window can be one that is not in frames_, or not a ChildFrame at all; it
  // then counts as no active child.
  return ChildFrames().contains(current) ? current : nullptr;
}

Document* MdiMainFrame::ActiveDocument() const {
  ChildFrame* child = ActiveChild();
  return child ? child->GetDocument() : nullptr;
}

void MdiMainFrame::OnDocumentAdded(Document* document) {
  connect(document, &Document::titleChanged, this, [this] { UpdateTitles(); });
  connect(document, &Document::modifiedChanged, this, [this] {
    UpdateTitles();
    UpdateCommandUI();
  });
  connect(document, &Document::commandStateChanged, this, [this] { UpdateCommandUI(); });
  OpenWindow(*document);
}

ChildFrame* MdiMainFrame::OpenWindow(Document& document) {
  QWidget* view = makeView_ ? makeView_(document) : nullptr;
  // Without a view, no window is made and the document stays without one.
  if (!view) return nullptr;
  auto* frame = new ChildFrame(document, view);
  if (!childIcon_.isNull()) frame->setWindowIcon(childIcon_);
  frame->SetCloseQuery([this](ChildFrame& closing) { return AskBeforeClosing(closing); });
  connect(frame, &ChildFrame::aboutToClose, this, &MdiMainFrame::childClosing);
  // Whoever let go of the window as it began to close takes it up again.
  connect(frame, &ChildFrame::closeRefused, this, [this](ChildFrame* staying) {
    if (staying == ActiveChild()) emit childActivated(staying);
  });
  connect(frame, &ChildFrame::closed, this, &MdiMainFrame::OnChildClosed);
  frames_.append(frame);
  mdiArea_->addSubWindow(frame);
  // A view's own size hint is often tiny; new windows take most of the area, as is usual.
  const QSize area = mdiArea_->viewport()->size();
  if (!area.isEmpty())
    frame->resize(std::max(area.width() * 3 / 4, 200), std::max(area.height() * 3 / 4, 150));
  frame->show();
  // Staggered from the top left by one title bar each, starting over before a window would
  // leave the area: the area's own placement puts a second window partly out of sight.
  const int step =
      std::max(frame->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, frame), 8);
  const int room = std::min(area.width() - frame->width(), area.height() - frame->height());
  // Continuing the example with a 24-pixel title bar: room is min(200, 150) = 150 and fit is
  // 150/24+1 = 7, so the eighth window goes back to (0, 0). When the window is larger than the
  // area, room is negative and every window goes to (0, 0).
  const int fit = std::max(1, room / step + 1);
  const int slot = static_cast<int>(frames_.size() - 1) % fit;
  frame->move(slot * step, slot * step);
  mdiArea_->setActiveSubWindow(frame);
  view->setFocus();
  UpdateTitles();
  UpdateCommandUI();
  return frame;
}

bool MdiMainFrame::AskBeforeClosing(ChildFrame& frame) {
  Document* document = frame.GetDocument();
  // Only the last window of a document asks about saving; closing one of several windows loses
  // nothing.
  if (!document || FramesOf(document).size() > 1) return true;
  return document->SaveModified();
}

void MdiMainFrame::OnChildClosed(ChildFrame* frame) {
  // Removed first, so FramesOf below no longer counts the closing window.
  frames_.removeAll(frame);
  Document* document = frame->GetDocument();
  // The last window takes its document along (the question was asked before the close), but
  // only once the window and its view are gone, so that no view outlives its document.
  if (document && FramesOf(document).isEmpty()) {
    connect(frame, &QObject::destroyed, &manager_,
            [manager = &manager_, document = QPointer<Document>(document)] {
              // The QPointer skips the close when the document was already destroyed by another
              // path.
              if (document) manager->CloseDocument(document);
            });
  }
  UpdateTitles();
  UpdateCommandUI();
}

void MdiMainFrame::Activate(Document* document) {
  const QList<ChildFrame*> frames = FramesOf(document);
  if (frames.isEmpty()) return;
  // The first window of the document is restored and activated; any other windows of it stay as
  // they are.
  if (frames.first()->isMinimized()) frames.first()->showNormal();
  mdiArea_->setActiveSubWindow(frames.first());
}

void MdiMainFrame::UpdateTitles() {
  for (Document* document : manager_.Documents()) {
    const QList<ChildFrame*> frames = FramesOf(document);
    // Qt shows "[*]" as "*" while the window is marked modified, and as nothing otherwise.
    for (int i = 0; i < frames.size(); ++i) {
      // A document with one window shows "Doc[*]"; with two, "Doc:1[*]" and "Doc:2[*]".
      frames[i]->setWindowTitle(
          (frames.size() == 1 ? document->GetTitle()
                              : QStringLiteral("%1:%2").arg(document->GetTitle()).arg(i + 1)) +
          QStringLiteral("[*]"));
      frames[i]->setWindowModified(document->IsModified());
    }
  }
  ChildFrame* active = ActiveChild();
  // The main window's title ends with the active window's "[*]", so the modified mark set below
  // shows there too.
  setWindowTitle(active ? AppTitle() + QStringLiteral(" - ") + active->windowTitle() : AppTitle());
  setWindowModified(active && active->GetDocument() && active->GetDocument()->IsModified());
}

void MdiMainFrame::FillWindowList(QMenu& menu) {
  const QList<ChildFrame*> frames = ChildFrames();
  if (frames.isEmpty()) return;
  menu.addSeparator();
  ChildFrame* active = ActiveChild();
  for (int i = 0; i < frames.size(); ++i) {
    // The title as the window shows it, "[*]" turned into its mark.
    QString title = frames[i]->windowTitle();
    title.replace(QStringLiteral("[*]"),
                  frames[i]->isWindowModified() ? QStringLiteral("*") : QString());
    // '&' is doubled so that a title cannot add a mnemonic. Only the first nine items get the &1
    // to &9 mnemonics.
    title.replace(QLatin1Char('&'), QLatin1String("&&"));
    const QString label = i < 9 ? QStringLiteral("&%1 %2").arg(i + 1).arg(title)
                                : QStringLiteral("%1 %2").arg(i + 1).arg(title);
    QAction* item = menu.addAction(label);
    item->setCheckable(true);
    item->setChecked(frames[i] == active);
    // The menu item can outlive the window, so the item holds a guarded pointer and does nothing
    // once the window is gone.
    QPointer<ChildFrame> target = frames[i];
    connect(item, &QAction::triggered, this, [this, target] {
      if (!target) return;
      if (target->isMinimized()) target->showNormal();
      mdiArea_->setActiveSubWindow(target);
    });
  }
}

// Minimised windows line up along the bottom edge, left to right, in rows upwards.
void MdiMainFrame::ArrangeIcons() {
  const QSize area = mdiArea_->viewport()->size();
  int x = 0;
  int bottom = area.height();
  int rowHeight = 0;
  for (ChildFrame* frame : ChildFrames()) {
    if (!frame->isMinimized()) continue;
    const QSize size = frame->size();
    // For example, in a 500-pixel-wide area, 160-pixel icons sit at x = 0, 160 and 320, and the
    // fourth starts a row above. The x > 0 test gives an icon wider than the area a row to itself.
    if (x > 0 && x + size.width() > area.width()) {
      x = 0;
      bottom -= rowHeight;
      rowHeight = 0;
    }
    frame->move(x, bottom - size.height());
    x += size.width();
    rowHeight = std::max(rowHeight, size.height());
  }
}

bool MdiMainFrame::QueryClose() {
  // A refused save keeps every document and the window open; otherwise all documents close before
  // the window does.
  if (!manager_.SaveAllModified()) return false;
  manager_.CloseAllDocuments();
  return true;
}

}  // namespace appframe
