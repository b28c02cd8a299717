#pragma once
// The map editor's map, owned once: the data core's map document (cells, layout, cursor,
// selection, file name), with every change of the cells announced by the area it touched, so
// that the map view repaints only that.

#include <QObject>
#include <cstdint>
#include <span>

#include "mapcore/map_document.h"
#include "mapcore/map_rect.h"

namespace carto {

class MapModel : public QObject {
  Q_OBJECT

 public:
  explicit MapModel(QObject* parent = nullptr);
  ~MapModel() override;

  mapcore::MapDocument& doc() { return doc_; }
  const mapcore::MapDocument& doc() const { return doc_; }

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
  mapcore::MapDocument doc_;
};

}  // namespace carto
