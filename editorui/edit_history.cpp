#include "editorui/edit_history.h"

#include "editorui/edit_step.h"

namespace editorui {
namespace {

EditStep* StepAt(const QUndoStack& stack, int index) {
  return dynamic_cast<EditStep*>(const_cast<QUndoCommand*>(stack.command(index)));
}

}  // namespace

EditHistory::EditHistory(QObject* parent, std::size_t maxBytes)
    : QObject(parent), maxBytes_(maxBytes) {
  stack_.setUndoLimit(kMaxSteps);
  // A merge changes the content without a new index; Qt announces it all the same.
  connect(&stack_, &QUndoStack::indexChanged, this, [this] {
    ++changes_;
    Announce();
    emit contentChanged();
  });
  connect(&stack_, &QUndoStack::cleanChanged, this, [this] { Announce(); });
}

EditHistory::~EditHistory() { disconnect(&stack_, nullptr, this, nullptr); }

EditStep* EditHistory::Top() const {
  return stack_.index() > 0 ? StepAt(stack_, stack_.index() - 1) : nullptr;
}

bool EditHistory::Push(EditStep* step) {
  EditStep* before = Top();
  const int changes = changes_;
  stack_.push(step);
  // Qt deletes a step that merged or made itself obsolete, and announces only one that landed.
  const bool landed = changes_ != changes;
  // A merge only grows the top step, which is always kept: the budget is looked at when a step
  // of its own lands or the top one is sealed, not for every painted cell.
  if (landed && Top() != before) {
    if (before) before->Seal();
    KeepWithinBytes();
  }
  Announce();
  return landed;
}

bool EditHistory::canUndo() const {
  if (!stack_.canUndo()) return false;
  const EditStep* step = Top();
  return !step || !step->dropped();
}

void EditHistory::Undo() {
  SealTop();
  if (canUndo()) stack_.undo();
}

void EditHistory::Redo() {
  SealTop();
  if (stack_.canRedo()) stack_.redo();
}

void EditHistory::SealTop() {
  if (EditStep* step = Top()) step->Seal();
}

// A stroke ended: what it grew to counts against the budget now.
void EditHistory::Seal() {
  SealTop();
  KeepWithinBytes();
}

void EditHistory::Restart() {
  stack_.clear();
  ++generation_;
  forgotten_ = false;
  dirty_ = false;
  Announce();
}

void EditHistory::MarkSaved() {
  SealTop();
  stack_.setClean();
  forgotten_ = false;
  dirty_ = false;
  Announce();
}

// A change made without a step: the content changed all the same.
void EditHistory::MarkDirty() {
  dirty_ = true;
  Announce();
  emit contentChanged();
}

void EditHistory::Forget() {
  stack_.clear();
  ++generation_;
  forgotten_ = true;
  Announce();
  emit contentChanged();
}

std::size_t EditHistory::bytes() const {
  std::size_t total = 0;
  for (int i = 0; i < stack_.count(); ++i)
    if (const EditStep* step = StepAt(stack_, i)) total += step->bytes();
  return total;
}

// The oldest steps give up their memory first; the newest is always kept.
void EditHistory::KeepWithinBytes() {
  std::size_t total = bytes();
  for (int i = 0; total > maxBytes_ && i < stack_.index() - 1; ++i) {
    EditStep* step = StepAt(stack_, i);
    if (!step || step->dropped()) continue;
    total -= step->bytes();
    step->Drop();
  }
}

// Menus and the title hear of a change only when what they show changed: a stroke that grows
// cell by cell does not rebuild them for every cell.
void EditHistory::Announce() {
  const bool modified = isModified();
  if (modified != lastModified_) {
    lastModified_ = modified;
    emit modifiedChanged(modified);
  }
  Shown now{canUndo(), canRedo(), stack_.undoText(), stack_.redoText(), modified};
  if (now == shown_) return;
  shown_ = std::move(now);
  emit stateChanged();
}

}  // namespace editorui
