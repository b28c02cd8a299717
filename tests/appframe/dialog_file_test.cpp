/*
 * Tests that a pipe-separated filter string becomes Qt name filters, and that FileDialogs::Choose
 * drives a real QFileDialog whose modal run is answered by steps planned on a ScriptedModalRunner.
 * Planned steps are used in order, one per modal dialog shown. PickFile copies what the dialog
 * showed into a shared SeenFileDialog, and Answer logs each message box into a SeenMessages list.
 * The tests cover the preselected filter, the combined picture entry, folders and filters
 * remembered per dialog kind and round-tripped through QSettings, the default suffix on save, and
 * the replace question that QtUserPrompts asks through the same runner.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <QFileDialog>
#include <QSettings>

#include "appframe/file_dialog_memory.h"
#include "appframe/file_dialogs.h"
#include "appframe/qt_user_prompts.h"
#include "uisupport/modal_scripts.h"
#include "uisupport/scripted_modal_runner.h"

using namespace appframe;

namespace {

// A "description|patterns" pair becomes "description (patterns)", ';' between patterns becomes a
// space, and "||" ends the list. A missing terminator still yields the one pair. An empty string
// gives no filters, and so does a description with no pattern after it.
TEST(FileFilterString, BecomesQtNameFilters) {
  struct Case {
    const char* filter;
    QStringList expected;
  };
  const Case cases[] = {
      {"256 PCX files|*.pcx|256 BMP files|*.bmp||",
       {"256 PCX files (*.pcx)", "256 BMP files (*.bmp)"}},
      {"Pictures|*.bmp;*.pcx||", {"Pictures (*.bmp *.pcx)"}},
      {"Tiles|*.til", {"Tiles (*.til)"}},
      {"", {}},
      {"Lonely text||", {}},
  };
  // Streaming c.filter into the expectation adds the input string to any failure, so the failing
  // case can be found.
  for (const Case& c : cases)
    EXPECT_EQ(NameFiltersFromFilterString(c.filter), c.expected) << c.filter;
}

// Members are built in declaration order, so runner exists before messages and files take it by
// reference. The "carto" title comes back as the caption of the replace question.
class FileDialogsTest : public ::testing::Test {
 protected:
  QTemporaryDir dir;
  uitest::ScriptedModalRunner runner;
  QtUserPrompts messages{QStringLiteral("carto"), runner};
  FileDialogs files{messages, runner};
  // The pointer is shared so a planned step can still write into it after Plan returns. Assertions
  // read whatever the last PickFile given it recorded.
  std::shared_ptr<uitest::SeenFileDialog> seen = std::make_shared<uitest::SeenFileDialog>();
  uitest::SeenMessages asked = uitest::NewLog();

  QString Path(const QString& name) const { return QDir(dir.path()).filePath(name); }
  // Creates an empty file, so that open dialogs and the replace question find an existing file.
  void Touch(const QString& name) {
    QFile f(Path(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
};

TEST_F(FileDialogsTest, OpenWithFilterListSelectsTheInitialNamesFilter) {
  Touch("a.map");
  runner.Plan(uitest::PickFile(Path("a.map"), seen));
  // The first flag selects a save dialog (seen->save mirrors it), and the last flag asks before
  // replacing a file. The initial name "*.map" matches the second pair's pattern, so "Map files"
  // is preselected rather than the first entry.
  const auto path =
      files.Choose({false, "map", "*.map", "Tile files|*.til|Map files|*.map||", false});
  EXPECT_EQ(path, Path("a.map"));
  EXPECT_EQ(seen->nameFilters, QStringList({"Tile files (*.til)", "Map files (*.map)"}));
  EXPECT_EQ(seen->selectedFilter, "Map files (*.map)");
  EXPECT_FALSE(seen->save);
}

// A PNG must not hide behind the BMP filter: every picture is listed first.
TEST_F(FileDialogsTest, PicturesOfSeveralKindsAreAllListedFirst) {
  // With two or more picture patterns, a combined entry comes first and is selected, and its
  // patterns are sorted (bmp, pcx, png) rather than kept in input order. A single picture type,
  // even alongside tiles, gets no combined entry, and the first entry is selected.
  const struct {
    const char* filter;
    QStringList expected;
  } kCases[] = {
      {"256 PCX files|*.pcx|256 BMP files|*.bmp|256 PNG files|*.png||",
       {QString::fromUtf8("모든 그림 (*.bmp *.pcx *.png)"), "256 PCX files (*.pcx)",
        "256 BMP files (*.bmp)", "256 PNG files (*.png)"}},
      {"256 PCX files|*.pcx|256 BMP files|*.bmp||",
       {QString::fromUtf8("모든 그림 (*.bmp *.pcx)"), "256 PCX files (*.pcx)",
        "256 BMP files (*.bmp)"}},
      {"256 BMP files|*.bmp||", {"256 BMP files (*.bmp)"}},
      {"256 BMP files|*.bmp|Tiles|*.til||", {"256 BMP files (*.bmp)", "Tiles (*.til)"}},
  };
  Touch("a.bmp");
  for (const auto& c : kCases) {
    // Each Choose uses up one planned step, so every round plans a fresh one.
    runner.Plan(uitest::PickFile(Path("a.bmp"), seen));
    files.Choose({false, "bmp", "*.bmp", c.filter, false});
    EXPECT_EQ(seen->nameFilters, c.expected) << c.filter;
    EXPECT_EQ(seen->selectedFilter, c.expected.front()) << c.filter;
  }
}

// Each kind of dialog opens where it was last left, with the filter last chosen; another kind
// keeps its own place.
TEST_F(FileDialogsTest, EachKindOfDialogOpensWhereItWasLeft) {
  FileDialogMemory memory;
  files.SetMemory(&memory);
  QDir(dir.path()).mkdir(QStringLiteral("pictures"));
  const QString pictures = Path("pictures");
  Touch("pictures/p.png");
  Touch("pictures/q.png");
  const char* kFilter = "256 PCX files|*.pcx|256 BMP files|*.bmp|256 PNG files|*.png||";
  // This first step switches the filter to PNG before picking. What is remembered is therefore the
  // filter the user ended on, not the combined entry that was preselected.
  runner.Plan([&](QDialog& d) {
    auto& dialog = dynamic_cast<QFileDialog&>(d);
    dialog.selectNameFilter(QStringLiteral("256 PNG files (*.png)"));
    uitest::PickFile(pictures + QStringLiteral("/p.png"))(d);
  });
  files.Choose({false, "bmp", "*.bmp", kFilter, false});
  runner.Plan(uitest::PickFile(pictures + QStringLiteral("/q.png"), seen));
  // This second picture dialog must open in the folder of the previous pick, with the PNG filter.
  files.Choose({false, "bmp", "*.bmp", kFilter, false});
  EXPECT_EQ(seen->folder, pictures);
  EXPECT_EQ(seen->selectedFilter, "256 PNG files (*.png)");
  // Tile files kept elsewhere: each kind goes back to its own folder.
  QDir(dir.path()).mkdir(QStringLiteral("tiles"));
  // tiles/t.til is never created. This save-kind dialog with an empty filter is a different kind,
  // so it must not move the picture kind's folder.
  runner.Plan(uitest::PickFile(Path("tiles/t.til")));
  files.Choose({true, "til", "*.til", "", false});
  runner.Plan(uitest::PickFile(pictures + QStringLiteral("/q.png"), seen));
  files.Choose({false, "bmp", "*.bmp", kFilter, false});
  EXPECT_EQ(seen->folder, pictures);
  runner.Plan(uitest::PickFile(Path("tiles/u.til"), seen));
  files.Choose({true, "til", "*.til", "", false});
  // The tile kind goes back to its own folder, even though a picture dialog ran in between.
  EXPECT_EQ(seen->folder, Path("tiles"));

  // The round trip through QSettings into a fresh FileDialogMemory shows that the folder and
  // filter are kept under the key KindOf builds from the save flag, the filter string and the
  // extension.
  QSettings settings(dir.filePath(QStringLiteral("s.ini")), QSettings::IniFormat);
  memory.Save(settings);
  FileDialogMemory again;
  again.Load(settings);
  const QString kind = FileDialogMemory::KindOf(false, QString::fromUtf8(kFilter), "bmp");
  EXPECT_EQ(again.Recall(kind).folder, pictures);
  EXPECT_EQ(again.Recall(kind).filter, "256 PNG files (*.png)");
}

TEST_F(FileDialogsTest, WildcardInitialNameFiltersWhenThereIsNoList) {
  Touch("t.til");
  runner.Plan(uitest::PickFile(Path("t.til"), seen));
  files.Choose({false, "til", "*.til", "", false});
  // With an empty filter string, the initial name "*.til" is used as the only name filter.
  EXPECT_EQ(seen->nameFilters, QStringList({"*.til"}));
}

TEST_F(FileDialogsTest, SaveAddsTheDefaultExtension) {
  runner.Plan(uitest::PickFile(Path("tiles"), seen));
  // The typed name "tiles" has no extension, so the default suffix makes the result "tiles.til".
  EXPECT_EQ(files.Choose({true, "til", "*.til", "", true}), Path("tiles.til"));
  EXPECT_TRUE(seen->save);
  EXPECT_EQ(seen->defaultSuffix, "til");
}

TEST_F(FileDialogsTest, PlainInitialNameIsOfferedInTheNameField) {
  runner.Plan(uitest::PickFile(Path("x.map"), seen));
  // An initial name with no wildcard goes into the name field instead of becoming a filter.
  files.Choose({true, "map", "Untitled.map", "", true});
  EXPECT_EQ(seen->typedName, "Untitled.map");
}

TEST_F(FileDialogsTest, CancelGivesNothing) {
  runner.Plan([](QDialog& d) { d.reject(); });
  // A rejected dialog gives an empty optional, so the test expects the result to be false.
  EXPECT_FALSE(files.Choose({true, "bmp", "*.bmp", "", true}));
}

// Answering No brings the dialog back, and the second PickFile is used up by that reopened dialog.
// Yes then accepts the file. pending() == 0 shows that all four steps ran, and the question
// appears twice.
TEST_F(FileDialogsTest, ReplacingAnExistingFileIsAskedFirst) {
  Touch("old.bmp");
  runner.Plan(uitest::PickFile(Path("old.bmp")));
  runner.Plan(uitest::Answer(QMessageBox::No, asked));
  runner.Plan(uitest::PickFile(Path("old.bmp")));
  runner.Plan(uitest::Answer(QMessageBox::Yes, asked));
  EXPECT_EQ(files.Choose({true, "bmp", "*.bmp", "", true}), Path("old.bmp"));
  ASSERT_EQ(asked->size(), 2u);
  EXPECT_EQ(asked->front().text,
            QString::fromUtf8("old.bmp이(가) 이미 있습니다.\n바꾸시겠습니까?"));
  EXPECT_EQ(asked->front().caption, "carto");
  EXPECT_EQ(runner.pending(), 0);
}

// The last flag false means no question even for an existing file, and a new file is never asked
// about. unplanned() == 0 shows that no dialog appeared without a planned step.
TEST_F(FileDialogsTest, NoQuestionWithoutThePromptOrForANewFile) {
  Touch("old.bmp");
  runner.Plan(uitest::PickFile(Path("old.bmp")));
  EXPECT_EQ(files.Choose({true, "bmp", "*.bmp", "", false}), Path("old.bmp"));
  runner.Plan(uitest::PickFile(Path("new.bmp")));
  EXPECT_EQ(files.Choose({true, "bmp", "*.bmp", "", true}), Path("new.bmp"));
  EXPECT_EQ(runner.unplanned(), 0);
}

}  // namespace
