/*
 * Checks the recent-file list and the profile that stores it. The list keeps a capped,
 * newest-first set of absolute, de-duplicated paths and shortens them for menus. The profile loads
 * and saves that list and the preview page count in an INI file. The fixture sends user-scope INI
 * settings into a temporary folder, so each test starts with no stored file. IniPath must match
 * where the profile writes. A profile must be saved before a second one loads for the second to
 * see the changes.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <memory>

#include "appframe/app_profile.h"
#include "appframe/file_names.h"
#include "appframe/recent_file_list.h"

namespace appframe {
namespace {

const QString kTitle = QStringLiteral("Brix - Zoref's Tile  Editor Ver 1.0");

// Every settings file of the test goes into its own folder.
struct ProfileFixture : ::testing::Test {
  QTemporaryDir dir;
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    // Redirects user-scope INI files into the temporary folder. The direct checks through IniPath
    // rely on the profile writing there.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.path());
  }
  QString IniPath() const {
    return dir.filePath(QStringLiteral("Local AppWizard-Generated Applications/") + kTitle +
                        QStringLiteral(".ini"));
  }
};

TEST(RecentFileList, ElevenFilesLeaveTheLastTenNewestFirst) {
  RecentFileList list(10);
  // Adding set1 to set11 to a list of capacity 10 drops set1, the oldest. Index 0 is then set11
  // and index 9 is set2.
  for (int i = 1; i <= 11; ++i) list.Add(QStringLiteral("/data/tiles/set%1.til").arg(i));
  ASSERT_EQ(list.count(), 10);
  EXPECT_EQ(list.At(0), QStringLiteral("/data/tiles/set11.til"));
  EXPECT_EQ(list.At(9), QStringLiteral("/data/tiles/set2.til"));
}

TEST(RecentFileList, ReopenedFileMovesToTheTopInsteadOfAppearingTwice) {
  RecentFileList list(4);
  list.Add(QStringLiteral("/a/one.til"));
  list.Add(QStringLiteral("/a/two.til"));
  // This path resolves to /a/one.til, so it counts as the same file. The earlier entry moves to
  // the front, and the list keeps two entries, not three.
  list.Add(QStringLiteral("/a/./x/../one.til"));
  EXPECT_EQ(list.paths(),
            (QStringList{QStringLiteral("/a/one.til"), QStringLiteral("/a/two.til")}));
}

TEST(RecentFileList, RelativePathIsKeptAbsolute) {
  RecentFileList list(4);
  list.Add(QStringLiteral("maps/world.map"));
  // A relative path is resolved against the current directory.
  EXPECT_EQ(list.At(0), QDir::current().absoluteFilePath(QStringLiteral("maps/world.map")));
}

TEST(RecentFileList, MenuNameIsShortenedToThirtyCharacters) {
  struct Case {
    const char* path;
    const char* shown;
  };
  const Case cases[] = {
      {"/home/kim/forest.til", "/home/kim/forest.til"},
      {"/home/kim/projects/game/tiles/forest.til", "/.../game/tiles/forest.til"},
      {"/home/kim/projects/game/tiles/a_very_long_name.til", "/.../a_very_long_name.til"},
      {"/home/kim/projects/game/tiles/a_much_longer_file_name_.til",
       "a_much_longer_file_name_.til"},
      {"/home/kim/projects/game/tiles/a_name_longer_than_thirty_chars.til",
       "a_name_longer_than_thirty_chars.til"},  // the name itself is never cut
      {"C:/Games/Tiles/Projects/Forest/forest.til", "C:/.../Forest/forest.til"},
  };
  for (const Case& c : cases) {
    // The cases trace the rule. The root ("/" or "C:/") is kept, and middle folders become "/.../"
    // while whole trailing segments still fit in 30 characters. For example,
    // "/.../a_very_long_name.til" is 25 characters, and adding "tiles/" would make 31. When
    // "/.../" plus the name alone exceeds 30 (5 + 28 = 33), only the name is shown.
    const QString shown = RecentFileList::Abbreviate(QString::fromUtf8(c.path), 30);
    EXPECT_EQ(shown, QString::fromUtf8(c.shown)) << c.path;
  }
}

TEST_F(ProfileFixture, ListAndPreviewPagesSurviveARestartInTheProgramsIniFile) {
  {
    AppProfile profile(kTitle, 10);
    // A fresh folder has no INI file, so Load gives an empty list and zero preview pages.
    profile.Load();
    EXPECT_EQ(profile.RecentFiles().count(), 0);
    EXPECT_EQ(profile.PreviewPages(), 0);
    profile.RecentFiles().Add(QStringLiteral("/t/old.til"));
    profile.RecentFiles().Add(QStringLiteral("/t/new.til"));
    profile.SetPreviewPages(2);
    // The block ends this profile before the second one loads, so the second sees only what Save
    // wrote.
    profile.Save();
  }
  ASSERT_TRUE(QFile::exists(IniPath()));
  QSettings raw(IniPath(), QSettings::IniFormat);
  // Entries are stored newest first as File1, File2 and so on in the Recent File List group.
  EXPECT_EQ(raw.value(QStringLiteral("Recent File List/File1")).toString(),
            QStringLiteral("/t/new.til"));
  EXPECT_EQ(raw.value(QStringLiteral("Recent File List/File2")).toString(),
            QStringLiteral("/t/old.til"));
  EXPECT_EQ(raw.value(QStringLiteral("Settings/PreviewPages")).toInt(), 2);

  AppProfile again(kTitle, 10);
  again.Load();
  EXPECT_EQ(again.RecentFiles().paths(),
            (QStringList{QStringLiteral("/t/new.til"), QStringLiteral("/t/old.til")}));
  EXPECT_EQ(again.PreviewPages(), 2);
}

TEST_F(ProfileFixture, ShorterListRemovesStaleEntriesAndUnsetPagesAreNotWritten) {
  {
    QSettings raw(IniPath(), QSettings::IniFormat);
    // File2 is left as a gap, and File5 lies beyond the capacity of 4 given to the profile below.
    raw.setValue(QStringLiteral("Recent File List/File1"), QStringLiteral("/t/a.map"));
    raw.setValue(QStringLiteral("Recent File List/File3"), QStringLiteral("/t/c.map"));
    raw.setValue(QStringLiteral("Recent File List/File5"), QStringLiteral("/t/e.map"));
  }
  AppProfile profile(kTitle, 4);
  profile.Load();
  // Gaps are skipped; entries beyond the capacity are not read.
  EXPECT_EQ(profile.RecentFiles().paths(),
            (QStringList{QStringLiteral("/t/a.map"), QStringLiteral("/t/c.map")}));
  profile.RecentFiles().Remove(0);
  // With one entry left, Save writes it as File1 and drops the stale File3. Preview pages were
  // never set, so no PreviewPages key appears.
  profile.Save();

  QSettings raw(IniPath(), QSettings::IniFormat);
  EXPECT_EQ(raw.value(QStringLiteral("Recent File List/File1")).toString(),
            QStringLiteral("/t/c.map"));
  EXPECT_FALSE(raw.contains(QStringLiteral("Recent File List/File2")));
  EXPECT_FALSE(raw.contains(QStringLiteral("Recent File List/File3")));
  EXPECT_FALSE(raw.contains(QStringLiteral("Settings/PreviewPages")));
}

// The settings file holds text as UTF-8: a name that is not UTF-8 is kept as its bytes, and
// a name that is keeps the plain text form other programs (and older settings) read.
TEST_F(ProfileFixture, NamesThatAreNotUtf8KeepTheirBytesBetweenRuns) {
  // Three names are raw byte strings, and one is plain ASCII. FileNameFromBytes and FileNameBytes
  // must give each back unchanged after a save and load.
  const std::string names[] = {"/m/k\xB0\xA1.til", "/m/caf\xE9.til",
                               "/m/\xED\x83\x80\xEC\x9D\xBC.til", "/m/plain.til"};
  {
    AppProfile profile(kTitle, 10);
    for (const std::string& name : names) profile.RecentFiles().Add(FileNameFromBytes(name));
    profile.Save();
  }
  AppProfile again(kTitle, 10);
  again.Load();
  ASSERT_EQ(again.RecentFiles().count(), 4);
  // Adding puts each name on top, so the order is reversed: entry i holds names[3 - i].
  for (int i = 0; i < 4; ++i) EXPECT_EQ(FileNameBytes(again.RecentFiles().At(i)), names[3 - i]);
  EXPECT_EQ(again.RecentFiles().DisplayName(3), QString::fromUtf8("/m/k가.til"));
  QSettings ini(IniPath(), QSettings::IniFormat);
  // The plain name, added last, sits at File1 as readable text.
  EXPECT_EQ(ini.value(QStringLiteral("Recent File List/File1")).toString(),
            QStringLiteral("/m/plain.til"));
}

}  // namespace
}  // namespace appframe
