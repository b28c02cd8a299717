/*
 * Builds the document and carries out its edit commands: painting cells and stamps, taking a
 * stamp, picking a tile, resizing and reformatting the map, copy, paste and fill of areas, and the
 * tile pane's commands. Each map change is wrapped in a command pushed onto history_, which keeps
 * undo, redo and the modified state. The constructor forwards history's signals to Document.
 * strokeStart_ is shared by PaintStamp and StampCorner and is cleared by EndStroke, which also
 * seals history so a stroke's cells form one step.
 */
#include "carto/carto_doc.h"

#include <QCoreApplication>
#include <QFileSystemWatcher>
#include <cerrno>

#include "appframe/file_names.h"
#include "carto/cell_area_command.h"
#include "carto/map_layout_command.h"
#include "carto/map_resize_command.h"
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
namespace {

// A stamp is walked at every move of a stroke: a screenful of cells is plenty.
constexpr std::int64_t kMostStampCells = std::int64_t{1} << 16;
// %1 receives the stamp's column count and %2 its row count, in that order (see TakeStamp).
constexpr const char* kStampTaken = QT_TRANSLATE_NOOP("carto", "도장: %1 × %2칸");
constexpr const char* kStampTooLarge =
    QT_TRANSLATE_NOOP("carto", "선택영역이 너무 커서 도장으로 쓸 수 없습니다.");

}  // namespace

CCartoDoc::CCartoDoc(mapcore::MapUserInterface& ui, appframe::UserPrompts& messages,
                     editorui::RecoveryStore* recovery)
    : ui_(ui), messages_(messages) {
  // The default set is made before its fingerprint is kept, so a fresh document's empty tiles
  // count as saved and TilesUnsaved() starts false.
  SetUpTileSet();
  KeepTilesAsSaved();
  // The base class's SetModifiedFlag is named explicitly. This class's override writes into
  // history_, the very source of this signal, so calling the override here would feed the change
  // back into history.
  connect(&history_, &editorui::EditHistory::modifiedChanged, this,
          [this](bool modified) { Document::SetModifiedFlag(modified); });
  connect(&history_, &editorui::EditHistory::stateChanged, this,
          &appframe::Document::commandStateChanged);
  // A stamp names tiles by number: once tiles are renumbered or replaced it means others.
  connect(&tiles_, &editorui::TileSetModel::changed, this, [this](const editorui::TileChange& c) {
    using Kind = editorui::TileChange::Kind;
    // Any other kind of tile change keeps the current stamp.
    if (c.kind == Kind::Removed || c.kind == Kind::Reset) selection_.DropStamp();
  });
  // Recovery starts last, once the tiles and the history connections exist. With a null store,
  // recovery_ stays null and Recovery() returns null.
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
    // The item list is closed by a kItemListEnd entry placed just past the copied default items.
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
        return editorui::MapRecoveryJob(map.grid, map.format, tiles_.set(), tiles_.attrNames());
      },
      [this] {
        editorui::RecoveryInfo info;
        // An untitled map leaves originalPath empty.
        if (map_.doc().HasFile()) info.originalPath = map_.doc().filePath;
        // The question at the next start names the map as its window did.
        info.title = GetTitle().toStdString();
        info.layoutPending = layoutPending_;
        return info;
      });
}

// True marks the history dirty and false marks it saved. The Document's own flag then follows
// through the modifiedChanged connection.
void CCartoDoc::SetModifiedFlag(bool modified) {
  if (modified)
    history_.MarkDirty();
  else
    history_.MarkSaved();
}

// Both commands are created with the step as their parent, so one undo entry carries them. The
// map's cells are renumbered before the tile itself is removed.
std::unique_ptr<editorui::EditStep> CCartoDoc::RemoveTileStep(int index) {
  auto step = std::make_unique<editorui::EditStep>(QString::fromUtf8(editorui::kStepDeleteTile));
  new RenumberCellsCommand(map_, index, step.get());
  new editorui::TileRemoveCommand(tiles_, index, step.get());
  return step;
}

std::int64_t CCartoDoc::CurrentInside() {
  mapcore::MapDocument& map = map_.mutableDoc();
  // A current cell outside the grid is reset to 0 and written back. For example, after a 64 x 64
  // map shrinks to 32 x 32, a current of 3000 is at least 1024 cells, so it becomes 0.
  if (map.current < 0 || map.current >= map.grid.CellCount()) map.current = 0;
  return map.current;
}

