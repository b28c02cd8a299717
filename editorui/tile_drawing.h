#pragma once
// Drawing tiles and what goes over them the way both editors draw them.

#include <QColor>
#include <QImage>
#include <QPoint>
#include <cstdint>
#include <vector>

class QPainter;
class QPalette;
class QRect;

namespace editorui {

class TileSetModel;

// Draws tile `index` into (x, y, w, h), scaled nearest-neighbour when that is not the tile's
// own size. False, with a 2 x 2 mark in white at the rectangle's centre, when the index names
// no tile.
bool DrawTile(QPainter& painter, TileSetModel& tiles, int index, int x, int y, int w, int h);

// Tile `index` as the user sees it while a stroke is on it: the preview of the line, rectangle
// or block being dragged when `preview` (tileBytes bytes) is not empty, else the tile itself.
QImage ShownTile(TileSetModel& tiles, int index, const std::vector<std::uint8_t>& preview);

// The raised frame of the current tile or cell, two lines wide inside `r`: an outer line in the
// shadow colour all round, so it shows on light tiles, and an inner one light above and left,
// dark below and right, so it shows on dark ones.
void DrawRaisedFrame(QPainter& painter, const QRect& r, const QPalette& colours);

// Grid lines between cells of `cellWidth` x `cellHeight` whose first cell's top-left corner is
// `origin`, over `area` only and not past `end` (the bottom-right corner of the last cell). Each
// line is half-dark with a faint light line beside it, so it shows on any tile.
struct CellGrid {
  QPoint origin;
  QPoint end;
  int cellWidth = 0;
  int cellHeight = 0;
};
void DrawCellGrid(QPainter& painter, const QRect& area, const CellGrid& grid);

// Laid over a selected area, under its outline: shows on light and dark tiles alike.
inline const QColor kSelectionFill(51, 153, 255, 80);

}  // namespace editorui
