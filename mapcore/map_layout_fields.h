#pragma once
// Moving a map layout to and from the map property dialog's fields.

#include <cstdint>
#include <string>

#include "mapcore/map_format.h"
#include "mapcore/map_user_interface.h"

namespace mapcore {

// The fields handed to the dialog: the item list closed by kItemListEnd.
MapLayoutFields MapLayoutFieldsOf(const MapFormat& format, const std::string& header,
                                  std::int32_t width, std::int32_t height);
// What a new map and a map without format file offer: no header, 64 x 64, the default items.
MapLayoutFields DefaultMapLayoutFields();
// Takes the item list and the header (empty unless the dialog's header box is on).
void TakeMapLayout(const MapLayoutFields& fields, MapFormat& format);
// The header length the dialog asks for: that of its header when the box is on, else 0.
int HeaderLengthOf(const MapLayoutFields& fields);

}  // namespace mapcore
