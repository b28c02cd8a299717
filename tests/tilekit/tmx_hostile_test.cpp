// from-tmx on hostile input: files that are no regular files, files far larger than a TMX map or
// TSX tileset is, and maps that need more memory than the process may have. Each is one line,
// exit status 1 and nothing written, and none of them makes tilekit wait.

#include <sys/resource.h>
#include <zlib.h>

#include <filesystem>

#include "fifo.h"
#include "tilekit_test.h"
#include "tmx_fixtures.h"

namespace tilekittest {
namespace {

class FromTmxHostile : public TilekitTest {
 protected:
  void WriteText(const std::string& name, const std::string& text) const {
    testsupport::WriteBytes(File(name), Bytes(text.begin(), text.end()));
  }
  // m.tmx: a 1 x 1 map of 2 x 2 cells over the tileset part `tileset`.
  void WriteMap(const std::string& tileset) const {
    WriteText("m.tmx", MapXml(1, 1, 2, 2, tileset + LayerXml("Ground", 1, 1, CsvData({1}, 1))));
  }
  void ExpectRefused(const ProcessResult& result, const std::string& line) const {
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "tilekit: " + line + "\n");
    EXPECT_FALSE(Exists("out.map"));
    EXPECT_FALSE(Exists("out.mfx"));
  }
  // A file of `bytes` that takes no room on the disk.
  void WriteSparse(const std::string& name, std::uintmax_t bytes) const {
    WriteText(name, "<");
    std::filesystem::resize_file(File(name), bytes);
  }
};

constexpr const char* kFromTmx[] = {"from-tmx", "m.tmx", "-o", "out.map"};
std::vector<std::string> FromTmxArgs() { return {std::begin(kFromTmx), std::end(kFromTmx)}; }

// A FIFO would block the open until a writer came; it is refused instead.
TEST_F(FromTmxHostile, ATilesetFileOrPictureThatIsAFifoIsRefusedWithoutWaiting) {
  const testsupport::Fifo tsx(File("t.tsx"));
  const testsupport::Fifo png(File("p.png"));
  const struct {
    std::string tileset;
    std::string line;
  } cases[] = {
      {" <tileset firstgid=\"1\" source=\"t.tsx\"/>\n",
       "t.tsx: the map's tileset file cannot be read: it is not a regular file (a pipe, socket or "
       "device)"},
      {ImageTilesetXml(1, "p", 2, 2, "p.png", 2, 2),
       "p.png: the tileset picture cannot be read: it is not a regular file (a pipe, socket or "
       "device)"},
  };
  for (const auto& c : cases) {
    WriteMap(c.tileset);
    ExpectRefused(Run(FromTmxArgs()), c.line);
  }
}

TEST_F(FromTmxHostile, AMapThatIsAFifoIsRefusedWithoutWaiting) {
  const testsupport::Fifo map(File("m.tmx"));
  ExpectRefused(Run(FromTmxArgs()),
                "m.tmx: cannot be read: it is not a regular file (a pipe, socket or device)");
}

// Told by the size alone: nothing of the file is read (these are sparse, and read whole they
// would take gigabytes).
TEST_F(FromTmxHostile, FilesLargerThanATmxMapOrTsxTilesetMayBeAreRefusedUnread) {
  WriteSparse("t.tsx", (std::uintmax_t{256} << 20) + 1);
  WriteMap(" <tileset firstgid=\"1\" source=\"t.tsx\"/>\n");
  ExpectRefused(Run(FromTmxArgs()),
                "t.tsx: the map's tileset file is larger than 256 MB, more than tilekit reads in a "
                "TSX tileset");
  WriteSparse("m.tmx", (std::uintmax_t{1} << 30) + 1);
  ExpectRefused(
      Run(FromTmxArgs()),
      "m.tmx: is larger than 1024 MB, more than tilekit reads in a TMX map (save its tile "
      "layers compressed with zlib in Tiled)");
}

// A base64 zlib stream of `cells` global ids 1, made a piece at a time.
std::string OnesLayerData(std::size_t cells) {
  Bytes piece;
  for (std::size_t i = 0; i < 4096; ++i) piece.insert(piece.end(), {1, 0, 0, 0});
  z_stream stream{};
  deflateInit(&stream, 1);
  Bytes packed(64 << 10);
  Bytes all;
  for (std::size_t done = 0; done < cells; done += 4096) {
    stream.next_in = piece.data();
    stream.avail_in = static_cast<uInt>(piece.size());
    const int flush = done + 4096 >= cells ? Z_FINISH : Z_NO_FLUSH;
    do {
      stream.next_out = packed.data();
      stream.avail_out = static_cast<uInt>(packed.size());
      deflate(&stream, flush);
      all.insert(all.end(), packed.begin(), packed.end() - stream.avail_out);
    } while (stream.avail_out == 0);
  }
  deflateEnd(&stream);
  return "<data encoding=\"base64\" compression=\"zlib\">" + Base64(all) + "</data>";
}

// An allocation that fails ends the command with one line, not an abort, and writes nothing.
TEST_F(FromTmxHostile, RunningOutOfMemoryIsOneLine) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "AddressSanitizer ends the process on a failed allocation instead of throwing";
#endif
  constexpr int kSide = 8192;  // a layer's ids take 256 MB, the map's cells 128 MB
  const std::string data = OnesLayerData(std::size_t{kSide} * kSide);
  WriteRgbaPng(File("sheet.png"), 2, 2,
               {{9, 9, 9, 255}, {9, 9, 9, 255}, {9, 9, 9, 255}, {9, 9, 9, 255}});
  std::string layers;
  for (const char* name : {"a", "b", "c"}) layers += LayerXml(name, kSide, kSide, data);
  WriteText("m.tmx", MapXml(kSide, kSide, 2, 2,
                            ImageTilesetXml(1, "sheet", 2, 2, "sheet.png", 2, 2) + layers));
  const ProcessResult result = RunTilekit({"from-tmx", "m.tmx", "-o", "out.map", "--flatten",
                                           "--layout", "MapSizeWord,MapCellsWord,MapTileFile"},
                                          WorkFolder(), [] {
                                            const rlimit limit{300 << 20, 300 << 20};
                                            setrlimit(RLIMIT_AS, &limit);
                                          });
  ExpectRefused(
      result,
      "from-tmx: out of memory: the input needs more than the system gives; nothing was written");
}

}  // namespace
}  // namespace tilekittest
