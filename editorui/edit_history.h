#pragma once
// A document's undo history: Qt's undo stack, with the document's modified flag derived from
// it and limits by count and by bytes. It is the one writer of the modified state: a step, an
// undo or a save changes it, and `MarkDirty` adds the one mark only a save clears.
//
// Every step does its work in redo(), the first time too. A step that finds nothing to do makes
// itself obsolete and never lands. Steps that merge (a painting stroke, cell by cell) grow the
// top step until it is sealed.

#include <QObject>
#include <QUndoStack>
#include <cstddef>

namespace editorui {

class EditStep;

class EditHistory : public QObject {
  Q_OBJECT

 public:
  static constexpr int kMaxSteps = 1000;
  static constexpr std::size_t kMaxBytes = std::size_t{256} << 20;

  explicit EditHistory(QObject* parent = nullptr, std::size_t maxBytes = kMaxBytes);
  ~EditHistory() override;

  // Runs the step's redo() and keeps it; true when it landed (as a step of its own or merged
  // into the top one), false when it made itself obsolete.
  bool Push(EditStep* step);
  bool canUndo() const;
  bool canRedo() const { return stack_.canRedo(); }
  void Undo();
  void Redo();
  // The top step takes no more merges (a stroke ended).
  void Seal();

  int count() const { return stack_.count(); }
  int index() const { return stack_.index(); }
  QString text(int index) const { return stack_.text(index); }
  QString undoText() const { return stack_.undoText(); }
  QString redoText() const { return stack_.redoText(); }

  // A new or opened document: no steps, nothing to save.
  void Restart();
  // Saved: the state now is the file's.
  void MarkSaved();
  // A change no step can take back: the history starts again here, and the document counts as
  // modified until it is saved.
  void Forget();
  // Counts the document modified until it is saved, whatever undo does (a change made without
  // a step, or a command that has always counted as one).
  void MarkDirty();
  // Whether the document differs from its file, as far as the history knows.
  bool isModified() const { return forgotten_ || dirty_ || !stack_.isClean(); }
  std::size_t bytes() const;
  // Counts the times the history began anew (Restart, Forget): steps of another generation
  // lead back to another state.
  int generation() const { return generation_; }

 signals:
  void modifiedChanged(bool modified);
  // Anything a menu item shows may differ: can undo, can redo, their texts, modified.
  void stateChanged();
  // The document's content changed: a step, an undo, a redo, a merge.
  void contentChanged();

 private:
  struct Shown {
    bool canUndo = false;
    bool canRedo = false;
    QString undoText;
    QString redoText;
    bool modified = false;
    friend bool operator==(const Shown&, const Shown&) = default;
  };
  EditStep* Top() const;
  void SealTop();
  void KeepWithinBytes();
  void Announce();

  QUndoStack stack_;
  std::size_t maxBytes_;
  bool forgotten_ = false;
  bool dirty_ = false;
  int generation_ = 0;
  int changes_ = 0;  // content changes Qt announced
  bool lastModified_ = false;
  Shown shown_;
};

}  // namespace editorui
