// tilekit --help for the program and every command.

#include <sstream>

#include "tilekit/command_table.h"
#include "tilekit/tilekit.h"
#include "tilekit_test.h"

namespace tilekittest {
namespace {

// Each name must appear indented by two spaces and followed by a space, so a name that only begins
// a longer one does not count.
TEST_F(TilekitTest, ProgramHelpListsEveryCommand) {
  const ProcessResult result = Run({"--help"});
  EXPECT_EQ(result.status, 0);
  EXPECT_TRUE(result.out.starts_with("Usage: tilekit COMMAND")) << result.out;
  for (const tilekit::CommandSpec& command : tilekit::Commands())
    EXPECT_NE(result.out.find("  " + std::string(command.name) + " "), std::string::npos)
        << command.name;
}

TEST_F(TilekitTest, EachCommandHasHelpListingItsOptions) {
  for (const tilekit::CommandSpec& command : tilekit::Commands()) {
    const ProcessResult result = Run({std::string(command.name), "--help"});
    EXPECT_EQ(result.status, 0) << command.name;
    EXPECT_EQ(result.err, "") << command.name;
    // The first line must be exactly the usage line built from the command's synopsis.
    EXPECT_TRUE(result.out.starts_with("Usage: tilekit " + std::string(command.synopsis) + "\n"))
        << result.out;
    for (const std::string_view option : command.options)
      EXPECT_NE(result.out.find("--" + std::string(option)), std::string::npos)
          << command.name << " " << option;
  }
}

}  // namespace
}  // namespace tilekittest

namespace tilekittest {
namespace {

// The library behind the program, called in-process: statuses and texts reach the streams given.
TEST(TilekitRun, ReportsThroughTheStreamsItIsGiven) {
  std::ostringstream out;
  std::ostringstream err;
  // info without files is a usage error: status 2, nothing on out, and one line on err naming the
  // command.
  EXPECT_EQ(tilekit::Run({"info"}, out, err), 2);
  EXPECT_EQ(out.str(), "");
  EXPECT_EQ(err.str(), "tilekit: info: expected one or more files (see tilekit info --help)\n");

  std::ostringstream helpOut;
  std::ostringstream helpErr;
  // Help succeeds with status 0 and writes only to the out stream.
  EXPECT_EQ(tilekit::Run({"merge", "--help"}, helpOut, helpErr), 0);
  EXPECT_TRUE(helpOut.str().starts_with("Usage: tilekit merge SET.til OTHER.til... -o OUT.til\n"));
  EXPECT_EQ(helpErr.str(), "");
}

}  // namespace
}  // namespace tilekittest
