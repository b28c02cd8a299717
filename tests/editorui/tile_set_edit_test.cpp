// A whole-set operation as one step: what it appended and what it changed of layout, palette
// and header go back and come again; an operation that changed nothing is no step.
#include <gtest/gtest.h>

#include <vector>

#include "editorui/edit_history.h"
#include "editorui/edit_step.h"
#include "editorui/tile_set_edit_command.h"
#include "editorui/tile_set_model.h"
#include "tile_set_fixture.h"

namespace editorui {
namespace {

std::vector<std::uint8_t> Fill(std::uint8_t value) { return std::vector<std::uint8_t>(64, value); }

class TileSetEditTest : public ::testing::Test {
 protected:
  void SetUp() override {
    model.Load([&](tilecore::TileSet& set) {
      testsupport::MakeSet(set, 8, 8, {tilecore::SizeByte, tilecore::TileData}, {1, 2}, 1);
      return true;
    });
  }
  std::vector<int> Fills() const {
    std::vector<int> fills;
    for (int i = 0; i < model.count(); ++i) fills.push_back(model.set().tiles.GetPixels(i)[0]);
    return fills;
  }

  TileSetModel model;
  EditHistory history;
};

TEST_F(TileSetEditTest, AppendedTilesLayoutAndPaletteGoBackAndComeAgain) {
  const tilecore::TileFormat format = model.set().format;
  const auto palette = model.set().bmi.colors;
  const std::vector<int> fills = Fills();
  std::vector<TileChange::Kind> told;
  QObject::connect(&model, &TileSetModel::changed,
                   [&](const TileChange& change) { told.push_back(change.kind); });
  EditWholeSet(model, history, "test", [](tilecore::TileSet& set) {
    set.tiles.Append(Fill(7).data(), 3);
    set.tiles.Append(Fill(8).data(), 4);
    set.format.attrWidth = 2;
    set.format.header = "head";
    set.bmi.colors[5] = {1, 2, 3, 0};
  });
  ASSERT_EQ(history.count(), 1);
  EXPECT_EQ(told, std::vector<TileChange::Kind>{TileChange::Kind::Reset});
  const tilecore::TileFormat changed = model.set().format;
  history.Undo();
  EXPECT_EQ(Fills(), fills);
  EXPECT_EQ(model.set().format, format);
  EXPECT_EQ(model.set().bmi.colors, palette);
  history.Redo();
  EXPECT_EQ(Fills(), (std::vector<int>{fills[0], fills[1], 7, 8}));
  EXPECT_EQ(model.set().tiles.GetAttr(3), 4u);
  EXPECT_EQ(model.set().format, changed);
  EXPECT_EQ(model.set().bmi.colors[5], (tilecore::RgbQuad{1, 2, 3, 0}));
}

TEST_F(TileSetEditTest, AnOperationThatChangesNothingIsNoStep) {
  EditWholeSet(model, history, "test", [](tilecore::TileSet&) {});
  EXPECT_EQ(history.count(), 0);
  EXPECT_FALSE(history.isModified());
}

// None of the operations does it; if one ever did, the history must not pretend to undo it.
TEST_F(TileSetEditTest, AChangedEarlierTileForgetsTheHistoryAndStaysModified) {
  history.Push(new EditStep(QStringLiteral("earlier")));
  history.MarkSaved();
  EditWholeSet(model, history, "test", [](tilecore::TileSet& set) { set.tiles.SetAttr(0, 9); });
  EXPECT_EQ(history.count(), 0);
  EXPECT_TRUE(history.isModified());
}

}  // namespace
}  // namespace editorui
