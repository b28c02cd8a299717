/*
 * Holds a map's grid, format, file names, current cell, pixel selection and copied area, and
 * converts between pixel points and cell indices for a given tile size. Editing actions first
 * check that the grid has cells and that the tile sizes are positive. They then turn the pixel
 * selection into a cell rectangle and hand it to the grid. NewMap and ChangeMapFormat get their
 * layout from the user through MapUserInterface.
 */
#include "mapcore/map_document.h"

#include <algorithm>

#include "mapcore/map_layout_fields.h"
#include "tilecore/message_id.h"
#include "tilecore/user_interface.h"

namespace mapcore {

MapDocument::MapDocument() : format(MapFormat::Default()) {
  grid.SetSize(kDefaultMapSide, kDefaultMapSide);
  grid.AllocateCells();
}

std::int64_t MapDocument::CellFromPoint(MapPoint point, std::int32_t tileWidth,
                                        std::int32_t tileHeight) const {
  if (!grid.HasCells() || tileWidth < 1 || tileHeight < 1) return -1;
  // The point is clamped into the map's pixel area, so a point outside it picks the nearest edge
  // cell; in a 10-cell-wide map with 8-pixel tiles, x = 500 becomes 79, which is column 9.
  const std::int64_t x =
      std::clamp<std::int64_t>(point.x, 0, std::int64_t{grid.width()} * tileWidth - 1);
  const std::int64_t y =
      std::clamp<std::int64_t>(point.y, 0, std::int64_t{grid.height()} * tileHeight - 1);
  // Cells are numbered row by row: point (20, 17) with 8 x 8 tiles falls in row 2, column 2,
  // giving index 2 * width + 2.
  return y / tileHeight * grid.width() + x / tileWidth;
}

MapPoint MapDocument::CellTopLeft(std::int64_t index, std::int32_t tileWidth,
                                  std::int32_t tileHeight) const {
  if (grid.width() < 1 || index < 0) return {};
  // This is the reverse of CellFromPoint: index 23 in a 10-wide map with 8 x 8 tiles gives (24,
  // 16).
  return {index % grid.width() * tileWidth, index / grid.width() * tileHeight};
}

bool MapDocument::NewMap(MapUserInterface& ui) {
  MapLayoutFields fields = DefaultMapLayoutFields();
  if (!ui.EditMapLayout(fields, false)) return false;
  // The size is checked before anything is changed, so a refused size leaves the old map, format
  // and file names as they were.
  if (!IsValidMapSize(fields.width, fields.height)) {
    ui.Notice(tilecore::MessageId::MapAllocFailed);
    return false;
  }
  TakeMapLayout(fields, format);
  fileName = kUntitledMap;
  filePath = kUntitledMap;
  hasFile = false;
  grid.SetSize(fields.width, fields.height);
  // KeepCurrentInside runs even when the reset fails, so current always ends within the new cell
  // count.
  const bool ok = grid.ResetMapCells(ui);
  KeepCurrentInside();
  return ok;
}

void MapDocument::ChangeMapFormat(MapUserInterface& ui) {
  MapLayoutFields fields = MapLayoutFieldsOf(format, format.header, grid.width(), grid.height());
  if (ui.EditMapLayout(fields, true)) TakeMapLayout(fields, format);
}

void MapDocument::KeepCurrentInside() {
  // An out-of-range current, for example after the map shrinks, falls back to cell 0.
  if (current < 0 || current >= grid.CellCount()) current = 0;
}

std::optional<MapRect> MapDocument::SelectedCells(std::int32_t tileWidth,
                                                  std::int32_t tileHeight) const {
  if (!selection || tileWidth < 1 || tileHeight < 1) return std::nullopt;
  // Pixel edges are divided by the tile size: a selection from (9, 0) to (23, 7) with 8-pixel
  // tiles covers columns 1 to 2 of row 0.
  return MapRect{selection->left / tileWidth, selection->top / tileHeight,
                 selection->right / tileWidth, selection->bottom / tileHeight};
}

void MapDocument::CopyArea(std::int32_t tileWidth, std::int32_t tileHeight) {
  if (!grid.HasCells()) return;
  // Without a selection, the previously copied area stays in place.
  if (const auto cells = SelectedCells(tileWidth, tileHeight)) copiedArea = cells;
}

bool MapDocument::PasteArea() {
  if (!grid.HasCells() || !copiedArea) return false;
  KeepCurrentInside();
  // The current cell gives the paste's top-left column and row, and KeepCurrentInside first makes
  // sure that it names a real cell.
  grid.PasteArea(*copiedArea, current % grid.width(), current / grid.width());
  return true;
}

bool MapDocument::FillArea(std::int32_t tileWidth, std::int32_t tileHeight,
                           std::int32_t tileNumber) {
  if (!grid.HasCells()) return false;
  const auto cells = SelectedCells(tileWidth, tileHeight);
  if (!cells) return false;
  grid.FillArea(*cells, static_cast<std::uint16_t>(tileNumber));
  return true;
}

void MapDocument::RenumberCells(std::int32_t removed) { grid.RenumberCells(removed); }

}  // namespace mapcore
