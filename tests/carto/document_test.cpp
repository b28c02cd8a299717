// The map document on its own, with no window: every edit a user makes through the views is a
// call here, so the whole round of editing, undo, saving and recovery must work without one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "appframe/user_prompts.h"
#include "carto/carto_doc.h"
#include "editorui/edit_step.h"
#include "editorui/recovery_jobs.h"
#include "editorui/recovery_store.h"
#include "editorui/recovery_writer.h"
#include "fake_user_interface.h"
#include "map_model_access.h"
#include "mapcore/map_grid.h"
#include "temp_dir.h"
#include "tile_set_fixture.h"
#include "tilecore/tile_file.h"

namespace carto::test {
namespace {

// Answers every question with `answer` and keeps the texts.
class PlannedMessages final : public appframe::UserPrompts {
 public:
  bool Show(const QString& text, appframe::MessageButtons, appframe::MessageIcon) override {
    texts.push_back(text);
    return true;
  }
  appframe::Answer AskYesNoCancel(const QString& text) override {
    texts.push_back(text);
    return answer;
  }
  appframe::Answer answer = appframe::Answer::Yes;
  std::vector<QString> texts;
};

// 16 x 16 tiles in the default layout; tile k is filled with the byte k + 1.
void LoadTiles(CCartoDoc& doc, int count) {
  doc.model().Load([&](tilecore::TileSet& set) {
    testsupport::MakeSet(set, 16, 16, {0, 4, 6, 7, 9},
                         std::vector<std::uint32_t>(static_cast<std::size_t>(count), 0));
    return true;
  });
}

class DocumentTest : public ::testing::Test {
 protected:
  void SetUp() override { setenv("XDG_STATE_HOME", stateDir.path().c_str(), 1); }

  std::vector<std::uint16_t> Cells(const CCartoDoc& d) const {
    const auto cells = d.MapData().grid.cells();
    return {cells.begin(), cells.end()};
  }
  std::uint16_t Cell(int c, int r) const { return doc.MapData().grid.At(c, r); }
  // A map selection of whole cells, in map pixels.
  void Select(int left, int top, int right, int bottom) {
    doc.map().SetSelection(
        mapcore::MapRect{left * 16, top * 16, right * 16 + 15, bottom * 16 + 15});
  }

