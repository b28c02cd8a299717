// Files tilekit must not take as they seem: a tile file that ends before its layout does, a
// pipe named as an output, and a TMX file refused by its <map> start tag before the rest of it
// is read.

#include <filesystem>

#include "fifo.h"
#include "tilecore/tile_file.h"
#include "tilekit_test.h"

namespace tilekittest {
namespace {

class InputOutputKinds : public TilekitTest {
 protected:
  void WriteText(const std::string& name, const std::string& text) const {
    testsupport::WriteBytes(File(name), Bytes(text.begin(), text.end()));
  }
  // trunc.til: the first `keep` bytes of a set of 64 tiles of 8 x 8, with its format file.
  std::size_t MakeTruncated(std::size_t keep) const {
    tilecore::TileSet set;
    FillTileSet(set, TileFormatOf(8, 8, {0, 4, 6, 7, 9}), 64);
    EXPECT_TRUE(SaveTileFile(set, File("trunc.til")));
    Bytes bytes = Read("trunc.til");
    const std::size_t whole = bytes.size();
    if (keep < whole) bytes.resize(keep);
    testsupport::WriteBytes(File("trunc.til"), bytes);
    return whole;
  }
};

TEST_F(InputOutputKinds, ATruncatedTileFileIsRefusedSayingByHowMuchUnlessAllowed) {
  const std::size_t whole = MakeTruncated(2000);
  const std::string shortBy = "short by " + std::to_string(whole - 2000) + " bytes";
  const std::vector<std::vector<std::string>> commands = {
      {"info", "trunc.til"},
      {"relayout", "trunc.til", "-o", "out.til", "--layout", "SizeWord,CountWord,TileData"},
      {"tiles-bmp", "trunc.til", "out.bmp"},
  };
  for (std::vector<std::string> args : commands) {
    SCOPED_TRACE(args[0]);
    const ProcessResult refused = Run(args);
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.err.find("trunc.til: file too short: " + shortBy), std::string::npos)
        << refused.err;
    EXPECT_FALSE(Exists("out.til") || Exists("out.bmp"));
    args.push_back("--allow-short");
    const ProcessResult allowed = Run(args);
    EXPECT_EQ(allowed.status, 0) << allowed.err;
    for (const char* name : {"out.til", "out.tfx", "out.bmp"}) std::filesystem::remove(File(name));
  }
  MakeTruncated(100000);  // whole: nothing to say
  EXPECT_EQ(Run({"info", "trunc.til"}).status, 0);
}

TEST_F(InputOutputKinds, APipeAsAnOutputIsRefusedWithoutWaiting) {
  tilecore::TileSet set;
  FillTileSet(set, TileFormatOf(8, 8), 4);
  ASSERT_TRUE(SaveTileFile(set, File("s.til")));
  const testsupport::Fifo fifo(File("o.bmp"));
  const ProcessResult result = Run({"tiles-bmp", "s.til", "o.bmp"});
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.err,
            "tilekit: o.bmp: cannot be written: it is not a regular file (a pipe, socket or "
            "device)\n");
}

// The start tag settles it, whatever follows: here not even XML.
TEST_F(InputOutputKinds, ATmxMapIsRefusedByItsStartTagBeforeTheRestIsRead) {
  const std::string junk(100 * 1024, '<');
  WriteText("m.tmx",
            "<?xml version=\"1.0\"?>\n<!-- Tiled -->\n"
            "<map version=\"1.10\" orientation=\"isometric\" width=\"1\" height=\"1\" "
            "tilewidth=\"2\" tileheight=\"2\">" +
                junk);
  ProcessResult result = Run({"from-tmx", "m.tmx", "-o", "out.map"});
  EXPECT_EQ(result.status, 1);
  EXPECT_NE(result.err.find("the map is isometric"), std::string::npos) << result.err;

  WriteText("m.tmx", "<?xml version=\"1.0\"?>\n<!--" + std::string(100 * 1024, ' ') + "-->");
  result = Run({"from-tmx", "m.tmx", "-o", "out.map"});
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.err,
            "tilekit: m.tmx: not a TMX map: no start tag of an element in its first 64 KiB\n");
  EXPECT_FALSE(Exists("out.map"));
}

}  // namespace
}  // namespace tilekittest