// --- edits ----------------------------------------------------------------------------------

bool CCartoDoc::PaintCell(std::int64_t index) {
  const mapcore::MapGrid& grid = map_.doc().grid;
  if (index < 0 || index >= grid.CellCount() || !grid.HasCells()) return false;
  if (selection_.stamp().IsBlock()) return PaintStamp(index);
  // Only the low 16 bits of the tile index are kept. An index of 70000 paints 70000 & 0xFFFF =
  // 4464.
  const auto value = static_cast<std::uint16_t>(selection_.index() & 0xFFFF);
  // A cell that already holds the value gives false, and no step is pushed.
  if (grid.cells()[static_cast<std::size_t>(index)] == value) return false;
  return history_.Push(new PaintStrokeCommand(map_, index, value));
}

void CCartoDoc::EndStroke() {
  // Resetting strokeStart_ makes the next stroke's first stamp land exactly where it is painted,
  // instead of snapping to this stroke's grid.
  strokeStart_ = -1;
  history_.Seal();
}

std::int64_t CCartoDoc::StampCorner(std::int64_t index) const {
  const mapcore::MapGrid& grid = map_.doc().grid;
  const editorui::TileStamp& stamp = selection_.stamp();
  // Outside a stroke, or for a single tile, the index is returned unchanged. The width check also
  // keeps the divisions below from dividing by zero.
  if (strokeStart_ < 0 || !stamp.IsBlock() || grid.width() < 1) return index;
  const std::int64_t width = grid.width();
  const auto snap = [](std::int64_t at, std::int64_t start, std::int64_t step) {
    const std::int64_t d = at - start;
    // Rounds the offset from the start down to a multiple of the step, negative offsets included.
    // With start 5 and step 3, position 10 gives 5 + 1*3 = 8, and position 3 gives d = -2 and 5 -
    // 3 = 2.
    return start + (d >= 0 ? d / step : -((-d + step - 1) / step)) * step;
  };
  // Rows snap by the stamp's height and columns by its width, then are joined back into one cell
  // index.
  return snap(index / width, strokeStart_ / width, stamp.rows) * width +
         snap(index % width, strokeStart_ % width, stamp.columns);
}

// The part of the stamp inside the map; holes and cells that already hold their value are
// left out, and a stamp that changes nothing is no step.
bool CCartoDoc::PaintStamp(std::int64_t index) {
  const mapcore::MapGrid& grid = map_.doc().grid;
  const editorui::TileStamp& stamp = selection_.stamp();
  const std::int64_t corner = StampCorner(index);
  // The corner is computed before strokeStart_ is set. The first stamp of a stroke therefore goes
  // at `index` itself and becomes the origin for the stamps after it.
  if (strokeStart_ < 0) strokeStart_ = index;
  const std::int64_t width = grid.width();
  const std::int64_t left = corner % width;
  const std::int64_t top = corner / width;
  const auto cells = grid.cells();
  std::vector<PaintStrokeCommand::Cell> changes;
  // Both loops stop at the map's bottom and right edges, so the part of the stamp beyond them is
  // cut off.
  for (int r = 0; r < stamp.rows && top + r < grid.height(); ++r) {
    for (int c = 0; c < stamp.columns && left + c < width; ++c) {
      const std::int32_t value = stamp.At(c, r);
      if (value == editorui::TileStamp::kHole || top + r < 0 || left + c < 0) continue;
      const auto at = static_cast<std::uint32_t>((top + r) * width + left + c);
      const auto after = static_cast<std::uint16_t>(value & 0xFFFF);
      // Each change records its old and new value, which gives undo what to restore.
      if (cells[at] != after) changes.push_back({at, cells[at], after});
    }
  }
  // A stamp that changes no cell returns false without pushing anything.
  return !changes.empty() && history_.Push(new PaintStrokeCommand(map_, std::move(changes)));
}

