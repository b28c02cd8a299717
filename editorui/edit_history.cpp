#include "editorui/edit_history.h"

#include "editorui/edit_step.h"

namespace editorui {
namespace {

const EditStep* StepAt(const QUndoStack& stack, int index) {
  return dynamic_cast<const EditStep*>(stack.command(index));
}

}  // namespace

EditHistory::EditHistory(QObject* parent, std::size_t maxBytes)
    : QUndoStack(parent), maxBytes_(maxBytes) {
  setUndoLimit(kMaxSteps);
  connect(this, &QUndoStack::indexChanged, this, [this] { Announce(); });
  connect(this, &QUndoStack::cleanChanged, this, [this] { Announce(); });
}

// The stack clears itself on the way out, after this part of the object is gone.
EditHistory::~EditHistory() { disconnect(this, nullptr, this, nullptr); }

void EditHistory::Push(EditStep* step) {
  if (beforeStep_) beforeStep_();
  push(step);
  KeepWithinBytes();
  Announce();
}

bool EditHistory::CanUndo() const {
  if (editInProgress_ && editInProgress_()) return true;
  if (!canUndo()) return false;
  const EditStep* step = StepAt(*this, index() - 1);
  return !step || !step->dropped();
}

void EditHistory::Undo() {
  if (beforeStep_) beforeStep_();
  if (CanUndo()) undo();
}

void EditHistory::Redo() {
  if (beforeStep_) beforeStep_();
  if (canRedo()) redo();
}

void EditHistory::Restart() {
  clear();
  ++generation_;
  forgotten_ = false;
  dirty_ = false;
  Announce();
}

void EditHistory::MarkSaved() {
  setClean();
  forgotten_ = false;
  dirty_ = false;
  Announce();
}

void EditHistory::EditProgressed() {
  // Only the first change of an edit can turn the document modified; the menus need no news of
  // the others.
  if (!lastModified_) Announce();
  emit contentChanged();
}

void EditHistory::MarkDirty() {
  dirty_ = true;
  Announce();
}

void EditHistory::Forget() {
  clear();
  ++generation_;
  forgotten_ = true;
  Announce();
}

std::size_t EditHistory::Bytes() const {
  std::size_t bytes = 0;
  for (int i = 0; i < count(); ++i)
    if (const EditStep* step = StepAt(*this, i)) bytes += step->Bytes();
  return bytes;
}

// The oldest steps give up their memory first; the newest is always kept.
void EditHistory::KeepWithinBytes() {
  std::size_t bytes = Bytes();
  for (int i = 0; bytes > maxBytes_ && i < index() - 1; ++i) {
    auto* step = const_cast<EditStep*>(StepAt(*this, i));
    if (!step || step->dropped()) continue;
    bytes -= step->Bytes();
    step->Drop();
  }
}

void EditHistory::Announce() {
  const bool modified = Modified();
  if (modified != lastModified_) {
    lastModified_ = modified;
    emit modifiedChanged(modified);
  }
  emit stateChanged();
}

}  // namespace editorui
