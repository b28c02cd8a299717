/*
 * Moves a map layout between MapFormat and the map property dialog's fields; the header counts
 * only while useHeader is on, both when taken back and when its length is asked.
 */
#include "mapcore/map_layout_fields.h"

#include <algorithm>

#include "mapcore/map_grid.h"
#include "tilecore/tile_format.h"

namespace mapcore {

MapLayoutFields MapLayoutFieldsOf(const MapFormat& format, const std::string& header,
                                  std::int32_t width, std::int32_t height) {
  MapLayoutFields fields;
  fields.header = header;
  fields.useHeader = !header.empty();
  fields.width = width;
  fields.height = height;
  const auto items = format.UsedItems();
  std::copy(items.begin(), items.end(), fields.items.begin());
  fields.items[items.size()] = tilecore::kItemListEnd;
  fields.itemCount = static_cast<std::int8_t>(items.size());
  return fields;
}

MapLayoutFields DefaultMapLayoutFields() {
  return MapLayoutFieldsOf(MapFormat::Default(), "", kDefaultMapSide, kDefaultMapSide);
}

void TakeMapLayout(const MapLayoutFields& fields, MapFormat& format) {
  format.items = fields.items;
  // A negative count from the dialog is taken as an empty list.
  format.itemCount = std::max<std::int8_t>(fields.itemCount, 0);
  format.header = fields.useHeader ? fields.header : std::string();
}

int HeaderLengthOf(const MapLayoutFields& fields) {
  // Only the low byte of the length is kept: a 300-byte header gives 44.
  return fields.useHeader ? static_cast<int>(fields.header.size() % 256) : 0;
}

}  // namespace mapcore
