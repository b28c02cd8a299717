#pragma once
// The core's layout limits in tilekit's words: a value too large for its item, refused before
// anything is written.

#include <cstdint>
#include <string>

#include "mapcore/layout_limits.h"

namespace tilekit {

using mapcore::MapNeeds;

// The line for a shortfall, for a map of `needs` (sides and tile count) or a tile set of
// `format`; `hint` follows the reason for map items.
std::string ShortfallText(const mapcore::LayoutShortfall& shortfall, const MapNeeds& needs,
                          const tilecore::TileFormat& tiles, const std::string& hint = "");
// The layout to name in a refusal of a map layout.
inline constexpr const char* kWideMap =
    " (for example --layout MapSizeWord,MapCellsWord,MapTileFile)";

// A map side larger than its size item holds, and a tile number larger than its cell item
// holds; each fails naming `file`, with `hint` after the reason.
void CheckMapSides(const std::string& file, const mapcore::MapFormat& format, std::int64_t columns,
                   std::int64_t rows, const std::string& hint = "");
void CheckCellNumbers(const std::string& file, const mapcore::MapFormat& format, std::int64_t tiles,
                      const std::string& hint = "");
// Both of the above and the empty cell; fails naming `file` and the map layout to use instead.
void CheckMapLayoutHolds(const std::string& file, const mapcore::MapFormat& format,
                         const MapNeeds& needs);
// Tile size and count against the size and count items; fails naming `file`.
void CheckTileLayoutHolds(const std::string& file, const tilecore::TileFormat& format,
                          std::int64_t tiles);

}  // namespace tilekit
