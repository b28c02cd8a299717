// The command line read once by the parser: every way of giving an option means the same, a
// repeated option keeps its last value, "--" ends the options, and a flag takes no value.

#include <filesystem>

#include "tilekit_test.h"

namespace tilekittest {
namespace {

constexpr const char* kLayout = "SizeByte,CountWord,TileData,AttrData,PaletteRgb";

struct SpellingCase {
  const char* name;
  std::vector<std::string> args;
};

// Lets the test framework print a failing case by its name instead of its bytes.
void PrintTo(const SpellingCase& c, std::ostream* out) { *out << c.name; }

class OptionSpellings : public TilekitTest, public ::testing::WithParamInterface<SpellingCase> {};

// A set without its format file, read with the layout given by hand.
TEST_P(OptionSpellings, ReadTheSameAsTheSeparateValue) {
  // The format file is removed, so the output depends only on the layout and tile size given. The
  // run with separate values is the reference that every spelling must match.
  SaveTileSet(File("set.til"), TileFormatOf(8, 8), 3);
  std::filesystem::remove(File("set.tfx"));
  const ProcessResult expected = Run({"info", "set.til", "--layout", kLayout, "--tile", "8x8"});
  ASSERT_EQ(expected.status, 0) << expected.err;
  const ProcessResult result = Run(GetParam().args);
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(result.out, expected.out);
}

// Each case's name labels its test. The repeated case gives a wrong layout and size first, so
// matching the reference shows that the later values won.
INSTANTIATE_TEST_SUITE_P(Info, OptionSpellings,
                         ::testing::Values(SpellingCase{"WithEquals",
                                                        {"info", std::string("--layout=") + kLayout,
                                                         "--tile=8x8", "set.til"}},
                                           SpellingCase{
                                               "RepeatedKeepsTheLast",
                                               {"info", "set.til", "--layout", "SizeWord", "--tile",
                                                "4x4", "--layout", kLayout, "--tile", "8x8"}},
                                           SpellingCase{"OptionsBeforeAnEndMark",
                                                        {"info", "--layout", kLayout, "--tile",
                                                         "8x8", "--", "set.til"}}),
                         [](const auto& info) { return std::string(info.param.name); });

// After "--", "--json" is taken as a file name. The failure is therefore a missing file with
// status 1, not a flag.
TEST_F(TilekitTest, WordsAfterTheEndMarkAreFiles) {
  const ProcessResult result = Run({"info", "--", "--json"});
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.err, "tilekit: --json: cannot be opened: No such file or directory\n");
}

// A value attached to a flag is a usage error with status 2, and nothing reaches standard output.
TEST_F(TilekitTest, AFlagTakesNoValue) {
  SaveTileSet(File("set.til"), TileFormatOf(8, 8), 3);
  const ProcessResult result = Run({"info", "set.til", "--json=false"});
  EXPECT_EQ(result.status, 2);
  EXPECT_EQ(result.out, "");
  EXPECT_TRUE(result.err.starts_with("tilekit: info: ")) << result.err;
}

TEST_F(TilekitTest, OutputHasAShortForm) {
  SaveTileSet(File("set.til"), TileFormatOf(8, 8), 3);
  // expected.til is written with the long --output first, giving the -o run a long-form result to
  // be held against.
  ASSERT_EQ(Run({"relayout", "set.til", "--layout", kLayout, "--output", "expected.til"}).status,
            0);
  ExpectWritesExpected({"relayout", "set.til", "--layout", kLayout, "-o", "out.til"});
}

}  // namespace
}  // namespace tilekittest
