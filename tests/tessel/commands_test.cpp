// The document's commands on the whole set: picture and palette import, merge, bitmap export.
#include <filesystem>

#include "appframe/status_bar.h"
#include "golden_files.h"
#include "picture_files.h"
#include "tessel_fixture.h"
#include "tilecore/picture.h"
#include "tilecore/picture_png.h"

namespace tessel::test {
namespace {

using testsupport::Bytes;
using testsupport::ReadBytes;
using testsupport::WriteBytes;

// Appends `value` as `bytes` little-endian bytes, low byte first: Put(out, 1078, 4) adds 0x36,
// 0x04, 0, 0, which is how the BMP header fields below are laid out.
void Put(Bytes& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// 16 x 8 pixels: the left 8 x 8 block all 7, the right one all 9.
Bytes TwoTilePixels() {
  // Row-major, 16 bytes per row for 8 rows, 128 bytes in all, so pixel (x, y) sits at y * 16 + x.
  Bytes pixels;
  for (int y = 0; y < 8; ++y) {
    pixels.insert(pixels.end(), 8, 7);
    pixels.insert(pixels.end(), 8, 9);
  }
  return pixels;
}

// 256 colour-table entries of four bytes each, 1024 bytes: the first three bytes of entry i are
// all i, the fourth is 0, so the order of blue, green and red cannot matter here.
Bytes GreyQuads() {
  Bytes quads;
  for (int i = 0; i < 256; ++i)
    quads.insert(quads.end(), {std::uint8_t(i), std::uint8_t(i), std::uint8_t(i), 0});
  return quads;
}

class CommandsTest : public TesselTest {
 protected:
  // An open 8 x 8 document with tiles filled 1 and 2, not modified.
  void StartWithTwoTiles() {
    // Start opens the listed files; the pair holds two tiles filled 1 and 2, both with attribute
    // 0.
    ASSERT_TRUE(Start({Q(WriteTilePair(dir, "a", 8, 8, {1, 2}, {0, 0}))}));
    ASSERT_NE(ActiveDoc(), nullptr);
  }
  // Dereferences ActiveDoc() unchecked, so it may be called only while a document is open.
  const tilecore::TileSet& Set() { return ActiveDoc()->TileSet(); }
  // Queues a press of the button carrying this label on the next question and records that
  // question in `seen`.
  void PlanAsIs() { runner.Plan(uitest::AnswerButton(Utf8("그대로 가져오기"), seen)); }
};

// The set's palette is its own (its file stores one): a picture in other colours is imported as
// is, after the question, and the palette stays.
TEST_F(CommandsTest, PictureImportAddsTheTilesAndKeepsThePalette) {
  StartWithTwoTiles();
  const std::string bmp = dir.File("PIC.BMP");
  // A grey palette differs from the set's own, which is what brings up the question PlanAsIs
  // answers.
  WriteBytes(bmp, testsupport::MakeBmp({.width = 16, .height = 8}, TwoTilePixels(), GreyQuads()));
  // Copied before the import so the import can be shown to leave the palette unchanged.
  const auto palette = Set().bmi.colors;
  auto dialog = std::make_shared<uitest::SeenFileDialog>();
  // The plans run in the order the windows appear: file dialog, then the grid dialog, then the
  // palette question.
  runner.Plan(uitest::PickFile(Q(bmp), dialog));
  PlanPictureGrid();
  PlanAsIs();
  Run(kAddPicture);
  EXPECT_EQ(dialog->nameFilters,
            (QStringList{
                Utf8("모든 그림 (*.bmp *.pcx *.png)"), QStringLiteral("256 PCX files (*.pcx)"),
                QStringLiteral("256 BMP files (*.bmp)"), QStringLiteral("256 PNG files (*.png)")}));
  // Two tiles already there plus the picture's two 8 x 8 blocks; tile 2 is the left block (all 7)
  // and tile 3 the right one (all 9).
  ASSERT_EQ(ActiveDoc()->GetTileCount(), 4);
  EXPECT_EQ(Set().tiles.GetPixels(2)[0], 7);
  EXPECT_EQ(Set().tiles.GetPixels(3)[63], 9);
  EXPECT_EQ(Set().bmi.colors, palette);
  EXPECT_TRUE(ActiveDoc()->IsModified());
  // The same picture again adds nothing, and still counts as a change.
  ActiveDoc()->SetModifiedFlag(false);
  PlanPicture(bmp);
  PlanAsIs();
  Run(kAddPicture);
  EXPECT_EQ(ActiveDoc()->GetTileCount(), 4);
  EXPECT_TRUE(ActiveDoc()->IsModified());
}

// What ImageMagick writes today: an indexed PNG and a run-length BMP, each 16 x 16 with 256
// colours, so four new 8 x 8 tiles; the palette import takes the picture's colours.
class TodaysPictures : public CommandsTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(TodaysPictures, PictureAndPaletteImportTakeThem) {
  StartWithTwoTiles();
  const std::string name = GetParam();
  // The copy keeps the golden file's last three letters as its extension: im_interlaced.png
  // becomes IMPORTED.png.
  const std::string path = dir.File("IMPORTED." + name.substr(name.size() - 3));
  std::filesystem::copy_file(testsupport::GoldenPath("pictures/" + name), path);
  tilecore::Picture picture;
  // The picture is read by the library itself, giving the pixels and palette the document should
  // end up holding.
  ASSERT_TRUE(name.ends_with(".png") ? tilecore::ReadPng(path, picture) == tilecore::PngRead::Read
                                     : tilecore::ReadBmp(path, picture));
  PlanPicture(path);
  PlanAsIs();
  Run(kAddPicture);
  // 16 x 16 pixels make four 8 x 8 tiles, appended after the two already there.
  ASSERT_EQ(ActiveDoc()->GetTileCount(), 6);
  // Tile 3, the second new tile, must equal the picture's top-right block: for x = 0, y = 1 the
  // picture index is 1 * 16 + 8 + 0 = 24.
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x)
      ASSERT_EQ(Set().tiles.GetPixels(3)[y * 8 + x], picture.pixels[y * 16 + 8 + x])
          << x << "," << y;
  EXPECT_TRUE(ActiveDoc()->IsModified());

  PlanPick(path);
  Run(kLoadPalette);
  // Three bytes per entry, so entry 200 is bytes 600 to 602 in red, green, blue order; shifting
  // left by two gives the quad's scale, e.g. 63 becomes 252.
  const std::uint8_t* rgb6 = picture.palette.data();
  EXPECT_EQ(Set().bmi.colors[200], (tilecore::RgbQuad{.blue = std::uint8_t(rgb6[602] << 2),
                                                      .green = std::uint8_t(rgb6[601] << 2),
                                                      .red = std::uint8_t(rgb6[600] << 2)}));
  // The one message is the palette question from the picture import; loading the palette adds
  // none.
  ASSERT_EQ(seen->size(), 1u);
  EXPECT_EQ(seen->front().text.section('\n', 0, 0), Utf8("그림의 팔레트가 타일 세트와 다릅니다."));
}

// The third argument names the two instances Png and Rle8Bmp by their index.
INSTANTIATE_TEST_SUITE_P(ImageMagick, TodaysPictures,
                         ::testing::Values("im_interlaced.png", "im_rle8_v5_256.bmp"),
                         [](const auto& info) { return info.index == 0 ? "Png" : "Rle8Bmp"; });

// One case: the command to run, the file name the junk bytes are written under, and the message
// expected for it.
struct FailedImport {
  int command;
  const char* file;
  const char* message;
};

class FailedImports : public CommandsTest, public ::testing::WithParamInterface<FailedImport> {};

TEST_P(FailedImports, ABadPictureIsNamedAndChangesNothing) {
  StartWithTwoTiles();
  const std::string path = dir.File(GetParam().file);
  // Nine bytes that form no picture under any of the three extensions.
  WriteBytes(path, {'n', 'o', 't', ' ', 'a', ' ', 'p', 'i', 'c'});
  const auto palette = Set().bmi.colors;
  PlanPick(path);
  // The grid step is planned only for the picture import; the palette command goes from the file
  // dialog straight to the error box.
  if (GetParam().command == kAddPicture) PlanPictureGrid();
  // Closes the error box.
  PlanAnswer(QMessageBox::Ok);
  Run(GetParam().command);
  ASSERT_EQ(seen->size(), 1u);
  EXPECT_EQ(seen->front().text, Utf8(GetParam().message));
  EXPECT_EQ(seen->front().caption, Utf8(kAppTitle));
  EXPECT_EQ(ActiveDoc()->GetTileCount(), 2);
  EXPECT_EQ(Set().bmi.colors, palette);
  EXPECT_FALSE(ActiveDoc()->IsModified());
}

// A .png name brings the BMP wording: the picture import gives its bitmap message and the palette
// import the BMP one.
INSTANTIATE_TEST_SUITE_P(
    Files, FailedImports,
    ::testing::Values(FailedImport{kAddPicture, "bad.bmp", "256컬러 비트맵만을 지원합니다."},
                      FailedImport{kAddPicture, "bad.pcx", "256컬러 PCX만을 지원합니다."},
                      FailedImport{kLoadPalette, "bad.bmp", "256컬러 BMP만을 지원합니다."},
                      FailedImport{kLoadPalette, "bad.pcx", "256컬러 PCX만을 지원합니다."},
                      FailedImport{kAddPicture, "bad.png", "256컬러 비트맵만을 지원합니다."},
                      FailedImport{kLoadPalette, "bad.png", "256컬러 BMP만을 지원합니다."}));

TEST_F(CommandsTest, PaletteImportTakesThePicturesPalette) {
  StartWithTwoTiles();
  // 256 entries of three bytes; only entry 1 is set, to 255, 128, 4.
  Bytes palette(768, 0);
  palette[3] = 255;
  palette[4] = 128;
  palette[5] = 4;
  const std::string pcx = dir.File("colours.pcx");
  // One row of eight pixels of value 1, run-length encoded, in a PCX with default header fields.
  WriteBytes(pcx, testsupport::MakePcx({}, testsupport::EncodePcxRuns(Bytes(8, 1)), palette));
  PlanPick(pcx);
  Run(kLoadPalette);
  // 255 comes back as 252 while 128 and 4 stay as they are, the same as clearing the low two bits
  // of each byte.
  EXPECT_EQ(Set().bmi.colors[1], (tilecore::RgbQuad{.blue = 4, .green = 128, .red = 252}));
  // Entries left at zero in the file compare equal to a default quad.
  EXPECT_EQ(Set().bmi.colors[2], tilecore::RgbQuad{});
  EXPECT_EQ(ActiveDoc()->GetTileCount(), 2);
  EXPECT_TRUE(ActiveDoc()->IsModified());
}

TEST_F(CommandsTest, ACancelledFileDialogChangesNothing) {
  StartWithTwoTiles();
  // Each of the four commands opens a file dialog first, so one cancel is planned per command.
  for (int command : {kAddPicture, kLoadPalette, kAddTileFile, kSaveBitmap}) {
    PlanCancel();
    Run(command);
  }
  EXPECT_EQ(ActiveDoc()->GetTileCount(), 2);
  EXPECT_FALSE(ActiveDoc()->IsModified());
}

TEST_F(CommandsTest, MergeAppendsTheNewTilesAndKeepsPaletteAndLayout) {
  StartWithTwoTiles();
  const std::string other = dir.File("b.til");
  // Three tiles filled 2, 3, 3 with an all-zero palette; tile 2 matches the open set's second tile
  // and the two 3s are one tile.
  WriteBytes(other, DefaultLayoutFile(8, 8, {2, 3, 3}, {0, 0, 0}, Bytes(768, 0)));
  // The format file beside b.til, under the same stem.
  WriteBytes(dir.File("b.tfx"), DefaultFormatFile());
  const auto palette = Set().bmi.colors;
  PlanPick(other);
  Run(kAddTileFile);
  // Only the single new tile is appended, giving 3: the duplicate of tile 1 and the repeated 3 add
  // nothing.
  ASSERT_EQ(ActiveDoc()->GetTileCount(), 3);
  EXPECT_EQ(Set().tiles.GetPixels(2)[0], 3);
  // The merged file's zero palette is not taken.
  EXPECT_EQ(Set().bmi.colors, palette);
  EXPECT_EQ(Set().format.width, 8);
  EXPECT_TRUE(ActiveDoc()->IsModified());
  // A successful merge shows no message.
  EXPECT_TRUE(seen->empty());
}

TEST_F(CommandsTest, MergingTilesOfAnotherSizeIsRefused) {
  StartWithTwoTiles();
  // A 16 x 16 tile file against the open 8 x 8 set.
  const std::string other = WriteTilePair(dir, "big", 16, 16, {5}, {0});
  PlanPick(other);
  PlanAnswer(QMessageBox::Ok);
  Run(kAddTileFile);
  ASSERT_EQ(seen->size(), 1u);
  EXPECT_EQ(seen->front().text, Utf8("타일의 크기가 일치하지 않습니다."));
  EXPECT_EQ(ActiveDoc()->GetTileCount(), 2);
  EXPECT_EQ(Set().format.width, 8);
  EXPECT_FALSE(ActiveDoc()->IsModified());
}

// Three 8 x 8 tiles: one band of ten slots, 80 pixels wide and 8 high, the palette as loaded.
TEST_F(CommandsTest, BitmapExportWritesTheWholeSetAndLeavesTheFlag) {
  // Three tiles, filled 1, 2 and 3.
  ASSERT_TRUE(Start({Q(WriteTilePair(dir, "a", 8, 8, {1, 2, 3}, {0, 0, 0}))}));
  const std::string out = dir.File("out.bmp");
  auto dialog = std::make_shared<uitest::SeenFileDialog>();
  runner.Plan(uitest::PickFile(Q(out), dialog));
  Run(kSaveBitmap);
  EXPECT_TRUE(dialog->save);
  EXPECT_EQ(dialog->defaultSuffix, QStringLiteral("bmp"));

  // File header: file size 1078 + 640 = 1718, a reserved 0, and pixel data at 1078 = 14 + 40 +
  // 1024 (headers plus 256 quads).
  Bytes expected = {'B', 'M'};
  Put(expected, 1078 + 80 * 8, 4);
  Put(expected, 0, 4);
  Put(expected, 1078, 4);
  // Info header size 40, width 80 (ten 8-pixel slots), height 8.
  for (std::uint32_t field : {40u, 80u, 8u}) Put(expected, field, 4);
  // One plane and 8 bits per pixel.
  Put(expected, 1, 2);
  Put(expected, 8, 2);
  // No compression, an image size of 640 = 80 * 8, then zero resolution and colour counts.
  for (std::uint32_t field : {0u, 640u, 0u, 0u, 0u, 0u}) Put(expected, field, 4);
  // The 6-bit palette the tile file was written with, scaled by 4 and stored as blue, green, red,
  // 0.
  const Bytes rgb6 = RampPalette6();
  for (int i = 0; i < 256; ++i) {
    expected.insert(expected.end(),
                    {std::uint8_t(rgb6[3 * i + 2] * 4), std::uint8_t(rgb6[3 * i + 1] * 4),
                     std::uint8_t(rgb6[3 * i] * 4), 0});
  }
  // Each row holds the three tiles' 8 pixels, then 7 empty slots of 8 zeros, 80 bytes; every row
  // is the same, so the bottom-up order of BMP rows does not show here.
  for (int y = 0; y < 8; ++y) {
    for (std::uint8_t fill : {1, 2, 3}) expected.insert(expected.end(), 8, fill);
    expected.insert(expected.end(), 7 * 8, 0);
  }
  EXPECT_EQ(ReadBytes(out), expected);
  // Exporting a bitmap leaves the flag as it was.
  EXPECT_FALSE(ActiveDoc()->IsModified());
}

}  // namespace
}  // namespace tessel::test

