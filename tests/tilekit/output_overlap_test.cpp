// No tilekit output may destroy an input or another output: a command whose outputs overlap
// its inputs or one another (by name, through a symbolic or hard link, through "..") is
// refused with one line before anything is written, and a path that cannot be examined (a loop
// of links, a name longer than the system takes) fails with one line instead of aborting.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "failing_disk.h"
#include "tilekit_test.h"
#include "tmx_fixtures.h"

namespace tilekittest {
namespace {

namespace fs = std::filesystem;
using Args = std::vector<std::string>;

const std::string kMapOnly = "MapSizeByte,MapCellsByte";
const std::string kLongName(300, 'x');
// Fits a name on its own (255 bytes), but its format file's name would not.
const std::string kLongestName = std::string(253, 'y') + ".t";

// A picture of 8 x 8 tiles, a set, a map that embeds its tiles, and a TMX map whose tileset
// lies in a .tsx beside it, with its picture.
void MakeInputs(const std::string& dir) {
  WriteBmp(dir + "/pic.bmp", MakeTiledPicture(8, 8, {{1, 2}, {2, 3}}));
  WriteBmp(dir + "/pal.bmp", MakeTiledPicture(8, 8, {{4}}));
  SaveTileSet(dir + "/set.til", TileFormatOf(8, 8), 3);
  SaveTileSet(dir + "/other.til", TileFormatOf(8, 8), 2, 5);
  tilecore::TileSet tiles;
  FillTileSet(tiles, TileFormatOf(8, 8), 4);
  SaveMap(dir + "/town.map", mapcore::MapFormat::Default(), 4, 3, tiles, 4);
  WriteRgbaPng(dir + "/sheet.png", 2, 2, std::vector<Rgba>(4, Rgba{255, 0, 0, 255}));
  const std::string tsx = TsxFile(ImageTilesetXml(0, "sheet", 2, 2, "sheet.png", 2, 2));
  const std::string tmx = MapXml(2, 1, 2, 2,
                                 " <tileset firstgid=\"1\" source=\"sheet.tsx\"/>\n" +
                                     LayerXml("Ground", 2, 1, CsvData({1, 1}, 2)));
  testsupport::WriteBytes(dir + "/sheet.tsx", Bytes(tsx.begin(), tsx.end()));
  testsupport::WriteBytes(dir + "/base.tmx", Bytes(tmx.begin(), tmx.end()));
}

void Link(const std::string& dir, const std::string& target, const std::string& name) {
  fs::create_symlink(target, dir + "/" + name);
}

struct OverlapCase {
  const char* name;
  Args args;
  std::function<void(const std::string& dir)> links;
};

const std::vector<OverlapCase>& OverlapCases() {
  static const std::vector<OverlapCase> cases = {
      // The map would replace the set it draws with, or the set's format file.
      {"PictureMapOverItsTileSet",
       {"picture-map", "pic.bmp", "--tile", "8x8", "--tiles", "set.til", "-o", "set.til",
        "--layout", kMapOnly},
       {}},
      {"PictureMapOverItsTileSetsFormatFile",
       {"picture-map", "pic.bmp", "--tile", "8x8", "--tiles", "set.til", "-o", "set.tfx",
        "--layout", kMapOnly},
       {}},
      {"PictureMapOverItsPicture",
       {"picture-map", "pic.bmp", "--tile", "8x8", "-o", "pic.bmp"},
       {}},
      {"PictureMapOverItsPalettePicture",
       {"picture-map", "pic.bmp", "--tile", "8x8", "--palette-from", "pal.bmp", "-o", "pal.bmp"},
       {}},
      // The map x8.tfx, and the tile set x8.til beside it with its format file x8.tfx.
      {"FromTmxOverTheFormatFileOfItsTileSet",
       {"from-tmx", "base.tmx", "-o", "x8.tfx", "--layout", kMapOnly},
       {}},
      {"FromTmxOverItsMap", {"from-tmx", "base.tmx", "-o", "base.tmx"}, {}},
      {"FromTmxOverTheTilesetItReads", {"from-tmx", "base.tmx", "-o", "sheet.tsx"}, {}},
      {"FromTmxOverTheTilesetPicture", {"from-tmx", "base.tmx", "-o", "sheet.png"}, {}},
      {"ImportOverItsPicture", {"import", "pic.bmp", "--tile", "8x8", "-o", "pic.bmp"}, {}},
      {"ImportOverItsPictureThroughAFolderLink",
       {"import", "pic.bmp", "--tile", "8x8", "-o", "here/pic.bmp"},
       [](const std::string& d) { Link(d, ".", "here"); }},
      {"ImportOverItsPictureThroughDotDot",
       {"import", "pic.bmp", "--tile", "8x8", "-o", "sub/../pic.bmp"},
       [](const std::string& d) { fs::create_directory(d + "/sub"); }},
      {"ImportOverAHardLinkOfItsPicture",
       {"import", "pic.bmp", "--tile", "8x8", "-o", "copy.til"},
       [](const std::string& d) { fs::create_hard_link(d + "/pic.bmp", d + "/copy.til"); }},
      // The link's own format file would be new, leaving set.til with the old set.tfx.
      {"ImportIntoASetThroughALinkOfAnotherName",
       {"import", "pic.bmp", "--into", "set.til", "-o", "alias.til"},
       [](const std::string& d) { Link(d, "set.til", "alias.til"); }},
      {"TilesBmpOverItsSet", {"tiles-bmp", "set.til", "set.til"}, {}},
      {"TilesBmpOverItsSetsFormatFile", {"tiles-bmp", "set.til", "set.tfx"}, {}},
      {"MapBmpOverItsMap", {"map-bmp", "town.map", "town.map"}, {}},
      {"MapBmpOverItsMapsFormatFile", {"map-bmp", "town.map", "town.mfx"}, {}},
      {"MapBmpOverTheTileSetThroughALink",
       {"map-bmp", "town.map", "pic.bmp", "--tiles", "set.til"},
       [](const std::string& d) {
         fs::remove(d + "/pic.bmp");
         Link(d, "set.til", "pic.bmp");
       }},
      {"MergeOverAMergedFile", {"merge", "set.til", "other.til", "-o", "other.til"}, {}},
      {"RelayoutOverItsSetsFormatFile",
       {"relayout", "set.til", "--layout", "SizeByte,CountWord,TileData", "-o", "set.tfx"},
       {}},
      // Two outputs that are one file through a link.
      {"ToTmxMapLinkedToItsPicture",
       {"to-tmx", "town.map", "-o", "z.tmx"},
       [](const std::string& d) { Link(d, "z.png", "z.tmx"); }},
      {"ToTmxTilesetLinkedToItsPicture",
       {"to-tmx", "town.map", "-o", "z.tmx"},
       [](const std::string& d) { Link(d, "z.png", "z.tsx"); }},
      {"ToTmxOverItsMapThroughALink",
       {"to-tmx", "town.map", "-o", "z.tmx"},
       [](const std::string& d) { Link(d, "town.map", "z.png"); }},
  };
  return cases;
}

// Shown by name only when a case fails.
void PrintTo(const OverlapCase& c, std::ostream* out) { *out << c.name; }

// Runs the command in a folder of inputs (and earlier outputs: every file there is earlier)
// and checks that it failed with `status` and one line holding `message`, and that nothing
// changed.
void ExpectFailsAndWritesNothing(const std::string& dir, const Args& args, int status,
                                 const std::string& message) {
  const testsupport::FolderRecord before = testsupport::RecordOf(dir);
  const ProcessResult result = RunTilekit(args, dir);
  EXPECT_EQ(result.status, status) << result.err;
  EXPECT_EQ(result.out, "");
  EXPECT_TRUE(result.err.starts_with("tilekit: ")) << result.err;
  EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
  EXPECT_NE(result.err.find(message), std::string::npos) << result.err;
  EXPECT_EQ(testsupport::DifferencesOf(before, testsupport::RecordOf(dir)), "");
}

class OutputOverlap : public TilekitTest, public ::testing::WithParamInterface<OverlapCase> {};

TEST_P(OutputOverlap, IsRefusedAndWritesNothing) {
  const OverlapCase& c = GetParam();
  const std::string dir = File("");
  MakeInputs(dir);
  if (c.links) c.links(dir);
  ExpectFailsAndWritesNothing(dir, c.args, 2, "");
}

INSTANTIATE_TEST_SUITE_P(Table, OutputOverlap, ::testing::ValuesIn(OverlapCases()),
                         [](const auto& info) { return std::string(info.param.name); });

struct UnexaminableCase {
  const char* name;
  Args args;
  std::function<void(const std::string& dir)> setup;
  std::string message;  // part of the error line
};

void PrintTo(const UnexaminableCase& c, std::ostream* out) { *out << c.name; }

void LoopedFormatFile(const std::string& d, const std::string& data, const std::string& format) {
  fs::copy_file(d + "/" + data, d + "/loop" + data.substr(data.rfind('.')));
  Link(d, "loop" + format, "loop" + format);
}

const std::vector<UnexaminableCase>& UnexaminableCases() {
  static const std::vector<UnexaminableCase> cases = {
      {"InfoOfASetWhoseFormatFileIsALoop",
       {"info", "loop.til"},
       [](const std::string& d) { LoopedFormatFile(d, "set.til", ".tfx"); },
       "loop.til: format file loop.tfx cannot be read (Too many levels of symbolic links)"},
      {"ImportToASetWhoseFormatFileIsALoop",
       {"import", "pic.bmp", "--tile", "8x8", "-o", "loop.til"},
       [](const std::string& d) { Link(d, "loop.tfx", "loop.tfx"); },
       "loop.tfx: cannot be written: Too many levels of symbolic links"},
      {"ImportIntoASetWhoseFormatFileIsALoop",
       {"import", "pic.bmp", "--into", "loop.til", "-o", "out.til"},
       [](const std::string& d) { LoopedFormatFile(d, "set.til", ".tfx"); },
       "loop.tfx: cannot be opened: Too many levels of symbolic links"},
      {"MapBmpOfAMapWhoseFormatFileIsALoop",
       {"map-bmp", "loop.map", "out.bmp"},
       [](const std::string& d) { LoopedFormatFile(d, "town.map", ".mfx"); },
       "loop.mfx: cannot be opened: Too many levels of symbolic links"},
      {"FromTmxToAMapWhoseFormatFileIsALoop",
       {"from-tmx", "base.tmx", "-o", "loop.map"},
       [](const std::string& d) { Link(d, "loop.mfx", "loop.mfx"); },
       "loop.mfx: cannot be written: Too many levels of symbolic links"},
      {"ImportToANameTooLong",
       {"import", "pic.bmp", "--tile", "8x8", "-o", kLongName + ".til"},
       {},
       ".til: cannot be written: File name too long"},
      {"PictureMapWithATileSetNameTooLong",
       {"picture-map", "pic.bmp", "--tile", "8x8", "--tiles", kLongName + ".til", "--layout",
        kMapOnly, "-o", "out.map"},
       {},
       ".til: cannot be written: File name too long"},
      {"MapBmpWithATileSetNameTooLong",
       {"map-bmp", "town.map", "out.bmp", "--tiles", kLongName + ".til"},
       {},
       ".til: cannot be opened: File name too long"},
      {"FromTmxToANameTooLong",
       {"from-tmx", "base.tmx", "-o", kLongName + ".map"},
       {},
       ".map: cannot be written: File name too long"},
      {"ImportToANameWhoseFormatFileNameIsTooLong",
       {"import", "pic.bmp", "--tile", "8x8", "-o", kLongestName},
       {},
       ".tfx: cannot be written: File name too long"},
      {"FromTmxToANameWhoseFormatFileNameIsTooLong",
       {"from-tmx", "base.tmx", "-o", kLongestName},
       {},
       ".mfx: cannot be written: File name too long"},
      // Such a format file cannot be there: the set is read as one without it.
      {"InfoOfASetWhoseFormatFileNameIsTooLong",
       {"info", kLongestName},
       [](const std::string& d) { fs::copy_file(d + "/set.til", d + "/" + kLongestName); },
       ".tfx cannot be read (File name too long); give the layout with --layout"},
  };
  return cases;
}

class UnexaminablePath : public TilekitTest,
                         public ::testing::WithParamInterface<UnexaminableCase> {};

TEST_P(UnexaminablePath, FailsWithOneLineAndWritesNothing) {
  const UnexaminableCase& c = GetParam();
  const std::string dir = File("");
  MakeInputs(dir);
  if (c.setup) c.setup(dir);
  ExpectFailsAndWritesNothing(dir, c.args, 1, c.message);
}

INSTANTIATE_TEST_SUITE_P(Table, UnexaminablePath, ::testing::ValuesIn(UnexaminableCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// A set extended in place replaces its own two files, which is no overlap.
TEST_F(TilekitTest, ASetIsExtendedInPlace) {
  MakeInputs(File(""));
  const std::vector<Args> runs = {
      {"import", "pic.bmp", "--into", "set.til", "-o", "set.til"},
      {"merge", "set.til", "other.til", "-o", "set.til"},
      {"picture-map", "pic.bmp", "--tiles", "set.til", "--layout", kMapOnly, "-o", "out.map"},
      {"relayout", "set.til", "--layout", "SizeWord,CountWord,TileData,AttrData,PaletteRgb", "-o",
       "set.til"},
  };
  for (const Args& args : runs) {
    const ProcessResult result = Run(args);
    EXPECT_EQ(result.status, 0) << args[0] << ": " << result.err;
  }
  const ProcessResult info = Run({"info", "--json", "set.til"});
  EXPECT_NE(info.out.find("\"layout\":[\"SizeWord\""), std::string::npos) << info.out;
}

// The format file goes beside its data file, named from the data file's own name; a name as
// long as the system takes is written as any other (its temporary file fits as well).
TEST_F(TilekitTest, FormatFileOfADotlessOrLongNameGoesBesideIt) {
  MakeInputs(File(""));
  fs::create_directories(File("sub"));
  fs::create_directories(File("sub.d"));
  const std::string longName = std::string(246, 'z') + ".til";
  for (const std::string& output :
       {std::string("sub/plain"), std::string("sub.d/plain"), longName}) {
    const ProcessResult result = Run({"import", "pic.bmp", "--tile", "8x8", "-o", output});
    EXPECT_EQ(result.status, 0) << result.err;
  }
  EXPECT_TRUE(Exists("sub/plain.tfx"));
  EXPECT_TRUE(Exists("sub.d/plain.tfx"));
  EXPECT_TRUE(Exists(std::string(246, 'z') + ".tfx"));
  EXPECT_FALSE(Exists(".tfx"));
  EXPECT_FALSE(Exists("sub.tfx"));
  EXPECT_EQ(std::distance(fs::directory_iterator(File("sub")), {}), 2);
  EXPECT_EQ(Run({"info", "sub.d/plain"}).status, 0);
}

}  // namespace
}  // namespace tilekittest
