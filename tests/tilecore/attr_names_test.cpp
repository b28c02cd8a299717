// The bit names file: what it reads, what it refuses, and its text written back.

#include <gtest/gtest.h>

#include "temp_dir.h"
#include "tilecore/attr_names.h"

namespace {

using tilecore::AttrNames;
using tilecore::AttrNamesRead;

// Copies the string's bytes as they are, so the UTF-8 of a non-ASCII name and any quote marks
// reach the file unchanged.
void WriteText(const std::string& path, const std::string& text) {
  testsupport::WriteBytes(path, testsupport::Bytes(text.begin(), text.end()));
}

TEST(AttrNames, LiesBesideTheTileFile) {
  // Only the file name's own extension is replaced: "level.til" becomes "level.attrnames.json",
  // while "plain" has none, so the dot in the folder "sub.d" stays and the suffix is appended.
  EXPECT_EQ(tilecore::AttrNamesPath("dir/level.til"), "dir/level.attrnames.json");
  EXPECT_EQ(tilecore::AttrNamesPath("sub.d/plain"), "sub.d/plain.attrnames.json");
}

TEST(AttrNames, ReadsWhatItWrites) {
  testsupport::TempDir dir;
  AttrNames names;
  names[0] = "solid";
  names[31] = "물";
  names[10] = "ladder \"up\"";
  WriteText(dir.File("a.json"), tilecore::AttrNamesText(names));
  AttrNames read;
  std::string problem;
  ASSERT_EQ(tilecore::ReadAttrNames(dir.File("a.json"), read, problem), AttrNamesRead::Read);
  EXPECT_EQ(read, names);
  // The written text lists bits in the order 0, 10, 31, escapes quotes as \", writes the non-ASCII
  // name unescaped, indents by two spaces and ends with a newline.
  EXPECT_EQ(tilecore::AttrNamesText(names),
            "{\n  \"bits\": {\n    \"0\": \"solid\",\n    \"10\": \"ladder \\\"up\\\"\",\n    "
            "\"31\": \"물\"\n  }\n}\n");
  EXPECT_TRUE(tilecore::AnyNamed(names));
  EXPECT_FALSE(tilecore::AnyNamed(AttrNames{}));
}

TEST(AttrNames, RefusesWhatItCannotTrust) {
  testsupport::TempDir dir;
  const struct {
    std::string text;
    AttrNamesRead read;
    std::string problem;
  } cases[] = {
      {"{\"bits\": {}}", AttrNamesRead::Read, ""},
      {"not json", AttrNamesRead::Malformed, "not JSON"},
      {"[1, 2]", AttrNamesRead::Malformed, "no \"bits\" object"},
      {"{\"bits\": [\"a\"]}", AttrNamesRead::Malformed, "no \"bits\" object"},
      {"{\"bits\": {\"32\": \"a\"}}", AttrNamesRead::Malformed, "\"32\" is not a bit from 0 to 31"},
      {"{\"bits\": {\"01\": \"a\"}}", AttrNamesRead::Malformed, "\"01\" is not a bit from 0 to 31"},
      {"{\"bits\": {\"1\": 5}}", AttrNamesRead::Malformed, "the name of bit 1 is not text"},
      {std::string(70000, ' '), AttrNamesRead::Unreadable, "it is larger than 64 KB"},
  };
  // An empty "bits" object is a good file with no problem text, while a padded key like "01" is
  // refused. The 70000-byte text is Unreadable rather than Malformed because its size is refused
  // before any parsing.
  for (const auto& c : cases) {
    WriteText(dir.File("n.json"), c.text);
    AttrNames names;
    // Bit 3 is named before each read so the check below proves that every outcome, failed ones
    // too, leaves the names empty.
    names[3] = "left over";
    std::string problem;
    EXPECT_EQ(tilecore::ReadAttrNames(dir.File("n.json"), names, problem), c.read)
        << c.text.substr(0, 40);
    EXPECT_EQ(problem, c.problem);
    EXPECT_EQ(names, AttrNames{});
  }
  AttrNames names;
  std::string problem;
  EXPECT_EQ(tilecore::ReadAttrNames(dir.File("none.json"), names, problem), AttrNamesRead::Missing);
  // A folder given as the path is Unreadable, kept apart from a path where nothing exists, which
  // is Missing.
  EXPECT_EQ(tilecore::ReadAttrNames(dir.path(), names, problem), AttrNamesRead::Unreadable);
}

}  // namespace
