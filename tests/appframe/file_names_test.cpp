// File names by their bytes: what the system hands over comes back byte for byte, valid UTF-8
// or not.

#include <gtest/gtest.h>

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

}  // namespace
