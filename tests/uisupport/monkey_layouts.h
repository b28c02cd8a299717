#pragma once
// Which composed layouts read back exactly what they wrote. A user may compose layouts that
// lose data by design (a 1-byte count for 300 tiles, tiles before their size, attributes
// without pixels); the monkey tests demand identical bytes after a save and reopen only for
// layouts that keep everything.

#include <cstdint>
#include <string>

#include "mapcore/map_document.h"
#include "tilecore/tile_set.h"

namespace uitest {

// Whether `value` survives an item of width code 0, 1 or 2 (1, 2 or 4 bytes).
inline bool FitsWidth(std::int64_t value, int widthCode) {
  if (value < 0) return false;
  if (widthCode == 0) return value <= 0xFF;
  if (widthCode == 1) return value <= 0xFFFF;
  return value <= 0x7FFFFFFF;
}

// A header is read up to its first zero byte, and only its length modulo 256 is recorded.
inline bool HeaderRoundTrips(const std::string& header) {
  return header.size() < 256 && header.find('\0') == std::string::npos;
}

// The tile writer fails on an empty set as soon as the layout holds a size, count, pixel or
// attribute item.
inline bool TileSetWritable(const tilecore::TileSet& set) {
  if (set.tiles.GetCount() > 0) return true;
  for (int i = 0; i < set.format.itemCount; ++i) {
    if (set.format.items[static_cast<std::size_t>(i)] <= tilecore::TileAttrData) return false;
  }
  return true;
}

// Size and count come before the first tile section and fit their widths, and the tiles sit
// either in a pixel section (with or without an attribute section) or in one interleaved
// section.
inline bool TileLayoutRoundTrips(const tilecore::TileSet& set) {
  const tilecore::TileFormat& f = set.format;
  if (!HeaderRoundTrips(f.header) || !TileSetWritable(set)) return false;
  bool size = false, count = false, pixels = false, attrs = false, interleaved = false;
  for (int i = 0; i < f.itemCount; ++i) {
    const int code = f.items[static_cast<std::size_t>(i)];
    if (code <= tilecore::SizeDword) {
      if (!FitsWidth(f.width, code) || !FitsWidth(f.height, code)) return false;
      size = true;
    } else if (code <= tilecore::CountDword) {
      if (!FitsWidth(set.tiles.GetCount(), code - tilecore::CountByte)) return false;
      count = true;
    } else if (code <= tilecore::TileAttrData) {
      if (!size || !count) return false;
      pixels |= code == tilecore::TileData;
      attrs |= code == tilecore::AttrData;
      interleaved |= code == tilecore::TileAttrData;
    }
  }
  if (!size || !count) return false;
  return interleaved ? !pixels && !attrs : pixels;
}

// The map's size comes before its cells and fits its width; an embedded tile file keeps
// everything too.
inline bool MapLayoutRoundTrips(const mapcore::MapDocument& map, const tilecore::TileSet& tiles) {
  if (!HeaderRoundTrips(map.format.header)) return false;
  bool size = false;
  for (const std::uint8_t code : map.format.UsedItems()) {
    if (code <= mapcore::MapSizeDword) {
      if (!FitsWidth(map.grid.width(), code) || !FitsWidth(map.grid.height(), code)) return false;
      size = true;
    } else if (code == mapcore::MapTileFile) {
      if (!TileLayoutRoundTrips(tiles)) return false;
    } else if (code <= mapcore::MapCellsWord) {
      if (!size) return false;
    }
  }
  return size;
}

}  // namespace uitest
