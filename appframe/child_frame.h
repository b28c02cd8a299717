#pragma once
// One MDI child window: shows one view of one document. Closing the last window of a modified
// document asks first; the main frame supplies that question.

#include <QMdiSubWindow>
#include <QPointer>
#include <functional>

#include "appframe/command_target.h"

namespace appframe {

class Document;

class ChildFrame : public QMdiSubWindow, public CommandTarget {
  Q_OBJECT

 public:
  // Takes ownership of `view`. The frame deletes itself once closed.
  ChildFrame(Document& document, QWidget* view, QWidget* parent = nullptr);

  Document* GetDocument() const { return document_; }
  QWidget* View() const { return widget(); }
  // The view's command handlers, when the view has any.
  CommandTarget* ViewTarget() const;

  // Decides whether a close by the user may go on.
  void SetCloseQuery(std::function<bool(ChildFrame&)> query) { closeQuery_ = std::move(query); }
  // Closes without asking (the document is going anyway).
  void ForceClose();

 signals:
  // On every close, before anything is asked, while the view still exists.
  void aboutToClose(ChildFrame* frame);
  // The close was asked about and refused: the window stays.
  void closeRefused(ChildFrame* frame);
  void closed(ChildFrame* frame);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  QPointer<Document> document_;
  std::function<bool(ChildFrame&)> closeQuery_;
  bool forced_ = false;
};

}  // namespace appframe
