// The history under the modified flag and its limits, with steps that only count.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "editorui/edit_history.h"
#include "editorui/edit_step.h"

namespace editorui {
namespace {

// Adds `amount` to a number; holds `bytes`.
class CountStep final : public EditStep {
 public:
  // With bytes left at 0, the step counts for nothing against the history's byte limit.
  CountStep(int& value, int amount, std::size_t bytes = 0)
      : value_(value), amount_(amount), bytes_(bytes) {}
  void redo() override { value_ += amount_; }
  void undo() override { value_ -= amount_; }

 protected:
  // The size that the history totals against its limit; FreeOwn drops it to 0 once the history
  // asks the step to give its bytes up.
  std::size_t OwnBytes() const override { return bytes_; }
  void FreeOwn() override { bytes_ = 0; }

 private:
  // A reference, so the counted value must outlive every step pushed onto a history.
  int& value_;
  int amount_;
  std::size_t bytes_;
};

TEST(EditHistory, TheModifiedFlagFollowsTheSavedStep) {
  EditHistory history;
  int value = 0;
  std::vector<bool> told;
  // Collects each change of the flag; the sequence below shows that a signal comes only when the
  // flag flips.
  QObject::connect(&history, &EditHistory::modifiedChanged,
                   [&](bool modified) { told.push_back(modified); });
  EXPECT_FALSE(history.isModified());
  history.Push(new CountStep(value, 1));
  EXPECT_TRUE(history.isModified());
  history.Undo();
  EXPECT_FALSE(history.isModified());
  history.Redo();
  history.MarkSaved();
  EXPECT_FALSE(history.isModified());
  history.Undo();
  // The saved state includes the step, so undoing past it differs from the file.
  EXPECT_TRUE(history.isModified()) << "the file holds the step";
  history.Redo();
  EXPECT_FALSE(history.isModified());
  // Push, Undo, Redo, MarkSaved, Undo and Redo each flip the flag once, giving true, false, true,
  // false, true, false.
  EXPECT_EQ(told, (std::vector<bool>{true, false, true, false, true, false}));
  EXPECT_EQ(value, 1);
}

TEST(EditHistory, ASavedStepThatIsGoneLeavesTheDocumentModified) {
  EditHistory history;
  int value = 0;
  history.Push(new CountStep(value, 1));
  history.MarkSaved();
  history.Undo();
  // Pushing after the undo drops the redoable saved step, so no state in the history matches the
  // file any longer.
  history.Push(new CountStep(value, 2));  // drops the saved step
  history.Undo();
  EXPECT_EQ(value, 0);
  // The value is back to 0 after the second undo, which is the state before the save, yet that
  // differs from the file.
  EXPECT_TRUE(history.isModified());
}

TEST(EditHistory, ForgottenAndDirtyChangesStayModifiedUntilSaved) {
  // Forget and MarkDirty both leave nothing to undo, and both keep the document modified until the
  // next save.
  for (const bool forget : {true, false}) {
    EditHistory history;
    int value = 0;
    history.Push(new CountStep(value, 1));
    history.Undo();
    if (forget)
      history.Forget();
    else
      history.MarkDirty();
    EXPECT_TRUE(history.isModified()) << forget;
    EXPECT_EQ(history.canUndo(), false) << forget;
    history.MarkSaved();
    EXPECT_FALSE(history.isModified()) << forget;
  }
}

TEST(EditHistory, RestartForgetsStepsAndChanges) {
  EditHistory history;
  int value = 0;
  history.Push(new CountStep(value, 1));
  history.MarkDirty();
  history.Restart();
  EXPECT_FALSE(history.isModified());
  EXPECT_FALSE(history.canUndo());
  EXPECT_FALSE(history.canRedo());
}

TEST(EditHistory, TheOldestStepsGiveUpTheirBytesAndCannotBeUndoneThen) {
  // A limit of 100 bytes, while four 40-byte steps hold 160 in all.
  EditHistory history(nullptr, 100);
  int value = 0;
  for (int i = 0; i < 4; ++i) history.Push(new CountStep(value, 1, 40));
  // Freeing the two oldest steps brings the total to 80, within the limit, but count still reports
  // all four steps.
  EXPECT_LE(history.bytes(), 100u);
  EXPECT_EQ(history.count(), 4);
  int undone = 0;
  while (history.canUndo()) {
    history.Undo();
    ++undone;
  }
  EXPECT_EQ(undone, 2);
  // Only the two newest steps undo, so the value goes from 4 to 2.
  EXPECT_EQ(value, 2);
}

TEST(EditHistory, TheNewestStepIsKeptWhateverItHolds) {
  // The newest step is kept undoable even though its 1000 bytes exceed the 10-byte limit alone.
  EditHistory history(nullptr, 10);
  int value = 0;
  history.Push(new CountStep(value, 1, 1000));
  EXPECT_TRUE(history.canUndo());
  history.Undo();
  EXPECT_EQ(value, 0);
}

TEST(EditHistory, TheCountIsCapped) {
  EditHistory history;
  int value = 0;
  for (int i = 0; i < EditHistory::kMaxSteps + 5; ++i) history.Push(new CountStep(value, 1));
  EXPECT_EQ(history.count(), EditHistory::kMaxSteps);
}

// Adds `amount` like CountStep, and merges into a top step of its kind until sealed.
class GrowStep final : public EditStep {
 public:
  GrowStep(int& value, int amount) : value_(value), amount_(amount) {}
  void redo() override { value_ += amount_; }
  void undo() override { value_ -= amount_; }
  // A shared id makes QUndoStack offer each pushed GrowStep to the top step through mergeWith; the
  // static_cast relies on id 1 being returned only by GrowStep.
  int id() const override { return 1; }
  bool mergeWith(const QUndoCommand* other) override {
    if (sealed_) return false;
    // A merged step takes the other's amount, so one undo removes the sum.
    amount_ += static_cast<const GrowStep*>(other)->amount_;
    return true;
  }
  void Seal() override { sealed_ = true; }

