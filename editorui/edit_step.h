#pragma once
// An undoable step that says how much memory it holds, so that the history can keep within its
// byte budget, and can give that memory up, after which it can no longer be undone.

#include <QUndoCommand>
#include <cstddef>

namespace editorui {

class EditStep : public QUndoCommand {
 public:
  using QUndoCommand::QUndoCommand;

  // Bytes held for undo and redo, children included.
  std::size_t bytes() const;
  // Frees what the step holds; the history never undoes it afterwards.
  void Drop();
  bool dropped() const { return dropped_; }
  // The step is no longer the newest, or its edit ended: it takes no more merges, and what it
  // kept only for merging can go.
  virtual void Seal() {}

 protected:
  virtual std::size_t OwnBytes() const { return 0; }
  virtual void FreeOwn() {}

 private:
  bool dropped_ = false;
};

}  // namespace editorui