  testsupport::TempDir stateDir;
  testsupport::TempDir dir;
  testsupport::FakeUserInterface ui;
  PlannedMessages messages;
  editorui::RecoveryStore store{"carto-document-test"};
  CCartoDoc doc{ui, messages, &store};
};

TEST_F(DocumentTest, ANewDocumentHasAnEmptySetOf32By32TilesInTheDefaultLayout) {
  const tilecore::TileSet& set = doc.model().set();
  EXPECT_EQ(set.format.width, 32);
  EXPECT_EQ(set.format.height, 32);
  EXPECT_EQ(set.format.attrWidth, 0);
  ASSERT_EQ(set.format.itemCount, 5);
  const std::uint8_t items[] = {tilecore::SizeByte, tilecore::CountWord,  tilecore::TileData,
                                tilecore::AttrData, tilecore::PaletteRgb, tilecore::kItemListEnd};
  EXPECT_TRUE(std::equal(std::begin(items), std::end(items), set.format.items.begin()));
  EXPECT_EQ(set.tiles.GetCount(), 0);
  EXPECT_EQ(set.tiles.width(), 32);
  EXPECT_EQ(set.bmi.biHeight, -32);
  EXPECT_FALSE(doc.TilesUnsaved());
  EXPECT_FALSE(doc.IsModified());
}

TEST_F(DocumentTest, EditsUndoSaveAndRecoveryNeedNoWindow) {
  LoadTiles(doc, 4);
  // Word cells keep the empty cell as it is; byte cells would write it as 255.
  const std::uint8_t items[] = {mapcore::MapSizeWord, mapcore::MapCellsWord, mapcore::MapTileFile};
  MapModelAccess::Doc(doc.map()).format.SetItems(items, 3);
  const std::vector<std::uint16_t> untouched = Cells(doc);
  // A stroke of two cells, a fill, a paste, a deleted tile and a merged tile file.
  doc.selection().Select(2);
  EXPECT_TRUE(doc.PaintCell(0));
  EXPECT_TRUE(doc.PaintCell(1));
  doc.EndStroke();
  Select(0, 1, 1, 2);
  doc.selection().Select(3);
  doc.FillArea();
  Select(0, 0, 1, 0);
  doc.CopyArea();
  doc.map().SetCursor(4 * 64 + 4);
  doc.PasteArea();
  doc.history().Push(doc.RemoveTileStep(1).release());
  tilecore::TileSet more;
  testsupport::MakeSet(more, 16, 16, {0, 4, 6, 7, 9}, {0, 0});
  ASSERT_EQ(tilecore::SaveTileFilePair(more, dir.File("more.til")),
            tilecore::TileSaveResult::Saved);
  ui.ChooseNext(dir.File("more.til"));
  doc.AddTileFile();

  EXPECT_EQ(doc.history().count(), 5);
  EXPECT_TRUE(doc.IsModified());
  EXPECT_EQ(doc.model().count(), 4) << "of the two merged tiles, one was there already";
  const std::vector<std::uint16_t> edited = Cells(doc);
  EXPECT_EQ(Cell(0, 0), 1) << "tile 2 moved down when tile 1 went";
  EXPECT_EQ(Cell(1, 2), 2);
  EXPECT_EQ(Cell(5, 4), 1);

  for (int i = 0; i < 5; ++i) doc.history().Undo();
  EXPECT_EQ(Cells(doc), untouched);
  EXPECT_EQ(doc.model().count(), 4);
  EXPECT_FALSE(doc.IsModified());
  for (int i = 0; i < 5; ++i) doc.history().Redo();
  EXPECT_EQ(Cells(doc), edited);

  ui.ChooseNext(dir.File("town.map"));
  ASSERT_TRUE(doc.SaveMap());
  EXPECT_FALSE(doc.IsModified());
  EXPECT_EQ(doc.GetTitle(), QStringLiteral("town.map"));
  EXPECT_TRUE(std::filesystem::exists(dir.File("town.mfx")));

  // Work after the save, kept for recovery, comes back in another document.
  doc.selection().Select(0);
  doc.PaintCell(63);
  doc.EndStroke();
  editorui::RecoveryWriter& writer = *doc.Recovery();
  writer.WriteNow();
  writer.Wait();
  ASSERT_TRUE(writer.Written());
  CCartoDoc again(ui, messages);
  ASSERT_TRUE(again.RecoverMap(writer.base() + editorui::kRecoveryMapExt,
                               writer.base() + editorui::kRecoveryTileExt, doc.MapData().filePath));
  EXPECT_EQ(Cells(again), Cells(doc));
  EXPECT_EQ(again.model().count(), 4);
  EXPECT_TRUE(again.IsModified());
  EXPECT_EQ(again.GetTitle(), QStringLiteral("town.map"));
  EXPECT_EQ(ui.unplanned, 0);
}

// The one writer of the modified state is the history: a step, its undo and a save move it,
// and the mark of a change without a step holds until the save.
TEST_F(DocumentTest, TheHistoryAloneSaysWhetherTheMapIsModified) {
  LoadTiles(doc, 2);
  std::vector<bool> told;
  QObject::connect(&doc, &appframe::Document::modifiedChanged,
                   [&](bool modified) { told.push_back(modified); });
  doc.selection().Select(1);
  doc.PaintCell(5);
  doc.PaintCell(6);
  doc.history().Undo();
  ui.CancelMapLayout();
  doc.ChangeMapFormat();  // has always counted as a change, even cancelled
  doc.history().Redo();
  doc.history().Undo();
  EXPECT_TRUE(doc.IsModified());
  ui.ChooseNext(dir.File("m.map"));
  ASSERT_TRUE(doc.SaveMap());
  EXPECT_EQ(told, (std::vector<bool>{true, false, true, false}));
}

// Painting the tile a cell already shows, or outside the map, makes no step.
TEST_F(DocumentTest, PaintingThatChangesNothingIsNoStep) {
  LoadTiles(doc, 2);
  doc.selection().Select(1);
  EXPECT_TRUE(doc.PaintCell(0));
  EXPECT_FALSE(doc.PaintCell(0));
  EXPECT_FALSE(doc.PaintCell(-1));
  EXPECT_FALSE(doc.PaintCell(64 * 64));
  doc.EndStroke();
  EXPECT_EQ(doc.history().count(), 1);
  doc.PickTile(7);  // an empty cell has no tile to pick
  EXPECT_EQ(doc.selection().index(), 1);
  doc.PickTile(0);
  doc.selection().Select(0);
  doc.PickTile(0);
  EXPECT_EQ(doc.selection().index(), 1);
}

}  // namespace
}  // namespace carto::test
