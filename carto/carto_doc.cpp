#include "carto/carto_doc.h"

#include <cerrno>

#include "appframe/file_names.h"
#include "carto/cell_area_command.h"
#include "carto/map_layout_command.h"
#include "carto/paint_stroke_command.h"
#include "carto/renumber_cells_command.h"
#include "carto/tile_commands.h"
#include "editorui/edit_step_names.h"
#include "editorui/qt_user_interface.h"
#include "editorui/recovery_jobs.h"
#include "editorui/recovery_writer.h"
#include "editorui/save_failure.h"
#include "editorui/tile_remove_command.h"
#include "mapcore/map_user_interface.h"
#include "tilecore/tile_bitmap.h"
#include "tilecore/tile_format.h"

namespace carto {

CCartoDoc::CCartoDoc(mapcore::MapUserInterface& ui, appframe::UserPrompts& messages,
                     editorui::RecoveryStore* recovery)
    : ui_(ui), messages_(messages) {
  SetUpTileSet();
  KeepTilesAsSaved();
  connect(&history_, &editorui::EditHistory::modifiedChanged, this,
          [this](bool modified) { Document::SetModifiedFlag(modified); });
  connect(&history_, &editorui::EditHistory::stateChanged, this,
          &appframe::Document::commandStateChanged);
  if (recovery) StartRecovery(*recovery);
}

CCartoDoc::~CCartoDoc() = default;

// 32 x 32 tiles in the default layout, none yet.
void CCartoDoc::SetUpTileSet() {
  tiles_.Load([](tilecore::TileSet& set) {
    set.format.width = set.format.height = 32;
    set.format.attrWidth = 0;
    const auto& items = tilecore::kDefaultTileItems;
    set.format.SetItems(items.data(), static_cast<int>(items.size()));
    set.format.items[items.size()] = tilecore::kItemListEnd;
    set.InitTileSet();
    return true;
  });
}

void CCartoDoc::StartRecovery(editorui::RecoveryStore& store) {
  recovery_ = std::make_unique<editorui::RecoveryWriter>(
      store, history_,
      [this] {
        const mapcore::MapDocument& map = map_.mutableDoc();
        return editorui::MapRecoveryJob(map.grid, map.format, tiles_.set());
      },
      [this] {
        editorui::RecoveryInfo info;
        if (map_.doc().HasFile()) info.originalPath = map_.doc().filePath;
        // The question at the next start names the map as its window did.
        info.title = GetTitle().toStdString();
        return info;
      });
}

void CCartoDoc::SetModifiedFlag(bool modified) {
  if (modified)
    history_.MarkDirty();
  else
    history_.MarkSaved();
}

std::unique_ptr<editorui::EditStep> CCartoDoc::RemoveTileStep(int index) {
  auto step = std::make_unique<editorui::EditStep>(QString::fromUtf8(editorui::kStepDeleteTile));
  new RenumberCellsCommand(map_, index, step.get());
  new editorui::TileRemoveCommand(tiles_, index, step.get());
  return step;
}

std::int64_t CCartoDoc::CurrentInside() {
  mapcore::MapDocument& map = map_.mutableDoc();
  if (map.current < 0 || map.current >= map.grid.CellCount()) map.current = 0;
  return map.current;
}

// --- edits ----------------------------------------------------------------------------------

bool CCartoDoc::PaintCell(std::int64_t index) {
  const mapcore::MapGrid& grid = map_.doc().grid;
  if (index < 0 || index >= grid.CellCount() || !grid.HasCells()) return false;
  const auto value = static_cast<std::uint16_t>(selection_.index() & 0xFFFF);
  if (grid.cells()[static_cast<std::size_t>(index)] == value) return false;
  return history_.Push(new PaintStrokeCommand(map_, index, value));
}

void CCartoDoc::EndStroke() { history_.Seal(); }

// An empty cell, or one whose tile is gone, has no tile to pick.
void CCartoDoc::PickTile(std::int64_t index) {
  const mapcore::MapGrid& grid = map_.doc().grid;
  if (index < 0 || index >= grid.CellCount() || !grid.HasCells()) return;
  const std::uint16_t value = grid.cells()[static_cast<std::size_t>(index)];
  if (value < tiles_.count()) selection_.Select(value);
}

void CCartoDoc::ChangeMapFormat() {
  // The map editor has always counted the command as a change, even when cancelled.
  if (!history_.Push(
          new MapLayoutCommand(map_, [this] { map_.mutableDoc().ChangeMapFormat(ui_); })))
    history_.MarkDirty();
}

void CCartoDoc::CopyArea() { map_.mutableDoc().CopyArea(TileWidth(), TileHeight()); }

void CCartoDoc::PasteArea() {
  mapcore::MapDocument& map = map_.mutableDoc();
  if (!map.grid.HasCells() || !map.copiedArea) return;
  const mapcore::MapRect& source = *map.copiedArea;
  const std::int64_t col = CurrentInside() % map.grid.width();
  const std::int64_t row = CurrentInside() / map.grid.width();
  const mapcore::MapRect target{col, row, col + source.right - source.left,
                                row + source.bottom - source.top};
  history_.Push(new CellAreaCommand(QString::fromUtf8(editorui::kStepPaste), map_, target,
                                    [&map] { return map.PasteArea(); }));
}

void CCartoDoc::FillArea() {
  mapcore::MapDocument& map = map_.mutableDoc();
  const int tw = TileWidth();
  const int th = TileHeight();
  if (!map.selection || tw < 1 || th < 1) return;
  const mapcore::MapRect& pixels = *map.selection;
  const mapcore::MapRect cells{pixels.left / tw, pixels.top / th, pixels.right / tw,
                               pixels.bottom / th};
  const int tile = selection_.index();
  history_.Push(new CellAreaCommand(QString::fromUtf8(editorui::kStepFill), map_, cells,
                                    [&map, tw, th, tile] { return map.FillArea(tw, th, tile); }));
}

void CCartoDoc::LoadPalette() { carto::LoadPalette(tiles_, history_, ui_); }

void CCartoDoc::ChangeTileFormat() { carto::ChangeTileFormat(tiles_, history_, ui_); }

// Merged into an empty set, the tiles are those of the file just read: nothing to save yet.
void CCartoDoc::AddTileFile() {
  const bool wasEmpty = tiles_.count() == 0;
  carto::AddTileFile(tiles_, history_, ui_);
  if (wasEmpty && tiles_.count() > 0) KeepTilesAsSaved();
}

void CCartoDoc::ExportTileBitmap() {
  if (const auto failed = tilecore::ExportTileBitmapCommand(tiles_.set(), ui_))
    editorui::ReportSaveFailure(messages_, *failed, errno);
}

}  // namespace carto
