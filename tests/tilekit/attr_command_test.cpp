// tilekit attr: bits set and cleared and whole values given, checked against tile files laid
// out by hand (tests/data/attr), the listing against golden text, and every refusal.

#include "golden_files.h"
#include "tilekit_test.h"

namespace tilekittest {
namespace {

using testsupport::GoldenBytes;

// Before each test, fresh copies of the two golden sets and their format files are written. A test
// that rewrites four.til in place therefore cannot affect the next.
class AttrCommand : public TilekitTest {
 protected:
  void SetUp() override {
    for (const std::string name : {"four", "header_quad"}) {
      testsupport::WriteBytes(File(name + ".til"), GoldenBytes(name + ".til"));
      testsupport::WriteBytes(File(name + ".tfx"), GoldenBytes(name + ".tfx"));
    }
  }
  // The names file sits beside the set and is named after it: four.attrnames.json for the set
  // four.
  void WriteNames(const std::string& set, const std::string& text) const {
    testsupport::WriteBytes(File(set + ".attrnames.json"), Bytes(text.begin(), text.end()));
  }
  // Text goldens are kept under attr/ and are returned as a string to compare with standard
  // output.
  std::string Golden(const std::string& name) const {
    const Bytes bytes = GoldenBytes("attr/" + name);
    return {bytes.begin(), bytes.end()};
  }
};

// Only bits 0, 1 and 3 get names here; every other bit stays unnamed.
constexpr const char* kNames = R"({"bits": {"0": "solid", "1": "wet", "3": "ladder"}})";

// "3,0-3,1" names some tiles twice. 0x55 and 85 are one value, so they share a golden. "solid" is
// looked up as bit 0 in the names file. header_quad takes bit 9, while four's one-byte attribute
// refuses bit 8 below.
TEST_F(AttrCommand, ChangesTheChosenTiles) {
  WriteNames("four", kNames);
  const struct {
    std::vector<std::string> args;
    std::string set;  // the input's name
    std::string golden;
  } cases[] = {
      {{"--tiles", "0,2-3", "--set-bit", "7"}, "four", "set_bit7.til"},
      {{"--tiles", "3,0-3,1", "--clear-bit", "3"}, "four", "clear_bit3.til"},
      {{"--tiles", "1-2", "--value", "0x55"}, "four", "value_55.til"},
      {{"--tiles", "1-2", "--value", "85"}, "four", "value_55.til"},
      {{"--tiles", "1", "--set-bit", "solid"}, "four", "set_solid.til"},
      {{"--tiles", "0", "--set-bit", "9"}, "header_quad", "quad_set_bit9.til"},
  };
  for (const auto& c : cases) {
    // The input and -o come first and the case's options follow, so each case gives only what
    // varies.
    std::vector<std::string> args = {"attr", c.set + ".til", "-o", "out.til"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const ProcessResult result = Run(args);
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(Read("out.til"), GoldenBytes("attr/" + c.golden)) << c.golden;
    // The output's format file is the input's, unchanged; only the tile data file differs.
    EXPECT_EQ(Read("out.tfx"), GoldenBytes(c.set + ".tfx"));
  }
}

// The bit names are carried over to the output, so out.til lists with them. 0x2e has bits 1, 2, 3
// and 5 set, but only wet and ladder have names. 0x78 has bits 3 to 6 and shows ladder alone.
TEST_F(AttrCommand, TheNamesGoAlongWithTheSet) {
  WriteNames("four", kNames);
  ASSERT_EQ(Run({"attr", "four.til", "--tiles", "2", "--set-bit", "wet", "-o", "out.til"}).status,
            0);
  const ProcessResult listed = Run({"attr", "out.til", "--list"});
  EXPECT_EQ(listed.out, "0: 0x01 solid\n1: 0x02 wet\n2: 0x2e wet, ladder\n3: 0x78 ladder\n");
}

// An -o that names the input replaces the set. "0,2,3" gives the same golden as "0,2-3" above, so
// a range includes both of its ends.
TEST_F(AttrCommand, ReplacesTheSetInPlace) {
  ASSERT_EQ(
      Run({"attr", "four.til", "--tiles", "0,2,3", "--set-bit", "7", "-o", "four.til"}).status, 0);
  EXPECT_EQ(Read("four.til"), GoldenBytes("attr/set_bit7.til"));
}

TEST_F(AttrCommand, ListsAttributesWithTheirNames) {
  const struct {
    std::string set;
    std::string names;  // the names file, or none
    bool json;
    std::string golden;
  } cases[] = {
      {"four", "", false, "four_list.txt"},
      {"header_quad", "", false, "quad_list.txt"},
      {"four", kNames, false, "four_named_list.txt"},
      {"four", kNames, true, "four_named_list.json"},
  };
  for (const auto& c : cases) {
    // Only the named cases write a names file, and for four they come after the unnamed case. If
    // they came first, their file would also label the unnamed listing.
    if (!c.names.empty()) WriteNames(c.set, c.names);
    std::vector<std::string> args = {"attr", c.set + ".til", "--list"};
    if (c.json) args.push_back("--json");
    const ProcessResult result = Run(args);
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, Golden(c.golden));
    EXPECT_EQ(result.err, "");
  }
}

// A tile past the last one is a data error with status 1. Every other case is a usage error with
// status 2, among them a hex prefix without digits, a reversed range, a trailing comma and two
// actions at once.
TEST_F(AttrCommand, RefusesAndWritesNothing) {
  WriteNames("four", kNames);
  const struct {
    std::vector<std::string> args;
    int status;
    std::string line;
  } cases[] = {
      {{"--tiles", "4", "--value", "1"}, 1, "four.til: has no tile 4 (its tiles are 0 to 3)"},
      {{"--tiles", "1", "--value", "256"},
       2,
       "attr: --value 256: a 1-byte attribute holds 0 to 255"},
      {{"--tiles", "1", "--value", "0x"}, 2, "attr: --value 0x: a 1-byte attribute holds 0 to 255"},
      {{"--tiles", "1", "--set-bit", "8"},
       2,
       "attr: --set-bit 8: expected a bit from 0 to 7, or a bit's name from four.attrnames.json"},
      {{"--tiles", "1", "--clear-bit", "roof"},
       2,
       "attr: --clear-bit roof: expected a bit from 0 to 7, or a bit's name from "
       "four.attrnames.json"},
      {{"--tiles", "3-1", "--set-bit", "1"},
       2,
       "attr: --tiles 3-1: expected tile numbers and ranges such as 3,5-9"},
      {{"--tiles", "1,", "--set-bit", "1"},
       2,
       "attr: --tiles 1,: expected tile numbers and ranges such as 3,5-9"},
      {{"--tiles", "1", "--set-bit", "1", "--value", "3"},
       2,
       "attr: give one of --list, --set-bit, --clear-bit and --value"},
      {{"--tiles", "1"}, 2, "attr: give one of --list, --set-bit, --clear-bit and --value"},
      {{"--set-bit", "1"}, 2, "attr: --tiles is required"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args = {"attr", "four.til", "-o", "out.til"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const ProcessResult result = Run(args);
    EXPECT_EQ(result.status, c.status) << c.line;
    EXPECT_EQ(result.err, "tilekit: " + c.line + "\n");
    // A refused command leaves no output file behind.
    EXPECT_FALSE(Exists("out.til"));
  }
  // A names file whose "bits" is a number is refused as data with status 1, even when the command
  // only lists.
  WriteNames("four", "{\"bits\": 3}");
  const ProcessResult broken = Run({"attr", "four.til", "--list"});
  EXPECT_EQ(broken.status, 1);
  EXPECT_EQ(broken.err,
            "tilekit: four.attrnames.json: the bit names cannot be read: no \"bits\" object\n");
}

}  // namespace
}  // namespace tilekittest
