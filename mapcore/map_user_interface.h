#pragma once
// The map side of the seam between the data core and the user: the map property dialog on top
// of what the tile core asks.

#include <array>
#include <cstdint>
#include <string>

#include "tilecore/user_interface.h"

namespace mapcore {

// Fields of the map property dialog. Handed in with the item list closed by kItemListEnd; on
// OK the dialog has written every field back. `header` holds bytes in the Korean code page.
struct MapLayoutFields {
  std::string header;
  bool useHeader = false;
  std::int32_t width = 64;
  std::int32_t height = 64;
  std::array<std::uint8_t, 256> items{};
  std::int8_t itemCount = 0;
};

// Fields of the map size dialog: the new size, each side at most `largestSide`, and the
// anchor, row x 3 + column of the side or corner the old map keeps to.
struct MapSizeFields {
  std::int32_t width = 64;
  std::int32_t height = 64;
  std::int32_t largestSide = 0;
  std::int32_t anchor = 0;
};

class MapUserInterface : public tilecore::UserInterface {
 public:
  // Runs the map property dialog; `lockSize` shows the map size without letting it change.
  // True on OK, with `fields` updated; on Cancel `fields` may hold anything.
  virtual bool EditMapLayout(MapLayoutFields& fields, bool lockSize) = 0;
  // Runs the map size dialog; true on OK with `fields` updated. Nobody to ask: Cancel.
  virtual bool EditMapSize(MapSizeFields&) { return false; }
};

}  // namespace mapcore
