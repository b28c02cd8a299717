#pragma once
// The visible cells of the map view composed into one image, row by row, from the tile set
// model's converted tiles, then drawn with one painter call: a call per cell costs more than
// the cell's pixels when tiles are small. Scaling is by whole multiples, each tile pixel a
// zoom x zoom square. Only the pixels asked for are composed, however large a cell is.

#include <QImage>
#include <QPoint>
#include <QRect>
#include <cstdint>
#include <vector>

namespace editorui {
class TileSetModel;
}

namespace mapcore {
class MapGrid;
}

namespace carto {

class CellCanvas {
 public:
  // The cells under `area` (viewport pixels, inside the map) with the map scrolled by `scroll`
  // screen pixels, at `zoom`. The image is valid until the next call. An empty cell is black
  // with a 2 x 2 white mark at its centre, as the tile drawing marks a missing tile.
  const QImage& Compose(editorui::TileSetModel& tiles, const mapcore::MapGrid& grid, QRect area,
                        QPoint scroll, int zoom);

 private:
  void ComposeRow(int row, std::int64_t contentY);
  void MapRowTiles(std::int64_t cellRow);
  // The two rows of a cell that carry the mark of an empty cell.
  bool MarkRow(int inCellY) const {
    return inCellY == cellHeight_ / 2 - 1 || inCellY == cellHeight_ / 2;
  }

  editorui::TileSetModel* tiles_ = nullptr;
  const mapcore::MapGrid* grid_ = nullptr;
  QRect area_;
  QPoint scroll_;
  int zoom_ = 1;
  int cellWidth_ = 0;
  int cellHeight_ = 0;
  std::int64_t firstCol_ = 0;
  std::int64_t rowTilesOf_ = -1;  // the cell row rowTiles_ holds
  // Per visible column: the first pixel of the cell's tile, null for an empty cell. Tiles of a
  // set share one size, so one row stride serves them all.
  std::vector<const QRgb*> rowTiles_;
  std::int64_t tileStride_ = 0;  // in pixels
  std::vector<QRgb> pixels_;
  QImage image_;
};

}  // namespace carto
