#pragma once
// A tile editor's document for benchmarks of the tile windows: a set of `count` made-up tiles,
// a history and a current tile, and a user seam that answers nothing.

#include <QString>

#include "appframe/user_prompts.h"
#include "bench_files.h"
#include "editorui/edit_history.h"
#include "editorui/tile_set_model.h"
#include "editorui/tile_view_owner.h"

namespace bench {

class NoAnswers final : public appframe::UserPrompts {
 public:
  bool Show(const QString&, appframe::MessageButtons, appframe::MessageIcon) override {
    return false;
  }
};

class TileOwner final : public editorui::TileViewOwner {
 public:
  TileOwner(int tileSide, int count) {
    model_.Load([&](tilecore::TileSet& set) {
      MakeTiles(set, tileSide, tileSide, count);
      return true;
    });
  }
  editorui::TileSetModel& model() override { return model_; }
  editorui::EditHistory& history() override { return history_; }
  editorui::CurrentTile& selection() override { return selection_; }
  QString title() const override { return QStringLiteral("bench"); }

 private:
  editorui::TileSetModel model_;
  editorui::EditHistory history_;
  editorui::CurrentTile selection_;
};

}  // namespace bench
