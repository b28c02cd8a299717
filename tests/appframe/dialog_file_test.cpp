#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "appframe/file_dialogs.h"
#include "appframe/message_service.h"
#include "uisupport/modal_scripts.h"
#include "uisupport/scripted_modal_runner.h"

using namespace appframe;

namespace {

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
  for (const Case& c : cases)
    EXPECT_EQ(NameFiltersFromFilterString(c.filter), c.expected) << c.filter;
}

class FileDialogsTest : public ::testing::Test {
 protected:
  QTemporaryDir dir;
  uitest::ScriptedModalRunner runner;
  QtMessageService messages{QStringLiteral("carto"), runner};
  FileDialogs files{messages, runner};
  std::shared_ptr<uitest::SeenFileDialog> seen = std::make_shared<uitest::SeenFileDialog>();
  uitest::SeenMessages asked = uitest::NewLog();

  QString Path(const QString& name) const { return QDir(dir.path()).filePath(name); }
  void Touch(const QString& name) {
    QFile f(Path(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
};

TEST_F(FileDialogsTest, OpenWithFilterListSelectsTheInitialNamesFilter) {
  Touch("a.bmp");
  runner.Plan(uitest::PickFile(Path("a.bmp"), seen));
  const auto path =
      files.Choose({false, "bmp", "*.bmp", "256 PCX files|*.pcx|256 BMP files|*.bmp||", false});
  EXPECT_EQ(path, Path("a.bmp"));
  EXPECT_EQ(seen->nameFilters, QStringList({"256 PCX files (*.pcx)", "256 BMP files (*.bmp)"}));
  EXPECT_EQ(seen->selectedFilter, "256 BMP files (*.bmp)");
  EXPECT_FALSE(seen->save);
}

TEST_F(FileDialogsTest, WildcardInitialNameFiltersWhenThereIsNoList) {
  Touch("t.til");
  runner.Plan(uitest::PickFile(Path("t.til"), seen));
  files.Choose({false, "til", "*.til", "", false});
  EXPECT_EQ(seen->nameFilters, QStringList({"*.til"}));
}

TEST_F(FileDialogsTest, SaveAddsTheDefaultExtension) {
  runner.Plan(uitest::PickFile(Path("tiles"), seen));
  EXPECT_EQ(files.Choose({true, "til", "*.til", "", true}), Path("tiles.til"));
  EXPECT_TRUE(seen->save);
  EXPECT_EQ(seen->defaultSuffix, "til");
}

TEST_F(FileDialogsTest, PlainInitialNameIsOfferedInTheNameField) {
  runner.Plan(uitest::PickFile(Path("x.map"), seen));
  files.Choose({true, "map", "Untitled.map", "", true});
  EXPECT_EQ(seen->typedName, "Untitled.map");
}

TEST_F(FileDialogsTest, CancelGivesNothing) {
  runner.Plan([](QDialog& d) { d.reject(); });
  EXPECT_FALSE(files.Choose({true, "bmp", "*.bmp", "", true}));
}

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

TEST_F(FileDialogsTest, NoQuestionWithoutThePromptOrForANewFile) {
  Touch("old.bmp");
  runner.Plan(uitest::PickFile(Path("old.bmp")));
  EXPECT_EQ(files.Choose({true, "bmp", "*.bmp", "", false}), Path("old.bmp"));
  runner.Plan(uitest::PickFile(Path("new.bmp")));
  EXPECT_EQ(files.Choose({true, "bmp", "*.bmp", "", true}), Path("new.bmp"));
  EXPECT_EQ(runner.unplanned(), 0);
}

}  // namespace
