#pragma once
// The main window of a program with several documents: child windows in a QMdiArea, one menu
// bar while no document is open and another while one is, a window menu that lists the child
// windows, New Window (57648), Cascade (57650), Tile (57651) and Arrange Icons (57649).
// Commands go to the active view, its document, its child window, this frame, the
// application target and the document manager, in that order.

#include <QIcon>
#include <QList>
#include <QPointer>
#include <functional>

#include "appframe/main_frame.h"

class QMdiArea;

namespace appframe {

class ChildFrame;
class Document;
class DocumentManager;

class MdiMainFrame : public MainFrame {
  Q_OBJECT

 public:
  // Makes the view widget of a new child window; the window takes ownership.
  using ViewFactory = std::function<QWidget*(Document&)>;

  // `manager` must outlive the frame; every document it adds gets a child window.
  MdiMainFrame(const QString& appTitle, CommandTable commands, DocumentManager& manager,
               ViewFactory makeView, QWidget* parent = nullptr);
  ~MdiMainFrame() override;

  // Menu bars for "no document open" and "a document is open". The tables must outlive the
  // frame. In them, kFileMruFirst stands for the recent files and kWindowList for the windows.
  void SetMenus(MenuBarDescription noDocument, MenuBarDescription withDocument);

  // The icon of every child window opened from now on.
  void SetChildIcon(const QIcon& icon) { childIcon_ = icon; }

  QMdiArea* MdiArea() const { return mdiArea_; }
  DocumentManager& manager() const { return manager_; }
  ChildFrame* ActiveChild() const;
  Document* ActiveDocument() const;
  QList<ChildFrame*> ChildFrames() const;
  QList<ChildFrame*> FramesOf(const Document* document) const;

  // Another window on `document` (57648 does it for the active one).
  ChildFrame* OpenWindow(Document& document);
  void ArrangeIcons();

 signals:
  // A child window is about to close; its view still exists.
  void childClosing(ChildFrame* frame);
  // A child window became the active one, or the active one stays after its close was
  // refused. Not sent while a dialog merely takes the focus, nor once the frame is being
  // destroyed.
  void childActivated(ChildFrame* frame);

 protected:
  bool QueryClose() override;

 private:
  CommandRouter::Chain Chain() const;
  void OnDocumentAdded(Document* document);
  void OnChildClosed(ChildFrame* frame);
  void Activate(Document* document);
  void UpdateMenus();
  void UpdateTitles();
  void FillWindowList(QMenu& menu);
  bool AskBeforeClosing(ChildFrame& frame);

  DocumentManager& manager_;
  ViewFactory makeView_;
  QMdiArea* mdiArea_;
  MenuBarDescription noDocumentMenu_;
  MenuBarDescription documentMenu_;
  QIcon childIcon_;
  QList<QPointer<ChildFrame>> frames_;  // open child windows, oldest first
  int shownMenu_ = -1;                  // 0: no document, 1: document
};

}  // namespace appframe
