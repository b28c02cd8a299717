#pragma once
// Which composed layouts read back exactly what they wrote. A user may compose layouts that lose
// data by design (a 1-byte count for 300 tiles, tiles before their size, a second data section
// that moves the first); tests that save and reopen demand identical bytes only for layouts
// that keep everything.

#include <cstdint>
#include <string>

#include "mapcore/map_format.h"
#include "mapcore/map_grid.h"
#include "tilecore/tile_set.h"

namespace testsupport {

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
// either in pixel sections (with or without attribute sections) or in interleaved sections
// only: the reader takes the last position of each section, so mixing the two kinds misplaces
// one of them.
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

// The map's size comes before its cells and fits its width, and an embedded tile file keeps
// everything too. Every cells item writes the same cells and the last one read wins, so a
// layout with both widths of cells keeps only cells that fit a byte.
inline bool MapLayoutRoundTrips(const mapcore::MapFormat& format, const mapcore::MapGrid& grid,
                                const tilecore::TileSet& tiles) {
  if (!HeaderRoundTrips(format.header)) return false;
  bool size = false, byteCells = false, wordCells = false;
  for (const std::uint8_t code : format.UsedItems()) {
    if (code <= mapcore::MapSizeDword) {
      if (!FitsWidth(grid.width(), code) || !FitsWidth(grid.height(), code)) return false;
      size = true;
    } else if (code == mapcore::MapTileFile) {
      if (!TileLayoutRoundTrips(tiles)) return false;
    } else if (code <= mapcore::MapCellsWord) {
      if (!size) return false;
      byteCells |= code == mapcore::MapCellsByte;
      wordCells |= code == mapcore::MapCellsWord;
    }
  }
  if (byteCells && wordCells)
    for (const std::uint16_t cell : grid.cells())
      if (cell > 0xFF) return false;
  return size;
}

}  // namespace testsupport
