#pragma once
// The whole map as one 8-bit bottom-up BMP in the tile set's palette. Rows are streamed from
// the tiles' own storage; the image is never built in memory.

#include <cstdint>
#include <cstdio>
#include <string>

#include "mapcore/map_grid.h"

namespace tilecore {
class TileSet;
}

namespace mapcore {

// Sizes of the picture, in 64 bits: W x H pixels, rows of S bytes, the whole file.
struct MapBitmapSize {
  std::int64_t width = 0;
  std::int64_t height = 0;
  std::int64_t stride = 0;
  std::int64_t fileBytes = 0;
  // False when the file would not fit the BMP header's 32-bit fields.
  bool Fits() const;
};
inline constexpr std::int64_t kBitmapHeaderBytes = 1078;

MapBitmapSize MapBitmapSizeOf(const MapGrid& grid, const tilecore::TileSet& tiles);

// Writes the picture at the stream's position; nothing when the map has no cells or the
// picture does not fit. Empty cells and numbers outside the set come out as palette index 0.
void WriteMapBitmap(const MapGrid& grid, const tilecore::TileSet& tiles, std::FILE* f);
// Writes the file atomically; false when there is nothing to write, the picture does not fit,
// or the file could not be written (an earlier file is then left as it was).
bool ExportMapBitmap(const MapGrid& grid, const tilecore::TileSet& tiles, const std::string& path);

}  // namespace mapcore
