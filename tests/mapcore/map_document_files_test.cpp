// Save, save as, open and bitmap export of the map document, answered by the fake user.

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>

#include "fake_user_interface.h"
#include "mapcore/map_document.h"
#include "temp_dir.h"
#include "tile_set_fixture.h"
#include "tilecore/message_id.h"
#include "tilecore/tile_set.h"

namespace mapcore {
namespace {

using tilecore::MessageId;

using testsupport::Bytes;
using testsupport::FakeUserInterface;
using testsupport::ReadBytes;
using testsupport::TempDir;
using testsupport::WriteBytes;

// Expected format-file bytes for the fixture's layout, compared whole after a save and written
// beside a broken map so the open gets past the format file.
const Bytes kDefaultFormatFile = {0x00, 0x03, 0x00, 0x04, 0x03, 0x00, 0x00,
                                  0x05, 0x00, 0x04, 0x06, 0x07, 0x09};

class MapDocumentFilesTest : public ::testing::Test {
 protected:
  // Sets the diagonal to tiles 0, 1, 2, 0 and so on for columns 0 to 63, relying on the document's
  // map being 64 cells a side.
  MapDocumentFilesTest() {
    // The map editor's tile set: 32 x 32, default layout; a few tiles unless a test empties it.
    testsupport::MakePatternSet(tiles, 32, 32, 3);
    for (int c = 0; c < 64; ++c) doc.grid.Set(c, c, static_cast<std::uint16_t>(c % 3));
  }
  // Saves `doc` as `name` in the folder, answering the file dialog.
  void SaveAs(const std::string& name) {
    // The dialog answer must be planned before the save asks for it; a failed save stops the test.
    ui.ChooseNext(dir.File(name));
    ASSERT_TRUE(doc.SaveMapAs(tiles, ui));
  }
  // Checks a file dialog request: the save flag, the extension and "*.ext" as the initial name, an
  // empty filter, and for saves the overwrite prompt.
  void ExpectFileRequest(const tilecore::FileDialogRequest& r, bool save, const char* ext) {
    EXPECT_EQ(r.save, save);
    EXPECT_EQ(r.defaultExt, ext);
    EXPECT_EQ(r.initialName, std::string("*.") + ext);
    EXPECT_TRUE(r.filter.empty());
    if (save) { EXPECT_TRUE(r.overwritePrompt); }
  }

