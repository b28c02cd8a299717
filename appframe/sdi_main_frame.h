#pragma once
// The main window of a program with one document that lives as long as the window: the
// program's client area in the middle, views that take turns being active (Next Pane 57680,
// Previous Pane 57681), and the title "<document title> - <program title>".
// Commands go to the active view, the document, this frame and the application target; with
// SetFrameFirst the frame comes before the view.

#include <QList>
#include <QPointer>

#include "appframe/main_frame.h"

namespace appframe {

class Document;

class SdiMainFrame : public MainFrame {
  Q_OBJECT

 public:
  SdiMainFrame(const QString& appTitle, CommandTable commands, QWidget* parent = nullptr);
  ~SdiMainFrame() override;

  // The one document; the frame follows its title. Not owned.
  void SetDocument(Document* document);
  Document* GetDocument() const { return document_; }

  // The frame's handlers run before any view's or the document's.
  void SetFrameFirst(bool first) { frameFirst_ = first; }
  // The menu bar, with `sections` filling its markers. The table must outlive the frame.
  void SetMenu(MenuBarDescription menu, const MenuSections& sections = {});

  // A view takes part in activation and routing once added; it becomes active when it gets
  // the focus. The first view added is active.
  void AddView(QWidget* view);
  QWidget* ActiveView() const { return activeView_; }
  void SetActiveView(QWidget* view);
  // Activates the next (or previous) view in the order they were added, giving it the focus.
  void ActivateNextView(bool forward);
  // The "*" after the document's name in the title. Follows the document's own flag; a frame
  // whose modified state lives elsewhere sets it itself.
  void SetModifiedMark(bool modified);

 signals:
  void activeViewChanged(QWidget* view);

 protected:
  bool QueryClose() override;

 private:
  CommandRouter::Chain Chain() const;
  void UpdateTitle();
  void OnFocusChanged(QWidget* now);

  QPointer<Document> document_;
  QList<QPointer<QWidget>> views_;
  QPointer<QWidget> activeView_;
  bool frameFirst_ = false;
};

}  // namespace appframe