void CCartoDoc::TakeStamp() {
  const mapcore::MapDocument& map = map_.doc();
  const int tw = TileWidth();
  const int th = TileHeight();
  if (!map.selection || !map.grid.HasCells() || tw < 1 || th < 1) return;
  const mapcore::MapRect& pixels = *map.selection;
  // Pixel edges are turned into cells by integer division. With 32-pixel tiles, the pixels 40,10
  // to 100,70 become cells 1,0 to 3,2.
  mapcore::MapRect cells{pixels.left / tw, pixels.top / th, pixels.right / tw, pixels.bottom / th};
  if (!map.grid.Clip(cells)) return;
  // The bounds are inclusive: columns 1 to 3 make 3 columns.
  const std::int64_t columns = cells.right - cells.left + 1;
  const std::int64_t rows = cells.bottom - cells.top + 1;
  // The size is checked in 64 bits before narrowing to int. A 256 x 256 area (65536 cells) passes;
  // 257 x 256 does not.
  if (columns * rows > kMostStampCells) {
    emit statusMessage(QCoreApplication::translate("carto", kStampTooLarge));
    return;
  }
  editorui::TileStamp stamp;
  stamp.columns = static_cast<int>(columns);
  stamp.rows = static_cast<int>(rows);
  const std::vector<std::uint16_t> values = map_.CellsOf(cells);
  stamp.values.assign(values.begin(), values.end());
  selection_.SelectStamp(std::move(stamp));
  emit statusMessage(QCoreApplication::translate("carto", kStampTaken).arg(columns).arg(rows));
}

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

void CCartoDoc::ChangeMapSize() {
  const mapcore::MapDocument& map = map_.doc();
  if (!map.grid.HasCells()) return;
  mapcore::MapSizeFields fields{.width = map.grid.width(),
                                .height = map.grid.height(),
                                .largestSide = mapcore::LargestMapSide(map.format),
                                .anchor = 0};
  // The anchor counts a 3 x 3 grid row by row. Anchor 5 gives x = 5 % 3 = 2 (right) and y = 5 / 3
  // = 1 (centre).
  if (ui_.EditMapSize(fields))
    ResizeMap(fields.width, fields.height, fields.anchor % 3, fields.anchor / 3);
}

bool CCartoDoc::ResizeMap(std::int32_t width, std::int32_t height, int anchorX, int anchorY) {
  const mapcore::MapDocument& map = map_.doc();
  const std::int32_t largest = mapcore::LargestMapSide(map.format);
  if (!map.grid.HasCells() || width > largest || height > largest ||
      !mapcore::IsValidMapSize(width, height) ||
      (width == map.grid.width() && height == map.grid.height()))
    return false;
  // strokeStart_ is a cell index taken under the old width. Ending the stroke first keeps it from
  // being read against the new size.
  EndStroke();
  return history_.Push(new MapResizeCommand(map_, width, height, {anchorX, anchorY}));
}

void CCartoDoc::CopyArea() { map_.mutableDoc().CopyArea(TileWidth(), TileHeight()); }

void CCartoDoc::PasteArea() {
  mapcore::MapDocument& map = map_.mutableDoc();
  if (!map.grid.HasCells() || !map.copiedArea) return;
  const mapcore::MapRect& source = *map.copiedArea;
  const std::int64_t col = CurrentInside() % map.grid.width();
  const std::int64_t row = CurrentInside() / map.grid.width();
  // The target keeps the copied area's size and starts at the current cell. A source spanning
  // columns 2 to 4 is pasted over col to col + 2.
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
  // The tile is taken now and captured by value, so the command fills with the tile that was
  // current when the command was given.
  const int tile = selection_.index();
  history_.Push(new CellAreaCommand(QString::fromUtf8(editorui::kStepFill), map_, cells,
                                    [&map, tw, th, tile] { return map.FillArea(tw, th, tile); }));
}

void CCartoDoc::LoadPalette() { carto::LoadPalette(tiles_, history_, ui_); }

void CCartoDoc::ChangeTileFormat() { carto::ChangeTileFormat(tiles_, history_, ui_); }

// Merged into an empty set, the tiles are those of the file just read: nothing to save yet.
void CCartoDoc::AddTileFile() {
  // The count is taken before the merge. A merge into a set that already had tiles stays unsaved
  // work.
  const bool wasEmpty = tiles_.count() == 0;
  carto::AddTileFile(tiles_, history_, ui_);
  if (wasEmpty && tiles_.count() > 0) KeepTilesAsSaved();
}

void CCartoDoc::ExportTileBitmap() {
  if (const auto failed = tilecore::ExportTileBitmapCommand(tiles_.set(), ui_))
    editorui::ReportSaveFailure(messages_, *failed, errno);
}

}  // namespace carto
