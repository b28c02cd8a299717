#pragma once
// The map editor's map, owned once: the data core's map document (cells, layout, cursor,
// selection, file name), with every change of the cells announced by the area it touched, so
// that the map view repaints only that.

#include <QObject>
#include <cstdint>
#include <optional>
#include <span>

#include "mapcore/map_document.h"
#include "mapcore/map_rect.h"

namespace carto {

class MapModel : public QObject {
  Q_OBJECT

 public:
  explicit MapModel(QObject* parent = nullptr);
  ~MapModel() override;

  const mapcore::MapDocument& doc() const { return doc_; }

  // Where the user is, not what the map holds: no step, no announcement.
  void SetCursor(std::int64_t index) { doc_.current = index; }
  void SetSelection(std::optional<mapcore::MapRect> area) { doc_.selection = area; }

  // One cell; false (nothing announced) when it is outside or already holds `value`.
  bool SetCell(std::int64_t index, std::uint16_t value);
  // The cells of `area` (in cells, inside the map), row by row from `values`.
  void SetArea(const mapcore::MapRect& area, std::span<const std::uint16_t> values);
  // The cells of `area` as they are, row by row.
  std::vector<std::uint16_t> CellsOf(const mapcore::MapRect& area) const;
  // After the data core changed the cells of `area` itself.
  void AreaChanged(const mapcore::MapRect& area) { emit cellsChanged(area); }
  // After anything else: size, layout, a new or opened map.
  void Reset() { emit reset(); }

 signals:
  void cellsChanged(const mapcore::MapRect& area);
  void reset();

 private:
  // The cells and the layout change through the document's steps only.
  friend class CCartoDoc;
  friend class CellAreaCommand;
  friend class MapLayoutCommand;
  friend class MapResizeCommand;
  friend class PaintStrokeCommand;
  friend class RenumberCellsCommand;
  friend struct MapModelAccess;  // test fixtures and benchmarks build maps in place
  mapcore::MapDocument& mutableDoc() { return doc_; }

  mapcore::MapDocument doc_;
};

}  // namespace carto
