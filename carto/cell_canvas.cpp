/*
 * Builds the visible part of the map view as one RGB32 image over a reusable pixel buffer, one
 * screen row at a time. Compose stores the shared state (tile set, grid, area, scroll, zoom and
 * cell size in pixels). It then either copies each row from the row above or composes it with
 * ComposeRow. ComposeRow gets the tile pointers for its cell row from MapRowTiles. MapRowTiles
 * caches them by row number, so the screen rows within one cell row look their tiles up only once.
 */
#include "carto/cell_canvas.h"

#include <algorithm>
#include <cstring>

#include "editorui/tile_set_model.h"
#include "mapcore/map_grid.h"

namespace carto {

namespace {
// Colours of an empty cell and of the mark at its centre.
const QRgb kEmpty = qRgb(0, 0, 0);
const QRgb kMark = qRgb(255, 255, 255);
}  // namespace

const QImage& CellCanvas::Compose(editorui::TileSetModel& tiles, const mapcore::MapGrid& grid,
                                  QRect area, QPoint scroll, int zoom) {
  tiles_ = &tiles;
  grid_ = &grid;
  area_ = area;
  scroll_ = scroll;
  zoom_ = zoom;
  // Cell size on screen: each tile pixel becomes zoom x zoom screen pixels.
  cellWidth_ = tiles.TileWidth() * zoom;
  cellHeight_ = tiles.TileHeight() * zoom;
  // 64-bit sums keep area plus scroll from overflowing int; example: left 10, scroll 250, cell
  // width 32 gives first column 8.
  firstCol_ = (area.left() + std::int64_t{scroll.x()}) / cellWidth_;
  // Drops the cached row tiles, since the tiles, grid or geometry may differ from the last call.
  rowTilesOf_ = -1;
  const auto size =
      static_cast<std::size_t>(area.width()) * static_cast<std::size_t>(area.height());
  // The buffer only grows, so a smaller area reuses it; the QImage wraps the buffer without
  // copying it.
  if (pixels_.size() < size) pixels_.resize(size);
  image_ = QImage(reinterpret_cast<uchar*>(pixels_.data()), area.width(), area.height(),
                  area.width() * static_cast<int>(sizeof(QRgb)), QImage::Format_RGB32);
  for (int row = 0; row < area.height(); ++row) {
    const std::int64_t contentY = area.top() + std::int64_t{scroll.y()} + row;
    // A row that shows the same tile rows as the one above is a copy of it, unless one of the
    // two crosses the marks of empty cells.
    const int inCellY = static_cast<int>(contentY % cellHeight_);
    // A row whose inCellY is not a multiple of zoom reads the same tile row as the row above
    // (inCellY / zoom is unchanged) and lies in the same cell; row 0 has nothing to copy from.
    // Example: at zoom 3, inCellY 4 reads tile row 1, just as inCellY 3 does.
    if (row > 0 && inCellY % zoom_ != 0 && !MarkRow(inCellY) && !MarkRow(inCellY - 1)) {
      std::memcpy(image_.scanLine(row), image_.scanLine(row - 1),
                  static_cast<std::size_t>(area.width()) * sizeof(QRgb));
      continue;
    }
    ComposeRow(row, contentY);
  }
  return image_;
}

void CellCanvas::MapRowTiles(std::int64_t cellRow) {
  if (rowTilesOf_ == cellRow) return;
  rowTilesOf_ = cellRow;
  // Last visible column, taken from the area's right edge; rowTiles_ gets one entry per column
  // from firstCol_ through it.
  const std::int64_t lastCol = (area_.right() + std::int64_t{scroll_.x()}) / cellWidth_;
  rowTiles_.assign(static_cast<std::size_t>(lastCol - firstCol_ + 1), nullptr);
  // The grid is row-major: cell row cellRow starts at cellRow times the width.
  const std::uint16_t* line = grid_->cells().data() + cellRow * grid_->width();
  for (std::size_t i = 0; i < rowTiles_.size(); ++i) {
    const QImage* tile = tiles_->TileImage(line[firstCol_ + static_cast<std::int64_t>(i)]);
    // A value with no tile image stays null and is drawn as an empty cell.
    if (!tile) continue;
    rowTiles_[i] = reinterpret_cast<const QRgb*>(tile->constBits());
    tileStride_ = tile->bytesPerLine() / static_cast<std::int64_t>(sizeof(QRgb));
  }
}

// One screen row: each cell's span of it, copied (1:1) or each tile pixel repeated zoom times.
void CellCanvas::ComposeRow(int row, std::int64_t contentY) {
  const std::int64_t cellRow = contentY / cellHeight_;
  const int inCellY = static_cast<int>(contentY % cellHeight_);
  const int tileRow = inCellY / zoom_;
  const bool markRow = MarkRow(inCellY);
  MapRowTiles(cellRow);
  auto* out = reinterpret_cast<QRgb*>(image_.scanLine(row));
  int x = 0;
  // x counts screen pixels written so far; the loop stops once the row is full, even if columns
  // remain.
  for (std::size_t i = 0; i < rowTiles_.size() && x < area_.width(); ++i) {
    const std::int64_t cellLeft = (firstCol_ + static_cast<std::int64_t>(i)) * cellWidth_;
    // Offset of the next screen pixel inside this cell, nonzero only for a cell partly scrolled
    // off the left. Example: cell width 32 and content x 40 give from 8 in column 1.
    const int from = static_cast<int>(area_.left() + std::int64_t{scroll_.x()} + x - cellLeft);
    // Takes the rest of the cell or the rest of the row, whichever is shorter.
    const int count = std::min(cellWidth_ - from, area_.width() - x);
    QRgb* span = out + x;
    if (const QRgb* tile = rowTiles_[i]) {
      const QRgb* source = tile + tileRow * tileStride_;
      if (zoom_ == 1) {
        std::copy_n(source + from, count, span);
      } else {
        // Screen pixel from + k reads tile pixel (from + k) / zoom, which repeats each tile pixel
        // zoom times.
        for (int k = 0; k < count; ++k) span[k] = source[(from + k) / zoom_];
      }
    } else {
      std::fill(span, span + count, kEmpty);
      // The two middle columns of the cell; together with the two mark rows they form the 2 x 2
      // mark, drawn only where those columns fall inside this span.
      for (int markX : {cellWidth_ / 2 - 1, cellWidth_ / 2}) {
        if (markRow && markX >= from && markX < from + count) span[markX - from] = kMark;
      }
    }
    x += count;
  }
}

}  // namespace carto