  TempDir dir;
  FakeUserInterface ui;
  tilecore::TileSet tiles;
  MapDocument doc;
};

// The names of a map's bits go beside it only when it carries its tiles; a save that names no
// bit removes an earlier names file, unless it is the one that could not be read.
struct BitNamesCase {
  const char* what;
  bool carriesTiles;
  bool given;      // MapBitNames passed at all
  bool named;      // bit 2 is "door"
  bool unread;     // the file there is the one that could not be read
  bool namesFile;  // a names file is there afterwards
  bool written;    // ... with the names given
};

TEST_F(MapDocumentFilesTest, BitNamesGoBesideAMapThatCarriesItsTiles) {
  const BitNamesCase cases[] = {
      {"named", true, true, true, false, true, true},
      {"named, no tiles carried", false, true, true, false, true, false},
      {"none named", true, true, false, false, false, false},
      {"none named, the file unread", true, true, false, true, true, false},
      {"none given", true, false, false, false, true, false},
  };
  const Bytes earlier = {'{', '}', '\n'};
  // Every case writes "{}\n" as the earlier names file first, so the result shows whether the save
  // kept it, replaced it or removed it.
  for (const BitNamesCase& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string path = dir.File("town.map");
    const std::string names = dir.File("town.attrnames.json");
    WriteBytes(names, earlier);
    // Passing a count of 2 leaves out MapTileFile, so the map does not carry its tiles.
    const std::uint8_t withTiles[] = {MapSizeByte, MapCellsByte, MapTileFile};
    doc.format.SetItems(withTiles, c.carriesTiles ? 3 : 2);
    MapBitNames bits;
    if (c.named) bits.names[2] = "door";
    // Set to the normalised absolute path of the names file, the form that makes it name the very
    // file the save would remove.
    if (c.unread) bits.unreadFile = std::filesystem::absolute(names).lexically_normal().string();
    ASSERT_TRUE(doc.SaveMapTo(path, tiles, c.given ? &bits : nullptr));
    ASSERT_EQ(std::filesystem::exists(names), c.namesFile);
    if (!c.namesFile) continue;
    // The names file written: bit numbers as keys under "bits", two-space indents and a final
    // newline.
    const std::string text = "{\n  \"bits\": {\n    \"2\": \"door\"\n  }\n}\n";
    EXPECT_EQ(ReadBytes(names), c.written ? Bytes(text.begin(), text.end()) : earlier);
  }
}

// A folder at the names path makes that write fail; the save reports that path and a nonzero
// error, and neither the map nor its format file appears.
TEST_F(MapDocumentFilesTest, NamesThatCannotBeWrittenLeaveTheMapUnwritten) {
  std::filesystem::create_directory(dir.File("town.attrnames.json"));
  MapBitNames bits;
  bits.names[0] = "solid";
  EXPECT_FALSE(doc.SaveMapTo(dir.File("town.map"), tiles, &bits));
  EXPECT_EQ(doc.failedSavePath, dir.File("town.attrnames.json"));
  EXPECT_NE(doc.saveError, 0);
  EXPECT_FALSE(std::filesystem::exists(dir.File("town.map")));
  EXPECT_FALSE(std::filesystem::exists(dir.File("town.mfx")));
}

// The first SaveMap has no file yet so it opens the dialog; afterwards the chosen name and path
// are kept.
TEST_F(MapDocumentFilesTest, FirstSaveAsksForANameThenSavesStraightToIt) {
  ui.ChooseNext(dir.File("town.map"));
  ASSERT_TRUE(doc.SaveMap(tiles, ui));
  ASSERT_EQ(ui.fileRequests.size(), 1u);
  ExpectFileRequest(ui.fileRequests[0], true, "map");
  EXPECT_EQ(doc.fileName, "town.map");
  EXPECT_EQ(doc.filePath, dir.File("town.map"));

  // Size byte pair, 4096 cell bytes, then the tile file: 2 + 2 + 3 x 1024 + 3 + 768 bytes.
  EXPECT_EQ(ReadBytes(dir.File("town.map")).size(), 2u + 4096 + 2 + 2 + 3 * 1024 + 3 + 768);
  EXPECT_EQ(ReadBytes(dir.File("town.mfx")), kDefaultFormatFile);

  doc.grid.Set(0, 1, 2);
  // The second save reuses the path without a dialog; byte 2 + 64 is cell (0, 1), the first cell
  // of the second row after the two size bytes.
  ASSERT_TRUE(doc.SaveMap(tiles, ui));
  EXPECT_EQ(ui.fileRequests.size(), 1u);
  EXPECT_EQ(ReadBytes(dir.File("town.map"))[2 + 64], 2);
}

// A cancelled dialog fails the save and leaves the document without a file.
TEST_F(MapDocumentFilesTest, SaveCancelledFailsAndKeepsTheMapUnsaved) {
  ui.CancelNextFile();
  EXPECT_FALSE(doc.SaveMap(tiles, ui));
  EXPECT_FALSE(doc.HasFile());
}

// Without cells the save fails before any dialog is shown.
TEST_F(MapDocumentFilesTest, SaveWithoutCellsFailsWithoutAsking) {
  doc.grid.ReleaseCells();
  EXPECT_FALSE(doc.SaveMap(tiles, ui));
  EXPECT_TRUE(ui.fileRequests.empty());
}

TEST_F(MapDocumentFilesTest, SaveAsAlwaysAsksAndCancelKeepsNameAndPath) {
  SaveAs("a.map");
  ui.CancelNextFile();
  EXPECT_FALSE(doc.SaveMapAs(tiles, ui));
  EXPECT_EQ(ui.fileRequests.size(), 2u);
  EXPECT_EQ(doc.fileName, "a.map");
  EXPECT_EQ(doc.filePath, dir.File("a.map"));
  SaveAs("b.map");
  EXPECT_EQ(doc.fileName, "b.map");
  EXPECT_TRUE(std::filesystem::exists(dir.File("b.mfx")));
}

// A folder that does not exist makes the write fail, and the earlier name and path come back.
TEST_F(MapDocumentFilesTest, SaveAsThatCannotWriteRestoresNameAndPath) {
  SaveAs("a.map");
  ui.ChooseNext(dir.File("missing/b.map"));
  EXPECT_FALSE(doc.SaveMapAs(tiles, ui));
  EXPECT_EQ(doc.fileName, "a.map");
  EXPECT_EQ(doc.filePath, dir.File("a.map"));
}

// The format file is written after the map file, so a map file that is its own format file
// would lose the map: save, save as and the save by path write nothing, and the dialog's
// saves say why.
TEST_F(MapDocumentFilesTest, MapFileNamedLikeItsFormatFileIsRefusedBeforeAnythingIsWritten) {
  // This file must survive the refused saves unchanged.
  const Bytes earlier = {1, 2, 3};
  WriteBytes(dir.File("town.mfx"), earlier);

  ui.ChooseNext(dir.File("town.mfx"));
  EXPECT_FALSE(doc.SaveMap(tiles, ui));
  ui.ChooseNext(dir.File("town.mfx"));
  EXPECT_FALSE(doc.SaveMapAs(tiles, ui));
  EXPECT_FALSE(doc.SaveMapTo(dir.File("town.mfx"), tiles));

  // Only the two dialog saves report the notice; the save by path has no user to tell.
  EXPECT_EQ(ui.notices, std::vector<MessageId>(2, MessageId::MapFileNamedLikeFormatFile));
  EXPECT_EQ(ReadBytes(dir.File("town.mfx")), earlier);
  // The folder holds just the earlier town.mfx: nothing else was written.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
  EXPECT_FALSE(doc.HasFile());

  // Through a link the two names are one file as well.
  std::filesystem::create_symlink("town.mfx", dir.File("town.map"));
  ui.ChooseNext(dir.File("town.map"));
  EXPECT_FALSE(doc.SaveMap(tiles, ui));
  EXPECT_EQ(ReadBytes(dir.File("town.mfx")), earlier);
}

// Neither file is put in place: a map file without its format file could not be read back.
TEST_F(MapDocumentFilesTest, FormatFileThatCannotBeWrittenFailsTheSaveBeforeTheMapFile) {
  // With a folder at the format file path, that write fails, and town.map must not appear either.
  std::filesystem::create_directory(dir.File("town.mfx"));  // in the way of the format file
  ui.ChooseNext(dir.File("town.map"));
  EXPECT_FALSE(doc.SaveMap(tiles, ui));
  EXPECT_FALSE(std::filesystem::exists(dir.File("town.map")));
}

// A write that fails part way (the file size limit stands in for a full disk) must leave the
// file that was there before.
TEST_F(MapDocumentFilesTest, FailedWriteLeavesTheEarlierFile) {
  // Both earlier files are three bytes, so any partial or new content shows up.
  const Bytes before = {1, 2, 3};
  WriteBytes(dir.File("big.map"), before);
  WriteBytes(dir.File("big.mfx"), before);
  doc.filePath = dir.File("big.map");
  doc.fileName = "big.map";
  doc.hasFile = true;
  // Word cells make the 4096 cells take 8192 bytes, past the 4096-byte limit set below.
  doc.format.items[1] = MapCellsWord;

  rlimit old{};
  getrlimit(RLIMIT_FSIZE, &old);
  // With SIGXFSZ ignored, going over the limit fails the write instead of ending the process; the
  // limit and handler are restored before any check.
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = old;
  small.rlim_cur = 4096;
  setrlimit(RLIMIT_FSIZE, &small);
  const bool saved = doc.SaveMap(tiles, ui);
  setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, oldHandler);

