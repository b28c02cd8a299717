#pragma once
// Tile files for the editor tests, byte by byte: the default layout (SizeByte, CountWord,
// TileData, AttrData, PaletteRgb) and its 8-byte format file.

#include <cstdint>
#include <string>
#include <vector>

#include "bytes.h"
#include "temp_dir.h"

namespace tessel::test {

using testsupport::Bytes;

// Header length 0, attribute width 0 (1 byte), 5 items: 0, 4, 6, 7, 9.
inline Bytes DefaultFormatFile() { return {0, 0, 5, 0, 4, 6, 7, 9}; }

// Palette entry i as 6-bit (r, g, b): a ramp that differs per channel.
inline Bytes RampPalette6() {
  Bytes palette;
  for (int i = 0; i < 256; ++i) {
    palette.push_back(static_cast<std::uint8_t>(i % 64));
    palette.push_back(static_cast<std::uint8_t>((i * 2) % 64));
    palette.push_back(static_cast<std::uint8_t>((63 - i % 64)));
  }
  return palette;
}

// Tile k is filled with fills[k] and has attribute attrs[k].
inline Bytes DefaultLayoutFile(int w, int h, const std::vector<std::uint8_t>& fills,
                               const std::vector<std::uint8_t>& attrs,
                               const Bytes& palette6 = RampPalette6()) {
  const auto n = static_cast<std::uint16_t>(fills.size());
  Bytes out = {static_cast<std::uint8_t>(w), static_cast<std::uint8_t>(h),
               static_cast<std::uint8_t>(n & 0xFF), static_cast<std::uint8_t>(n >> 8)};
  for (std::uint8_t fill : fills) out.insert(out.end(), static_cast<std::size_t>(w * h), fill);
  out.insert(out.end(), attrs.begin(), attrs.end());
  out.insert(out.end(), palette6.begin(), palette6.end());
  return out;
}

// Writes `name` (".til") and its ".tfx" into `dir`; gives the data file's path.
inline std::string WriteTilePair(const testsupport::TempDir& dir, const std::string& name, int w,
                                 int h, const std::vector<std::uint8_t>& fills,
                                 const std::vector<std::uint8_t>& attrs) {
  const std::string path = dir.File(name + ".til");
  testsupport::WriteBytes(path, DefaultLayoutFile(w, h, fills, attrs));
  testsupport::WriteBytes(dir.File(name + ".tfx"), DefaultFormatFile());
  return path;
}

}  // namespace tessel::test
