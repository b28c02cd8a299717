#pragma once
// A document's undo history: Qt's undo stack, with the document's modified flag derived from
// it, limits by count and by bytes, and a hook that closes an edit still in progress (a
// painting stroke) before any other step, undo or redo.

#include <QUndoStack>
#include <cstddef>
#include <functional>

namespace editorui {

class EditStep;

class EditHistory : public QUndoStack {
  Q_OBJECT

 public:
  static constexpr int kMaxSteps = 1000;
  static constexpr std::size_t kMaxBytes = std::size_t{256} << 20;

  explicit EditHistory(QObject* parent = nullptr, std::size_t maxBytes = kMaxBytes);
  ~EditHistory() override;

  // A step whose edit is done already or is done by its first redo().
  void Push(EditStep* step);
  bool CanUndo() const;
  bool CanRedo() const { return canRedo(); }
  void Undo();
  void Redo();

  // A new or opened document: no steps, nothing to save.
  void Restart();
  // Saved: the state now is the file's.
  void MarkSaved();
  // A change no step can take back: the history starts again here, and the document counts as
  // modified until it is saved.
  void Forget();
  // Counts the document modified until it is saved, whatever undo does (a change made without
  // a step).
  void MarkDirty();
  // Whether the document differs from its file, as far as the history knows: not at the saved
  // step, a change that was forgotten or made without a step, or an edit still in progress.
  bool Modified() const {
    return forgotten_ || dirty_ || !isClean() || (editInProgress_ && editInProgress_());
  }
  // The edit in progress changed the document again (a stroke painted a cell): its work so far
  // must reach the recovery copy like any step's.
  void EditProgressed();
  std::size_t Bytes() const;
  // Counts the times the history began anew (Restart, Forget): steps of another generation
  // lead back to another state.
  int generation() const { return generation_; }

  // Run before every push, undo and redo; closes an edit in progress.
  void SetBeforeStep(std::function<void()> hook) { beforeStep_ = std::move(hook); }
  // Says whether an edit is in progress: it can be undone, as the step it becomes.
  void SetEditInProgress(std::function<bool()> open) { editInProgress_ = std::move(open); }
  // Closes an edit in progress now, before an operation whose step comes after it.
  void Settle() {
    if (beforeStep_) beforeStep_();
  }

 signals:
  void modifiedChanged(bool modified);
  // Anything a menu item shows may differ: can undo, can redo, their texts.
  void stateChanged();
  // The document's content changed without a new step (an edit in progress went on).
  void contentChanged();

 private:
  void KeepWithinBytes();
  void Announce();

  std::size_t maxBytes_;
  bool forgotten_ = false;
  bool dirty_ = false;
  int generation_ = 0;
  bool lastModified_ = false;
  std::function<void()> beforeStep_;
  std::function<bool()> editInProgress_;
};

}  // namespace editorui
