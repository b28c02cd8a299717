// File names by their bytes: what the system hands over comes back byte for byte, valid UTF-8
// or not.

#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QTemporaryDir>
#include <fstream>

#include "appframe/file_names.h"

namespace {

using appframe::FileNameBytes;
using appframe::FileNameFromBytes;

TEST(FileNames, AnyBytesComeBackAsTheyWere) {
  const std::string names[] = {
      "town.map",
      "\xEC\xA7\x80\xEB\x8F\x84.map",  // 지도.map
      "caf\xE9.til",                   // Latin-1
      "\xC1\xF6\xB5\xB5.map",          // CP949
      "\xE2\x82",                      // a character cut short
      "\xED\xA0\x80",                  // a surrogate written as UTF-8
      "\xC0\xAF",                      // an overlong slash
      "\xF4\x90\x80\x80",              // past U+10FFFF
      "\xF0\x9F\x97\xBA/\xFF\x80x",    // a character beyond the BMP, then stray bytes
  };
  for (const std::string& name : names) EXPECT_EQ(FileNameBytes(FileNameFromBytes(name)), name);
}

TEST(FileNames, ValidUtf8ReadsAsItsCharacters) {
  EXPECT_EQ(FileNameFromBytes("\xEC\xA7\x80\xEB\x8F\x84.map"), QString::fromUtf8("지도.map"));
  EXPECT_EQ(FileNameBytes(QString::fromUtf8("지도.map")), "\xEC\xA7\x80\xEB\x8F\x84.map");
}

// Qt's own conversion turns a stray byte into U+FFFD, which names another file.
TEST(FileNames, AStrayByteIsNotReplaced) {
  const QString name = FileNameFromBytes("caf\xE9.til");
  EXPECT_EQ(name.size(), 8);
  EXPECT_FALSE(name.contains(QChar(0xFFFD)));
}

TEST(FileNames, ArgumentsAfterTheProgramsName) {
  const char* argv[] = {"tessel", "caf\xE9.til", "b.til"};
  const QStringList arguments = appframe::ArgumentsFromBytes(3, argv);
  ASSERT_EQ(arguments.size(), 2);
  EXPECT_EQ(FileNameBytes(arguments[0]), "caf\xE9.til");
  EXPECT_EQ(arguments[1], "b.til");
}

// Qt's QFileInfo and QDir would pass a stray byte to the system as U+FFFD: these work on the
// bytes themselves.
TEST(FileNames, PathsAreMadeAbsoluteAndSplitByTheirBytes) {
  const QString name = FileNameFromBytes("caf\xE9/../k\xB0\xA1.til");
  const QString absolute = appframe::AbsoluteFileName(name);
  EXPECT_EQ(FileNameBytes(absolute), FileNameBytes(QDir::currentPath()) + "/k\xB0\xA1.til");
  EXPECT_EQ(FileNameBytes(appframe::FileNamePart(absolute)), "k\xB0\xA1.til");
  EXPECT_EQ(appframe::FolderPart(absolute), QDir::currentPath());
  EXPECT_EQ(appframe::FolderPart(QStringLiteral("/a.til")), QStringLiteral("/"));
  EXPECT_EQ(appframe::FolderPart(QStringLiteral("a.til")), QString());
}

class FileNamesOnDisk : public ::testing::Test {
 protected:
  QString Make(const std::string& name) {
    const std::string path = FileNameBytes(dir.path()) + "/" + name;
    std::ofstream(path) << "x";
    return FileNameFromBytes(path);
  }
  QTemporaryDir dir;
};

TEST_F(FileNamesOnDisk, ExistenceAndSamenessGoByTheBytes) {
  const QString cp949 = Make("k\xB0\xA1.til");
  const QString latin1 = Make("k\xE9.til");
  EXPECT_TRUE(appframe::FileExists(cp949));
  EXPECT_TRUE(appframe::FileWritable(cp949));
  EXPECT_FALSE(appframe::FileExists(QString::fromLocal8Bit("k\xB0\xA1.til")));
  EXPECT_TRUE(appframe::SameFile(
      cp949, appframe::FolderPart(cp949) + "/./k" + appframe::FileNamePart(cp949).mid(1)));
  EXPECT_FALSE(appframe::SameFile(cp949, latin1));
  ASSERT_EQ(::symlink(FileNameBytes(cp949).c_str(), (FileNameBytes(dir.path()) + "/l").c_str()), 0);
  EXPECT_TRUE(appframe::SameFile(cp949, dir.path() + "/l"));
}

// What the user reads: Korean text in the code page that files made on Windows use shows as
// Korean; other stray bytes show as U+FFFD.
TEST(FileNames, DisplayNamesReadKoreanCodePageBytesAsKorean) {
  const struct {
    const char* bytes;
    const char* shown;
  } kCases[] = {
      {"k\xB0\xA1.til", "k가.til"},
      {"\xEC\xA7\x80\xEB\x8F\x84.map", "지도.map"},
      {"caf\xE9.til", "caf\xEF\xBF\xBD.til"},
      {"town.map", "town.map"},
  };
  for (const auto& c : kCases)
    EXPECT_EQ(appframe::DisplayFileName(FileNameFromBytes(c.bytes)), QString::fromUtf8(c.shown))
        << c.bytes;
}

// Qt's file dialog lists "k\xB0\xA1.til" as "k\uFFFD\uFFFD.til"; picking it must open the file.
TEST_F(FileNamesOnDisk, ANameAsTheFileDialogListsItLeadsBackToTheFile) {
  const QString cp949 = Make("k\xB0\xA1.til");
  const QString listed = appframe::ListedName(cp949);
  EXPECT_NE(listed, cp949);
  EXPECT_EQ(appframe::ResolveListedName(listed), cp949);
  EXPECT_EQ(appframe::ResolveListedName(cp949), cp949);
  // Two files that Qt lists alike: neither is guessed.
  Make("k\xB0\xA2.til");
  EXPECT_EQ(appframe::ResolveListedName(listed), listed);
  const QString fresh = dir.path() + "/new.til";
  EXPECT_EQ(appframe::ResolveListedName(fresh), fresh);
}

}  // namespace