namespace tessel::test {
namespace {

// The palette of the ImageMagick sheets (red, green, blue, white), the rest black.
Bytes SheetPalette6() {
  // 768 bytes, three per entry; entries 0 to 3 are set at offset 3 * entry, using 63 as the top
  // 6-bit value.
  Bytes palette(768, 0);
  for (const auto& [entry, rgb] : {std::pair{0, Bytes{63, 0, 0}}, std::pair{1, Bytes{0, 63, 0}},
                                   std::pair{2, Bytes{0, 0, 63}}, std::pair{3, Bytes{63, 63, 63}}})
    std::copy(rgb.begin(), rgb.end(), palette.begin() + 3 * entry);
  return palette;
}

// Copies tile t's tileBytes() bytes; a 4 x 4 tile gives 16.
Bytes TileBytes(const tilecore::TileSet& set, int t) {
  const std::uint8_t* p = set.tiles.GetPixels(t);
  return Bytes(p, p + set.tiles.tileBytes());
}

class ReplaceFromPicture : public CommandsTest {
 protected:
  // A 4 x 4 set in the sheets' palette: tile 0 all red with attribute 5, tile 1 all white with 9.
  void SetUp() override {
    CommandsTest::SetUp();
    const std::string path = dir.File("sheet.til");
    // Fills 0 and 3 are entries 0 (red) and 3 (white) of SheetPalette6; attributes 5 and 9.
    WriteBytes(path, DefaultLayoutFile(4, 4, {0, 3}, {5, 9}, SheetPalette6()));
    WriteBytes(dir.File("sheet.tfx"), DefaultFormatFile());
    ASSERT_TRUE(Start({Q(path)}));
  }
  // Picks `picture` in the file dialog, then answers the questions that follow with `answers`.
  void Replace(const std::string& picture, const std::vector<uitest::Script>& answers) {
    // The answers are queued after the file pick and are used in the order the questions come.
    PlanPicture(testsupport::GoldenPath("pictures/" + picture));
    for (const uitest::Script& answer : answers) runner.Plan(answer);
    Run(kReplacePicture);
  }
  // The two Press overloads answer either by button label or by standard button, both recorded in
  // `seen`.
  uitest::Script Press(const char* button) { return uitest::AnswerButton(Utf8(button), seen); }
  uitest::Script Press(QMessageBox::StandardButton button) { return uitest::Answer(button, seen); }
};

// A set nothing chose a palette for takes the picture's, in the same step as its tiles.
TEST_F(CommandsTest, ANewSetTakesThePicturesPaletteInTheSameStep) {
  ASSERT_TRUE(Start());
  // A new 8 x 8 document that has no palette chosen yet.
  ASSERT_NE(NewDocument(8, 8), nullptr);
  // Kept so the undo below can be checked to bring back the starting palette.
  const auto start = Set().bmi.colors;
  const std::string path = testsupport::GoldenPath("pictures/im_256.pcx");
  tilecore::Picture picture;
  ASSERT_TRUE(tilecore::ReadPcx(path, picture));
  PlanPicture(path);
  Run(kAddPicture);
  // With no palette chosen for the set, the import asks nothing.
  EXPECT_TRUE(seen->empty());
  EXPECT_EQ(ActiveDoc()->GetTileCount(), 4);
  // Entry 200 of the picture palette (bytes 600 to 602) scaled by 4.
  EXPECT_EQ(Set().bmi.colors[200].red, picture.palette[600] * 4);
  EXPECT_EQ(Set().bmi.colors[200].blue, picture.palette[602] * 4);
  EXPECT_EQ(frame().Status()->ShownMessage(),
            Utf8("그림의 팔레트를 타일 세트의 팔레트로 삼았습니다"));
  // A single undo removes both the four tiles and the palette, so they were one step.
  Run(appframe::kEditUndo);
  EXPECT_EQ(ActiveDoc()->GetTileCount(), 0);
  EXPECT_EQ(Set().bmi.colors, start);
}

// A 4 x 4 tile whose rows are 3, 0, 3, 0: white and red columns in the sheet palette.
const Bytes kStripes = {3, 0, 3, 0, 3, 0, 3, 0, 3, 0, 3, 0, 3, 0, 3, 0};

TEST_F(ReplaceFromPicture, KeepsNumbersAndAttributesAppendsAfterOkAndIsOneStep) {
  // The edited sheet holds one tile more than the set; Ok appends it.
  Replace("im_sheet_edited.pcx", {Press(QMessageBox::Ok)});
  EXPECT_EQ(SeenTexts(),
            (std::vector<QString>{Utf8("그림에 타일 세트보다 1개 많은 타일이 있습니다.\n세트 끝에 "
                                       "덧붙일까요?")}));
  ASSERT_EQ(ActiveDoc()->GetTileCount(), 3);
  // Tile 0 is rewritten in place, in four 2 x 2 quadrants of entries 0, 1, 2 and 3.
  EXPECT_EQ(TileBytes(Set(), 0), (Bytes{0, 0, 1, 1, 0, 0, 1, 1, 2, 2, 3, 3, 2, 2, 3, 3}));
  EXPECT_EQ(TileBytes(Set(), 1), kStripes);
  // Replaced tiles keep their attributes 5 and 9; the appended tile starts at 0.
  EXPECT_EQ(Set().tiles.GetAttr(0), 5u);
  EXPECT_EQ(Set().tiles.GetAttr(1), 9u);
  EXPECT_EQ(Set().tiles.GetAttr(2), 0u);
  EXPECT_EQ(frame().Status()->ShownMessage(), Utf8("3개 타일이 바뀌었습니다"));
  EXPECT_TRUE(ActiveDoc()->IsModified());
  // One undo restores both the count and tile 1's pixels, and clears the flag.
  Run(appframe::kEditUndo);
  ASSERT_EQ(ActiveDoc()->GetTileCount(), 2);
  EXPECT_EQ(TileBytes(Set(), 1), Bytes(16, 3));
  EXPECT_FALSE(ActiveDoc()->IsModified());
}

// Cancel on either question leaves the set as it was, with no step behind it.
TEST_F(ReplaceFromPicture, CancelOnEitherQuestionChangesNothing) {
  // The PCX is cancelled at the append question and the BMP at the palette question, both in the
  // same set.
  Replace("im_sheet_edited.pcx", {Press(QMessageBox::Cancel)});
  Replace("netpbm_sheet_edited.bmp", {Press("취소")});
  // One question per picture; the last is the palette question from the BMP.
  ASSERT_EQ(seen->size(), 2u);
  EXPECT_EQ(seen->back().text.section('\n', 0, 0), Utf8("그림의 팔레트가 타일 세트와 다릅니다."));
  EXPECT_EQ(ActiveDoc()->GetTileCount(), 2);
  EXPECT_EQ(TileBytes(Set(), 1), Bytes(16, 3));
  EXPECT_FALSE(ActiveDoc()->IsModified());
  // Neither cancel leaves an undo step behind.
  EXPECT_FALSE(ActiveDoc()->history().canUndo());
}

// netpbm's sheet has the same colours in another order; mapped, the stripes come out as above.
TEST_F(ReplaceFromPicture, NearestColoursMapAPictureInAnotherOrder) {
  // First the palette question is answered with the nearest-colour button, then Ok appends the
  // extra tile.
  Replace("netpbm_sheet_edited.bmp", {Press("가까운 색으로 바꾸기"), Press(QMessageBox::Ok)});
  ASSERT_EQ(ActiveDoc()->GetTileCount(), 3);
  EXPECT_EQ(TileBytes(Set(), 1), kStripes);
  EXPECT_TRUE(frame().Status()->ShownMessage().startsWith(
      Utf8("그림의 색을 타일 세트의 가까운 색으로 바꾸었습니다")));
}

}  // namespace
}  // namespace tessel::test
