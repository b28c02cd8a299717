// Every way a tilekit command can fail: the exit status, the one English line on standard
// error, and a work folder left exactly as it was (earlier outputs included).

#include <filesystem>
#include <functional>
#include <map>

#include "golden_files.h"
#include "picture_files.h"
#include "tilekit_test.h"

namespace tilekittest {
namespace {

namespace fs = std::filesystem;
using Folder = std::map<std::string, Bytes>;

// Maps the full path of every regular file under dir, at any depth, to its bytes. Two snapshots
// are equal only when the same files hold the same bytes.
Folder Snapshot(const std::string& dir) {
  Folder files;
  for (const auto& entry : fs::recursive_directory_iterator(dir))
    if (entry.is_regular_file())
      files[entry.path().string()] = testsupport::ReadBytes(entry.path().string());
  return files;
}

// A case holds its test name, what to put in the work folder, the command line, the exit status
// and a substring the error line must contain.
struct ErrorCase {
  const char* name;
  std::function<void(const std::string& dir)> setup;
  std::vector<std::string> args;
  int status;
  std::string message;  // part of the error line
};

// Joins a file name onto the work folder that a setup function is given.
std::string In(const std::string& dir, const char* name) { return dir + "/" + name; }

// An 8x8 set of three tiles, saved together with its format file.
void TileSet8(const std::string& dir) { SaveTileSet(In(dir, "set.til"), TileFormatOf(8, 8), 3); }
// One row of two 8x8 tiles makes a 16x8 picture, as the PictureSmallerThanATile message states.
void Picture8(const std::string& dir) {
  WriteBmp(In(dir, "p.bmp"), MakeTiledPicture(8, 8, {{1, 2}}));
}
void SetAndPicture(const std::string& dir) {
  TileSet8(dir);
  Picture8(dir);
}
// The set without set.tfx, so a command cannot know its layout unless one is given.
void SetWithoutFormatFile(const std::string& dir) {
  TileSet8(dir);
  fs::remove(In(dir, "set.tfx"));
}
// Saves the set with the given layout items, for cases whose layout itself is refused.
void SetWithLayout(const std::string& dir, std::vector<std::uint8_t> items) {
  SaveTileSet(In(dir, "set.til"), TileFormatOf(8, 8, items), 3);
}
// Sets with two different tile sizes, 8x8 and 16x16, for the merge cases.
void TwoSizes(const std::string& dir) {
  TileSet8(dir);
  SaveTileSet(In(dir, "big.til"), TileFormatOf(16, 16), 2);
}
// A map saved with the given items and four 8x8 tiles; the items decide what the map file holds
// and in what order.
void MapOf(const std::string& dir, std::vector<std::uint8_t> items) {
  tilecore::TileSet tiles;
  FillTileSet(tiles, TileFormatOf(8, 8), 4);
  mapcore::MapFormat format;
  format.SetItems(items.data(), static_cast<int>(items.size()));
  SaveMap(In(dir, "town.map"), format, 4, 3, tiles, 4);
}
// Writes raw bytes for any file a case builds by hand, not only for pictures.
void PictureBytes(const std::string& dir, const char* name, const Bytes& bytes) {
  testsupport::WriteBytes(In(dir, name), bytes);
}

// Shown by name only when a case fails.
void PrintTo(const ErrorCase& c, std::ostream* out) { *out << c.name; }

class ErrorPaths : public TilekitTest, public ::testing::WithParamInterface<ErrorCase> {};

// Each case builds its inputs and gets decoy outputs. It must then fail with empty standard output
// and exactly one line on standard error, which starts with the program's name and holds the
// expected text. The folder must be left unchanged.
TEST_P(ErrorPaths, FailWithOneLineAndChangeNothing) {
  const ErrorCase& c = GetParam();
  // File("") names the work folder itself, which the setup functions and Snapshot both take.
  const std::string dir = File("");
  c.setup(dir);
  // Outputs of an earlier run, which a failing command must leave as they are.
  testsupport::WriteBytes(File("out.til"), {1, 2, 3});
  testsupport::WriteBytes(File("out.tfx"), {4, 5});
  testsupport::WriteBytes(File("out.bmp"), {6});
  // The snapshot is taken after the decoys exist, so a command that rewrote, cut short or deleted
  // any of them would change it.
  const Folder before = Snapshot(dir);

  const ProcessResult result = Run(c.args);
  EXPECT_EQ(result.status, c.status);
  EXPECT_EQ(result.out, "");
  EXPECT_TRUE(result.err.starts_with("tilekit: ")) << result.err;
  // Exactly one newline means a single line ended by its newline; a second line, even a warning,
  // fails the case.
  EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
  EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
  // The whole folder, inputs included, must be byte for byte as it was before the run.
  EXPECT_EQ(Snapshot(dir), before);
}

// 1024 zero bytes are the 256 four-byte palette entries that the 4-bit BMP is built with.
const Bytes kQuads(1024, 0);

// Each case's name becomes its test's name. Messages are matched as substrings, so some cases give
// only a stable head or the part that matters. Among the usage cases, HeaderTooLong gives 252
// ASCII bytes and two Hangul syllables, which the Korean code page stores in two bytes each. That
// is 256 bytes in all, the count its message names.
INSTANTIATE_TEST_SUITE_P(
    Commands, ErrorPaths,
    ::testing::Values(
        // Data errors: status 1, naming the file.
        ErrorCase{"MissingFormatFile",
                  SetWithoutFormatFile,
                  {"tiles-bmp", "set.til", "out.bmp"},
                  1,
                  "set.til: format file set.tfx is missing; give the layout with --layout"},
        ErrorCase{"ShortFormatFile",
                  [](const std::string& d) {
                    // set.til itself is whole; only its format file is replaced.
                    TileSet8(d);
                    // Two bytes are too few to be read as a format file, so the refusal asks for
                    // the layout instead.
                    testsupport::WriteBytes(In(d, "set.tfx"), {0, 0});
                  },
                  {"info", "set.til"},
                  1,
                  "set.til: format file set.tfx cannot be read; give the layout"},
        ErrorCase{"MissingFormatFileOfRelayoutInput",
                  SetWithoutFormatFile,
                  {"relayout", "set.til", "--layout", "SizeByte", "-o", "out.til"},
                  1,
                  "give the layout with --in-layout"},
        ErrorCase{"CountAfterTileData",
                  [](const std::string& d) {
                    // The layout puts tile data before any tile count, and the refusal names
                    // set.til and the layout.
                    SetWithLayout(d, {0, 6, 4});
                  },
                  {"tiles-bmp", "set.til", "out.bmp"},
                  1,
                  "set.til: layout refused: no tile count is known where the tile data begins"},
        // The layout reads its size and count in time, but the file ends before them.
        ErrorCase{"FileEndsBeforeTileCount",
                  [](const std::string& d) {
                    // A two-byte tile file that, read with its hand-built format file, runs out
                    // before the tile count.
                    PictureBytes(d, "set.til", {8, 8});
                    PictureBytes(d, "set.tfx", {0, 0, 3, 0, 4, 6});
                  },
                  {"info", "set.til"},
                  1,
                  "set.til: file too short: it ends before its tile count"},
        ErrorCase{"FileEndsBeforeTileSize",
                  [](const std::string& d) {
                    // A single byte runs out before the tile size is read.
                    PictureBytes(d, "set.til", {8});
                    PictureBytes(d, "set.tfx", {0, 0, 3, 1, 3, 6});
                  },
                  {"info", "set.til"},
                  1,
                  "set.til: file too short: it ends before its tile size"},
        ErrorCase{"MapFileEndsBeforeItsSize",
                  [](const std::string& d) {
                    // A one-byte map with a hand-built map format file, which ends before the map
                    // size.
                    PictureBytes(d, "town.map", {4});
                    PictureBytes(d, "town.mfx", {0, 2, 1, 4, 0, 0, 0});
                  },
                  {"info", "town.map"},
                  1,
                  "town.map: file too short: it ends before its map size"},
        // Tiles of 65535 x 65535 pixels: the map says what its tile file alone would say.
        ErrorCase{
            "EmbeddedTilesTooLargeToHold",
            [](const std::string& d) {
              PictureBytes(d, "town.map", {1, 1, 0xFF, 0xFF, 0xFF, 0xFF, 1});
              PictureBytes(d, "town.mfx", {0, 2, 0, 3, 0, 0, 3, 1, 3, 6});
            },
            {"info", "town.map"},
            1,
            "town.map: cannot be read: the tile size of its tile file cannot be held in memory"},
        ErrorCase{"NoSizeItem",
                  [](const std::string& d) {
                    // A layout with no size item; merge refuses it and names the set.
                    SetWithLayout(d, {4, 6});
                  },
                  {"merge", "set.til", "set.til", "-o", "out.til"},
                  1,
                  "set.til: layout refused: no size is known"},
        ErrorCase{"MergedTileSizeDiffers",
                  TwoSizes,
                  {"merge", "set.til", "big.til", "-o", "out.til"},
                  1,
                  "big.til: its tile size differs from the set's tile size (8x8)"},
        ErrorCase{"MergedFileWithoutFormatFile",
                  [](const std::string& d) {
                    // Both sets exist, but big.tfx is removed, so the refusal names the second
                    // input's format file.
                    TwoSizes(d);
                    fs::remove(In(d, "big.tfx"));
                  },
                  {"merge", "set.til", "big.til", "-o", "out.til"},
                  1,
                  "format file big.tfx is missing"},
        ErrorCase{"FourBitBmp",
                  [](const std::string& d) {
                    testsupport::BmpSpec spec;
                    // The picture is built at 4 bits per pixel and is refused. The line lists the
                    // kinds that are read.
                    spec.bitsPerPixel = 4;
                    PictureBytes(d, "p.bmp", testsupport::MakeBmp(spec, Bytes(8, 1), kQuads));
                  },
                  {"import", "p.bmp", "--tile", "2x2", "-o", "out.til"},
                  1,
                  "p.bmp: not a readable 256-colour BMP picture (8 bits per pixel, uncompressed or "
                  "RLE8; or 4 bits per pixel, RLE4)"},
        ErrorCase{"OddWidthPcx",
                  [](const std::string& d) {
                    testsupport::PcxSpec spec;
                    // A width of 5 with 6 bytes per line is refused as an unreadable PCX.
                    spec.width = 5;
                    spec.bytesPerLine = 6;
                    PictureBytes(d, "p.pcx",
                                 testsupport::MakePcx(spec, Bytes(12, 1), Bytes(768, 0)));
                  },
                  {"import", "p.pcx", "--tile", "1x1", "-o", "out.til"},
                  1,
                  "p.pcx: not a readable 256-colour PCX picture"},
        ErrorCase{
            "BadPaletteSource",
            [](const std::string& d) {
              Picture8(d);
              // The picture itself is readable. Only the three-byte palette source is refused, and
              // the line names pal.pcx.
              PictureBytes(d, "pal.pcx", Bytes{1, 2, 3});
            },
            {"import", "p.bmp", "--tile", "8x8", "--palette-from", "pal.pcx", "-o", "out.til"},
            1,
            "pal.pcx: not a readable 256-colour PCX picture"},
        ErrorCase{
            "PictureTypeUnknown",
            [](const std::string& d) {
              // Neither the .gif ending nor the leading bytes match a type that is read.
              PictureBytes(d, "p.gif", Bytes{'G', 'I', 'F', '8', '9', 'a', 1, 0});
            },
            {"import", "p.gif", "--tile", "8x8", "-o", "out.til"},
            1,
            "p.gif: the name ends in neither pcx, bmp nor png, and the file does not start as one"},
        ErrorCase{"TruecolourPng",
                  [](const std::string& d) {
                    // A truecolour PNG is refused with advice to quantise it to 256 colours.
                    PictureBytes(d, "p.png", testsupport::GoldenBytes("pictures/im_rgb.png"));
                  },
                  {"import", "p.png", "--tile", "2x2", "-o", "out.til"},
                  1,
                  "p.png: not palette-based: quantise it to 256 colours first"},
        ErrorCase{"DamagedPng",
                  [](const std::string& d) {
                    // The matched text stops where the detail begins, so the case holds whatever
                    // damage the reader reports.
                    PictureBytes(d, "p.png", testsupport::GoldenBytes("pictures/im_bad_crc.png"));
                  },
                  {"picture-map", "p.png", "--tile", "2x2", "-o", "out.map"},
                  1,
                  "p.png: not a readable indexed PNG picture (damaged or cut short: "},
        // Refused by its header with the line from-tmx gives, before any memory is taken.
        ErrorCase{"PictureAboveTheCap",
                  [](const std::string& d) {
                    // 100000 x 100000 is 10^10 pixels, far above 2^28 = 268435456. Only the header
                    // exists, so the picture is refused by its size alone.
                    PictureBytes(d, "p.png", PngHeaderOnly(100000, 100000, 3));
                  },
                  {"picture-map", "p.png", "--tile", "8x8", "-o", "out.map"},
                  1,
                  "p.png: the picture is larger than 2^28 pixels (16384 x 16384), more than "
                  "tilekit reads"},
        // An ancillary chunk's checksum counts as much as a critical one's.
        ErrorCase{
            "PngWithADamagedTextChunk",
            [](const std::string& d) {
              // A readable PNG is written first, and p.png is made as a copy of it with its tEXt
              // chunk damaged.
              WritePng(In(d, "ok.png"), MakeTiledPicture(2, 2, {{1, 2}}));
              PictureBytes(d, "p.png",
                           WithDamagedTextChunk(testsupport::ReadBytes(In(d, "ok.png"))));
              // ok.png only served as a source and is removed, leaving p.png as the folder's one
              // picture.
              fs::remove(In(d, "ok.png"));
            },
            {"picture-map", "p.png", "--tile", "2x2", "-o", "out.map"},
            1,
            "p.png: not a readable indexed PNG picture (damaged or cut short: tEXt: CRC error)"},
        ErrorCase{
            "PictureMapLayoutWithoutTileFile",
            Picture8,
            {"picture-map", "p.bmp", "--tile", "8x8", "--layout", "MapSizeByte,MapCellsByte", "-o",
             "out.map"},
            2,
            "picture-map: the map layout does not embed the tile set (MapTileFile); name the set"},
        ErrorCase{"PictureMapTileItemsAsMapLayout",
                  Picture8,
                  {"picture-map", "p.bmp", "--tile", "8x8", "--layout", "SizeByte,TileData", "-o",
                   "out.map"},
                  2,
                  "picture-map: --layout takes map items"},
        ErrorCase{"PictureMapWithoutTileSize",
                  Picture8,
                  {"picture-map", "p.bmp", "-o", "out.map"},
                  2,
                  "picture-map: --tile is required"},
        ErrorCase{"PictureMapSmallerThanATile",
                  Picture8,
                  {"picture-map", "p.bmp", "--tile", "32x32", "-o", "out.map"},
                  1,
                  "p.bmp: the picture 16x8 holds no whole 32x32 tile"},
        ErrorCase{"PictureSmallerThanATile",
                  Picture8,
                  {"import", "p.bmp", "--tile", "32x32", "-o", "out.til"},
                  1,
                  "out.til: not written: the tile set is empty"},
        ErrorCase{"IntoSetOfAnotherTileSize",
                  SetAndPicture,
                  {"import", "p.bmp", "--into", "set.til", "--tile", "16x16", "-o", "out.til"},
                  1,
                  "set.til: its tiles are 8x8, not 16x16"},
        ErrorCase{"MissingInput",
                  TileSet8,
                  {"import", "none.bmp", "--tile", "8x8", "-o", "out.til"},
                  1,
                  "none.bmp: cannot be opened: No such file or directory"},
        ErrorCase{"MissingOutputFolder",
                  Picture8,
                  {"import", "p.bmp", "--tile", "8x8", "-o", "no/such/out.til"},
                  1,
                  "no/such/out.til: cannot be written"},
        ErrorCase{"MapWithoutTileFile",
                  [](const std::string& d) {
                    // With items {0, 4} the map embeds no tile file, and map-bmp is run without
                    // --tiles.
                    MapOf(d, {0, 4});
                  },
                  {"map-bmp", "town.map", "out.bmp"},
                  1,
                  "town.map: the map embeds no tile file; name its tile set with --tiles"},
        ErrorCase{
            "MapWithoutFormatFile",
            [](const std::string& d) {
              // Items {0, 4, 3}, with town.mfx removed, so the map's layout cannot be known.
              MapOf(d, {0, 4, 3});
              fs::remove(In(d, "town.mfx"));
            },
            {"map-bmp", "town.map", "out.bmp"},
            1,
            "town.map: format file town.mfx is missing; give the layout with --layout (map items)"},
        ErrorCase{"MapCellsBeforeSize",
                  [](const std::string& d) {
                    // These items put the cells before the map size, and the layout is refused for
                    // that.
                    MapOf(d, {4, 0, 3});
                  },
                  {"map-bmp", "town.map", "out.bmp"},
                  1,
                  "town.map: layout refused: no size is known"},
        // Usage errors: status 2.
        ErrorCase{
            "UnknownCommand", TileSet8, {"convert", "set.til"}, 2, "unknown command \"convert\""},
        ErrorCase{"NoCommand", TileSet8, {}, 2, "no command given"},
        ErrorCase{"UnknownOption",
                  TileSet8,
                  {"info", "set.til", "--verbose"},
                  2,
                  "info: The following argument was not expected: --verbose"},
        ErrorCase{"OptionOfAnotherCommand",
                  TileSet8,
                  {"info", "set.til", "--into", "x.til"},
                  2,
                  "info: The following argument was not expected: --into"},
        ErrorCase{"MissingValue",
                  Picture8,
                  {"import", "p.bmp", "-o", "out.til", "--tile"},
                  2,
                  "--tile: 1 required WxH missing"},
        ErrorCase{
            "NoOutput", Picture8, {"import", "p.bmp", "--tile", "8x8"}, 2, "--output is required"},
        ErrorCase{
            "NoTileSize", Picture8, {"import", "p.bmp", "-o", "out.til"}, 2, "--tile is required"},
        ErrorCase{"BadTileSize",
                  Picture8,
                  {"import", "p.bmp", "--tile", "8", "-o", "out.til"},
                  2,
                  "--tile 8: expected WxH"},
        ErrorCase{"ZeroTileSize",
                  Picture8,
                  {"import", "p.bmp", "--tile", "0x8", "-o", "out.til"},
                  2,
                  "--tile 0x8"},
        ErrorCase{"BadAttrBytes",
                  Picture8,
                  {"import", "p.bmp", "--tile", "8x8", "--attr-bytes", "3", "-o", "out.til"},
                  2,
                  "--attr-bytes 3: expected 1, 2 or 4"},
        ErrorCase{
            "UnknownItem",
            Picture8,
            {"import", "p.bmp", "--tile", "8x8", "--layout", "SizeByte,Pixels", "-o", "out.til"},
            2,
            "--layout: unknown item \"Pixels\""},
        ErrorCase{"MapItemsInATileLayout",
                  TileSet8,
                  {"relayout", "set.til", "--layout", "MapSizeByte", "-o", "out.til"},
                  2,
                  "--layout: expects tile items"},
        ErrorCase{"MixedItems",
                  TileSet8,
                  {"info", "set.til", "--layout", "SizeByte,MapCellsByte"},
                  2,
                  "--layout: tile items and map items are mixed"},
        ErrorCase{
            "HeaderOutsideTheCodePage",
            Picture8,
            {"import", "p.bmp", "--tile", "8x8", "--header", "\xF0\x9F\x98\x80", "-o", "out.til"},
            2,
            "--header: the text is not UTF-8 or holds a character the Korean code page"},
        ErrorCase{"HeaderTooLong",
                  Picture8,
                  {"import", "p.bmp", "--tile", "8x8", "--header", std::string(252, 'x') + "타일",
                   "-o", "out.til"},
                  2,
                  "--header: the header takes 256 bytes"},
        ErrorCase{"HeaderLengthTooLarge",
                  SetWithoutFormatFile,
                  {"info", "set.til", "--header-length", "256"},
                  2,
                  "--header-length 256"},
        ErrorCase{"OutputNamedLikeItsFormatFile",
                  Picture8,
                  {"import", "p.bmp", "--tile", "8x8", "-o", "out.tfx"},
                  2,
                  "out.tfx: a tile file cannot be named like its own format file"},
        ErrorCase{"LayoutWithInto",
                  SetAndPicture,
                  {"import", "p.bmp", "--into", "set.til", "--layout", "SizeByte", "-o", "out.til"},
                  2,
                  "--layout applies to a new set"},
        ErrorCase{"RelayoutWithoutLayout",
                  TileSet8,
                  {"relayout", "set.til", "-o", "out.til"},
                  2,
                  "--layout is required"},
        ErrorCase{"HeaderAndNoHeader",
                  TileSet8,
                  {"relayout", "set.til", "--layout", "SizeByte", "--header", "a", "--no-header",
                   "-o", "out.til"},
                  2,
                  "--header and --no-header exclude each other"},
        ErrorCase{"TooFewArguments",
                  TileSet8,
                  {"merge", "set.til", "-o", "out.til"},
                  2,
                  "merge: expected a tile set and one or more tile files"},
        ErrorCase{"TooManyArguments",
                  TileSet8,
                  {"tiles-bmp", "set.til", "a.bmp", "b.bmp"},
                  2,
                  "tiles-bmp: expected a tile set and the bitmap"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tilekittest