  EXPECT_FALSE(saved);
  EXPECT_EQ(ReadBytes(dir.File("big.map")), before);
  EXPECT_EQ(ReadBytes(dir.File("big.mfx")), before);
  // Exactly two entries remain, so no partly written file is left beside the originals.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.File("")), {}), 2);
}

TEST_F(MapDocumentFilesTest, OpenReadsBackMapLayoutAndTiles) {
  doc.format.header = "MAPHEAD";
  tiles.format.header = "TH";
  // Word cells let a tile number such as 1234 survive the round trip.
  doc.format.items[1] = MapCellsWord;
  doc.grid.Set(5, 6, 1234);
  SaveAs("town.map");

  // Non-default cursor, selection and copied area show that opening keeps them.
  MapDocument other;
  other.current = 77;
  other.selection = MapRect{0, 0, 31, 31};
  other.copiedArea = MapRect{1, 2, 3, 4};
  tilecore::TileSet otherTiles;
  ui.ChooseNext(dir.File("town.map"));
  ASSERT_TRUE(other.OpenMap(otherTiles, ui));
  ExpectFileRequest(ui.fileRequests.back(), false, "map");
  EXPECT_TRUE(ui.notices.empty());
  EXPECT_TRUE(ui.questions.empty());

  EXPECT_EQ(other.fileName, "town.map");
  EXPECT_EQ(other.filePath, dir.File("town.map"));
  EXPECT_EQ(other.format.header, "MAPHEAD");
  EXPECT_EQ(other.format.itemCount, 3);
  EXPECT_TRUE(std::equal(other.grid.cells().begin(), other.grid.cells().end(),
                         doc.grid.cells().begin(), doc.grid.cells().end()));
  EXPECT_EQ(otherTiles.tiles.GetCount(), 3);
  EXPECT_EQ(otherTiles.format.header, "TH");
  EXPECT_EQ(otherTiles.format.width, 32);
  EXPECT_EQ(other.current, 77);
  EXPECT_EQ(other.selection, (MapRect{0, 0, 31, 31}));
  EXPECT_EQ(other.copiedArea, (MapRect{1, 2, 3, 4}));
}

TEST_F(MapDocumentFilesTest, OpenCancelledChangesNothing) {
  ui.CancelNextFile();
  EXPECT_FALSE(doc.OpenMap(tiles, ui));
  EXPECT_TRUE(doc.grid.HasCells());
  EXPECT_EQ(doc.fileName, "Untitled.map");
}

TEST_F(MapDocumentFilesTest, OpenDoesNotAskAboutChangesAndFailureLeavesNoCells) {
  // An empty map file with a readable format file: the open reports NoTileSize, asks no question,
  // drops the cells but keeps the chosen name.
  WriteBytes(dir.File("bad.map"), {});
  WriteBytes(dir.File("bad.mfx"), kDefaultFormatFile);
  ui.ChooseNext(dir.File("bad.map"));
  EXPECT_FALSE(doc.OpenMap(tiles, ui));
  EXPECT_EQ(ui.notices, std::vector<MessageId>{MessageId::NoTileSize});
  EXPECT_TRUE(ui.questions.empty());
  EXPECT_FALSE(doc.grid.HasCells());
  EXPECT_EQ(doc.fileName, "bad.map");
}

// Without its format file the open asks once; answering No fails it and leaves no cells.
TEST_F(MapDocumentFilesTest, MissingFormatFileAnsweredNoLeavesNoCells) {
  SaveAs("town.map");
  std::filesystem::remove(dir.File("town.mfx"));
  ui.ChooseNext(dir.File("town.map"));
  ui.AnswerNo();
  EXPECT_FALSE(doc.OpenMap(tiles, ui));
  EXPECT_EQ(ui.questions, std::vector<MessageId>{MessageId::NoMapFormatFile});
  EXPECT_FALSE(doc.grid.HasCells());
  EXPECT_EQ(doc.fileName, "town.map");
}

// Answering Yes and then cancelling the map layout fails before the tile layout is ever shown.
TEST_F(MapDocumentFilesTest, MissingFormatFileWithLayoutDialogCancelledFails) {
  SaveAs("town.map");
  std::filesystem::remove(dir.File("town.mfx"));
  ui.ChooseNext(dir.File("town.map"));
  ui.AnswerYes();
  ui.CancelMapLayout();
  EXPECT_FALSE(doc.OpenMap(tiles, ui));
  EXPECT_TRUE(ui.tileLayoutsShown.empty());
  EXPECT_FALSE(doc.grid.HasCells());
}

TEST_F(MapDocumentFilesTest, MissingFormatFileReadsWithTheLayoutSetByHand) {
  doc.format.header = "HELLO";
  tiles.format.header = "TT";
  SaveAs("town.map");
  const MapDocument saved = doc;
  std::filesystem::remove(dir.File("town.mfx"));

  MapDocument other;
  tilecore::TileSet otherTiles;
  otherTiles.format = tilecore::TileFormat::Default();
  ui.ChooseNext(dir.File("town.map"));
  ui.AnswerYes();
  // A header of length 5 matches the saved "HELLO", so the cells are read from the right offset
  // while the header text comes from the file.
  ui.AnswerMapLayout([](mapcore::MapLayoutFields& f, bool) {
    f.header = "xxxxx";  // only its length counts
    f.useHeader = true;
    f.width = 3;  // the size item in the file wins
    return true;
  });
  bool tileSizeLocked = false;
  // A two-character header matches the saved "TT" in length.
  ui.AnswerTileLayout([&](tilecore::TileLayoutFields& f, bool lockSize) {
    tileSizeLocked = lockSize;
    f.header = "??";
    f.useHeader = true;
    return true;
  });
  ASSERT_TRUE(other.OpenMap(otherTiles, ui));

  // The offered layout is the default: no header, 64 by 64, three items followed by the end
  // marker, with the map size not locked.
  const mapcore::MapLayoutFields& offered = ui.mapLayoutsShown.at(0);
  EXPECT_FALSE(ui.mapLayoutLocks[0]);
  EXPECT_EQ(offered.header, "");
  EXPECT_EQ(offered.width, 64);
  EXPECT_EQ(offered.height, 64);
  EXPECT_EQ(offered.itemCount, 3);
  EXPECT_EQ(offered.items[3], tilecore::kItemListEnd);
  ASSERT_EQ(ui.tileLayoutsShown.size(), 1u);
  EXPECT_TRUE(tileSizeLocked);  // the tile layout in change-layout mode

  EXPECT_EQ(other.format.header, "HELLO");
  EXPECT_EQ(otherTiles.format.header, "TT");
  EXPECT_EQ(other.grid.width(), 64);
  // Byte cells: an empty cell comes back as tile 255.
  ASSERT_EQ(other.grid.cells().size(), saved.grid.cells().size());
  for (std::size_t i = 0; i < saved.grid.cells().size(); ++i) {
    // The layout set by hand has byte cells, so each cell comes back as its low byte.
    ASSERT_EQ(other.grid.cells()[i], saved.grid.cells()[i] & 0xFF) << i;
  }
  EXPECT_EQ(otherTiles.tiles.GetCount(), 3);
}

// A tile set with no tiles adds no tile file, leaving only the two size bytes and 4096 cells, and
// opening such a map reports NoTileSize.
TEST_F(MapDocumentFilesTest, EmptyTileSetSavesButCannotBeOpenedAgain) {
  tilecore::TileSet empty;
  empty.format = tilecore::TileFormat::Default();
  empty.format.width = 32;
  empty.format.height = 32;
  empty.InitTileSet();
  ui.ChooseNext(dir.File("bare.map"));
  ASSERT_TRUE(doc.SaveMap(empty, ui));
  EXPECT_EQ(ReadBytes(dir.File("bare.map")).size(), 2u + 4096);

  ui.ChooseNext(dir.File("bare.map"));
  EXPECT_FALSE(doc.OpenMap(empty, ui));
  EXPECT_EQ(ui.notices, std::vector<MessageId>{MessageId::NoTileSize});
}

TEST_F(MapDocumentFilesTest, HeaderOnlyLayoutSavesHeaderAndCannotBeOpened) {
  // With no items only the header is written.
  doc.format.itemCount = 0;
  doc.format.header = "ABCDE";
  SaveAs("h.map");
  EXPECT_EQ(ReadBytes(dir.File("h.map")), (Bytes{'A', 'B', 'C', 'D', 'E'}));
  EXPECT_EQ(ReadBytes(dir.File("h.mfx")).size(), 5u + 5);
  ui.ChooseNext(dir.File("h.map"));
  EXPECT_FALSE(doc.OpenMap(tiles, ui));
  EXPECT_EQ(ui.notices, std::vector<MessageId>{MessageId::NoTileSize});
}

// A 2 by 2 map with size and cells only, saved with a separate dialog answer, then opened by the
// document whose cursor is at 4000.
TEST_F(MapDocumentFilesTest, OpenedSmallerMapBringsTheCursorInside) {
  MapDocument small;
  small.format.items[0] = MapSizeByte;
  small.format.itemCount = 2;  // size and cells, no tile file
  small.grid.SetSize(2, 2);
  small.grid.ResetMapCells(ui);
  ui.ChooseNext(dir.File("s.map"));
  ASSERT_TRUE(small.SaveMap(tiles, ui));
  doc.current = 4000;
  ui.ChooseNext(dir.File("s.map"));
  ASSERT_TRUE(doc.OpenMap(tiles, ui));
  // After the open the cursor is one of the four cells, below 4.
  EXPECT_LT(doc.current, 4);
}

TEST_F(MapDocumentFilesTest, ExportAsksForABitmapNameAndWritesIt) {
  ui.ChooseNext(dir.File("town.bmp"));
  doc.ExportMapBitmap(tiles, ui);
  ASSERT_EQ(ui.fileRequests.size(), 1u);
  ExpectFileRequest(ui.fileRequests[0], true, "bmp");
  // 64 by 64 cells of 32 by 32 tiles give a 2048-pixel square with no row padding.
  EXPECT_EQ(ReadBytes(dir.File("town.bmp")).size(), 1078u + 2048u * 2048u);
  EXPECT_TRUE(ui.notices.empty());
}

// The first export is cancelled and the second has no cells, so only one dialog is shown and the
// folder stays empty.
TEST_F(MapDocumentFilesTest, ExportWithoutCellsOrCancelledWritesNothing) {
  ui.CancelNextFile();
  doc.ExportMapBitmap(tiles, ui);
  doc.grid.ReleaseCells();
  doc.ExportMapBitmap(tiles, ui);
  EXPECT_EQ(ui.fileRequests.size(), 1u);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.File("")), {}), 0);
}

TEST_F(MapDocumentFilesTest, ExportTooLargeForBmpIsRefusedWithAMessage) {
  // The size is refused with a notice before any dialog is shown.
  doc.grid.SetSize(4096, 4096);  // 131072 x 131072 pixels of 32 x 32 tiles: 16 GiB
  ASSERT_TRUE(doc.grid.ResetMapCells(ui));
  doc.ExportMapBitmap(tiles, ui);
  EXPECT_EQ(ui.notices, std::vector<MessageId>{MessageId::MapBitmapTooLarge});
  EXPECT_TRUE(ui.fileRequests.empty());
}

}  // namespace
}  // namespace mapcore