 private:
  int& value_;
  int amount_;
  bool sealed_ = false;
};

// Does nothing and says so: a cancelled dialog.
class NothingStep final : public EditStep {
 public:
  // QUndoStack deletes a command that marks itself obsolete during the redo of its push, so it
  // never joins the history.
  void redo() override { setObsolete(true); }
};

TEST(EditHistory, StepsMergeIntoTheTopStepUntilItIsSealed) {
  EditHistory history;
  int value = 0;
  int shown = 0;
  int content = 0;
  QObject::connect(&history, &EditHistory::stateChanged, [&] { ++shown; });
  QObject::connect(&history, &EditHistory::contentChanged, [&] { ++content; });
  // The three pushes merge into one step worth 3: the state signal fires once, while the content
  // signal fires on each push.
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(history.Push(new GrowStep(value, 1)));
  EXPECT_EQ(history.count(), 1);
  EXPECT_EQ(shown, 1) << "the menus learn of the step once";
  EXPECT_EQ(content, 3) << "the recovery copy learns of every cell";
  history.Seal();
  history.Push(new GrowStep(value, 10));
  EXPECT_EQ(history.count(), 2);
  history.Undo();
  // The step of 10 was undone and is discarded by this push; the first step is sealed, so the 100
  // lands as a second step.
  history.Push(new GrowStep(value, 100));  // the undone step is gone; the first is sealed
  EXPECT_EQ(history.count(), 2);
  history.Undo();
  // Undoing the 100 leaves the merged 3, and undoing that returns the value to 0.
  EXPECT_EQ(value, 3);
  history.Undo();
  EXPECT_EQ(value, 0);
}

TEST(EditHistory, ASaveEndsTheMergingSoUndoReturnsToTheFile) {
  EditHistory history;
  int value = 0;
  history.Push(new GrowStep(value, 1));
  // The save seals the top step, so the next push cannot merge into the saved state.
  history.MarkSaved();
  history.Push(new GrowStep(value, 1));
  EXPECT_EQ(history.count(), 2);
  history.Undo();
  EXPECT_FALSE(history.isModified());
  // The undo removes only the second step, returning to the saved value 1 and an unmodified
  // document.
  EXPECT_EQ(value, 1);
}

TEST(EditHistory, AStepThatDidNothingNeverLands) {
  EditHistory history;
  int value = 0;
  history.Push(new CountStep(value, 1));
  int shown = 0;
  QObject::connect(&history, &EditHistory::stateChanged, [&] { ++shown; });
  // Push reports false for an obsolete step, and neither the count nor the state signal changes.
  EXPECT_FALSE(history.Push(new NothingStep));
  EXPECT_EQ(history.count(), 1);
  EXPECT_EQ(shown, 0);
  EXPECT_FALSE(history.isModified() && value == 0);
}

}  // namespace
}  // namespace editorui
