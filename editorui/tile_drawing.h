#pragma once
// Drawing one tile of a set the way both editors draw tiles.

class QPainter;

namespace editorui {

class TileSetModel;

// Draws tile `index` into (x, y, w, h), scaled when that is not the tile's own size. False,
// with a 2 x 2 mark in white at the rectangle's centre, when the index names no tile.
bool DrawTile(QPainter& painter, TileSetModel& tiles, int index, int x, int y, int w, int h);

}  // namespace editorui
