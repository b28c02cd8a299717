#pragma once
// Map files for the editor tests, byte by byte: the default map layout (MapSizeByte,
// MapCellsByte, MapTileFile) with the default tile layout inside, and its 13-byte format file.

#include <cstdint>
#include <string>
#include <vector>

#include "bytes.h"
#include "temp_dir.h"

namespace carto::test {

using testsupport::Bytes;

// Map header 0, 3 items (0, 4, 3); tile header 0, attributes 1 byte, 5 items (0, 4, 6, 7, 9).
inline Bytes DefaultMapFormatFile() { return {0, 3, 0, 4, 3, 0, 0, 5, 0, 4, 6, 7, 9}; }

// A palette of 6-bit triples: entry i is (i % 64, 0, 63 - i % 64).
inline Bytes Palette6() {
  Bytes palette;
  for (int i = 0; i < 256; ++i) {
    palette.push_back(static_cast<std::uint8_t>(i % 64));
    palette.push_back(0);
    palette.push_back(static_cast<std::uint8_t>(63 - i % 64));
  }
  return palette;
}

// The default tile layout: tiles of w x h, tile k filled with k + 1, attributes 0.
inline Bytes DefaultTileFile(int w, int h, int count, const Bytes& palette6 = Palette6()) {
  Bytes out = {static_cast<std::uint8_t>(w), static_cast<std::uint8_t>(h),
               static_cast<std::uint8_t>(count & 0xFF), static_cast<std::uint8_t>(count >> 8)};
  for (int k = 0; k < count; ++k)
    out.insert(out.end(), static_cast<std::size_t>(w * h), static_cast<std::uint8_t>(k + 1));
  out.insert(out.end(), static_cast<std::size_t>(count), 0);
  out.insert(out.end(), palette6.begin(), palette6.end());
  return out;
}

// A map of w x h cells in the default layout with `tiles` embedded.
inline Bytes DefaultMapFile(int w, int h, const Bytes& cells, const Bytes& tiles) {
  Bytes out = {static_cast<std::uint8_t>(w), static_cast<std::uint8_t>(h)};
  testsupport::Append(out, cells);
  testsupport::Append(out, tiles);
  return out;
}

// A 3 x 2 map of 2 x 2 tiles: cells 0 1 FF / 1 0 FF, two tiles. Written with its format file
// unless `withFormat` is false; gives the map's path.
// MapSizeByte, MapCellsByte, no tiles; the tile layout after it is the default one.
inline Bytes NoTilesMapFormatFile() { return {0, 2, 0, 4, 0, 0, 5, 0, 4, 6, 7, 9}; }
inline Bytes DefaultTileFormatFile() { return {0, 0, 5, 0, 4, 6, 7, 9}; }

// Tiles of 8 x 8 filled as given, attributes 0, the palette above, in the default layout.
inline Bytes TileFileOf(const std::vector<std::uint8_t>& fills) {
  const auto n = static_cast<std::uint8_t>(fills.size());
  Bytes out = {8, 8, n, 0};
  for (std::uint8_t fill : fills) out.insert(out.end(), 64, fill);
  out.insert(out.end(), fills.size(), 0);
  testsupport::Append(out, Palette6());
  return out;
}

inline std::string WriteSmallMap(const testsupport::TempDir& dir, const std::string& name,
                                 bool withFormat = true) {
  const std::string path = dir.File(name + ".map");
  testsupport::WriteBytes(path,
                          DefaultMapFile(3, 2, {0, 1, 0xFF, 1, 0, 0xFF}, DefaultTileFile(2, 2, 2)));
  if (withFormat) testsupport::WriteBytes(dir.File(name + ".mfx"), DefaultMapFormatFile());
  return path;
}

}  // namespace carto::test
