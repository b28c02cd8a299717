// The one dialog that offers every gone process's work: what each row shows, the choices per row
// and for all, Escape, and one map at a time.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include "editorui/recovery_dialog.h"
#include "uisupport/modal_scripts.h"
#include "uisupport/scripted_modal_runner.h"

namespace editorui {
namespace {

using Answers = std::vector<RecoveryAnswer>;
constexpr RecoveryAnswer kRecover = RecoveryAnswer::Recover;
constexpr RecoveryAnswer kDelete = RecoveryAnswer::Delete;
constexpr RecoveryAnswer kLater = RecoveryAnswer::Later;

QString Utf8(const char* text) { return QString::fromUtf8(text); }

// Every entry shares one base, one time and a size of 2048 bytes, and has its description read. An
// empty title also leaves originalPath empty, and the dialog then shows a placeholder name for the
// row.
RecoveryEntry Entry(const std::string& title, RecoveryDamage damage = RecoveryDamage::None) {
  RecoveryEntry entry;
  entry.base = "/state/1_aa-1";
  entry.info.title = title;
  entry.info.originalPath = title.empty() ? "" : "/home/u/" + title;
  entry.info.time = 1700000000;
  entry.infoRead = true;
  entry.damage = damage;
  entry.bytes = 2048;
  return entry;
}

// Three rows: a readable entry, one with no title, and one whose data file is missing, so it
// cannot be recovered.
const std::vector<RecoveryEntry> kEntries = {Entry("town.til"), Entry(""),
                                             Entry("lost.til", RecoveryDamage::DataMissing)};

// Picks a row's answer by the word its combo shows. A missing combo or word records a fatal
// failure and returns from this helper without choosing anything.
void Choose(RecoveryDialog& dialog, int row, const char* word) {
  QComboBox* choice = dialog.Choice(row);
  ASSERT_NE(choice, nullptr);
  const int index = choice->findText(Utf8(word));
  ASSERT_GE(index, 0) << word;
  choice->setCurrentIndex(index);
}

// Runs the dialog through the runner, as the editors do, with `script` as the user.
Answers Ask(std::function<void(RecoveryDialog&)> script, bool oneAtATime = false,
            const std::vector<RecoveryEntry>& entries = kEntries) {
  // Each call uses a fresh runner whose one planned script plays the user. After AskRecoveries
  // returns, no plan may be left unused and no dialog left open.
  uitest::ScriptedModalRunner runner;
  runner.Plan([script](QDialog& d) { script(dynamic_cast<RecoveryDialog&>(d)); });
  Answers answers = AskRecoveries(entries, QStringLiteral("tessel"), oneAtATime, runner, nullptr);
  EXPECT_EQ(runner.pending(), 0);
  EXPECT_EQ(runner.leftOpen(), 0);
  return answers;
}

TEST(RecoveryDialogTest, EachRowShowsNameFileTimeSizeAndState) {
  Ask([](RecoveryDialog& d) {
    QTreeWidget* list = d.list();
    ASSERT_EQ(list->topLevelItemCount(), 3);
    const QTreeWidgetItem* town = list->topLevelItem(0);
    EXPECT_EQ(town->text(RecoveryDialog::kName), QStringLiteral("town.til"));
    EXPECT_EQ(town->text(RecoveryDialog::kOriginal), QStringLiteral("/home/u/town.til"));
    // The time column shows the stored seconds since the epoch in local time, to the minute.
    EXPECT_EQ(
        town->text(RecoveryDialog::kTime),
        QDateTime::fromSecsSinceEpoch(1700000000).toString(QStringLiteral("yyyy-MM-dd HH:mm")));
    // The size column is compared with RecoverySizeText's own output, so this test does not fix
    // its wording.
    EXPECT_EQ(town->text(RecoveryDialog::kSize), RecoverySizeText(2048));
    EXPECT_EQ(town->text(RecoveryDialog::kState), Utf8("복구할 수 있음"));
    EXPECT_EQ(list->topLevelItem(1)->text(RecoveryDialog::kName), Utf8("제목없음"));
    EXPECT_EQ(list->topLevelItem(2)->text(RecoveryDialog::kState),
              Utf8("복구할 수 없음: 데이터 파일이 없습니다"));
    // What cannot be read cannot be chosen for 복구.
    EXPECT_EQ(d.Choice(2)->findText(Utf8("복구")), -1);
    uitest::Click(d.okButton());
  });
}

TEST(RecoveryDialogTest, ChoicesPerRowAndForAll) {
  struct Case {
    const char* name;
    std::function<void(RecoveryDialog&)> script;
    Answers answers;
  };
  // Left untouched, readable rows default to Recover and the unreadable one to Later. The
  // all-buttons set every row, and the last one pressed wins. Escape discards any row changes and
  // answers Later for all.
  const Case cases[] = {
      {"확인 at once: what can be read is recovered",
       [](RecoveryDialog& d) { uitest::Click(d.okButton()); },
       {kRecover, kRecover, kLater}},
      {"one row each way",
       [](RecoveryDialog& d) {
         Choose(d, 0, "삭제");
         Choose(d, 1, "나중에");
         Choose(d, 2, "삭제");
         uitest::Click(d.okButton());
       },
       {kDelete, kLater, kDelete}},
      {"모두 삭제",
       [](RecoveryDialog& d) {
         uitest::Click(d.AllButton(kDelete));
         uitest::Click(d.okButton());
       },
       {kDelete, kDelete, kDelete}},
      {"모두 나중에 after 모두 복구",
       [](RecoveryDialog& d) {
         uitest::Click(d.AllButton(kRecover));
         uitest::Click(d.AllButton(kLater));
         uitest::Click(d.okButton());
       },
       {kLater, kLater, kLater}},
      {"Escape leaves everything for later",
       [](RecoveryDialog& d) {
         Choose(d, 0, "삭제");
         QTest::keyClick(&d, Qt::Key_Escape);
       },
       {kLater, kLater, kLater}},
  };
  // Each case runs through its own Ask on the same three entries, and its name is printed on a
  // mismatch.
  for (const Case& c : cases) EXPECT_EQ(Ask(c.script), c.answers) << c.name;
}

TEST(RecoveryDialogTest, OneAtATimeKeepsASingleRecovery) {
  const std::vector<RecoveryEntry> maps = {Entry("a.map"), Entry("b.map"), Entry("c.map")};
  const Answers answers = Ask(
      [](RecoveryDialog& d) {
        // In one-at-a-time mode there is no recover-all button and the rows start at Later, so
        // only the row explicitly set to 복구 comes back as Recover.
        EXPECT_EQ(d.AllButton(kRecover), nullptr);
        EXPECT_EQ(d.Choice(1)->currentText(), Utf8("나중에"));
        Choose(d, 2, "복구");
        uitest::Click(d.okButton());
      },
      /*oneAtATime=*/true, maps);
  EXPECT_EQ(answers, (Answers{kLater, kLater, kRecover}));
}

TEST(RecoveryDialogTest, AThousandEntriesAreOneDialog) {
  // A thousand copies of one entry; the runner records a single title, so every row sits in one
  // dialog.
  const std::vector<RecoveryEntry> many(1000, Entry("town.til"));
  uitest::ScriptedModalRunner runner;
  runner.Plan([](QDialog& d) {
    auto& dialog = dynamic_cast<RecoveryDialog&>(d);
    EXPECT_EQ(dialog.list()->topLevelItemCount(), 1000);
    uitest::Click(dialog.AllButton(kLater));
    uitest::Click(dialog.okButton());
  });
  EXPECT_EQ(AskRecoveries(many, QStringLiteral("tessel"), false, runner, nullptr),
            Answers(1000, kLater));
  EXPECT_EQ(runner.titles().size(), 1);
}

}  // namespace
}  // namespace editorui
