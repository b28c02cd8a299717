/*
 * Writes a map file in the order of the layout's item list: first the header bytes, then one
 * record per item code. Sizes and cells are little-endian whatever the host. Size items give width
 * then height in 1, 2 or 4 bytes each, and cell items give each cell as one byte or as two. A code
 * outside the known items writes nothing.
 */
#include "mapcore/map_file.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#include "tilecore/byte_io.h"
#include "tilecore/tile_file.h"
#include "tilecore/tile_set.h"

namespace mapcore {
namespace {

// Cells per chunk. It bounds the stack buffers below to 32 KiB for byte cells and 64 KiB for word
// cells.
constexpr std::size_t kChunkCells = 32768;

void WriteSize(std::FILE* f, const MapGrid& grid, int bytes) {
  // Only the low `bytes` bytes go out: a width of 300 written as a one-byte size gives 44.
  tilecore::WriteLE(f, static_cast<std::uint32_t>(grid.width()), bytes);
  tilecore::WriteLE(f, static_cast<std::uint32_t>(grid.height()), bytes);
}

void WriteCellsByte(std::FILE* f, std::span<const std::uint16_t> cells) {
  std::uint8_t buffer[kChunkCells];
  for (std::size_t at = 0; at < cells.size(); at += kChunkCells) {
    const std::size_t n = std::min(kChunkCells, cells.size() - at);
    std::transform(cells.begin() + at, cells.begin() + at + n, buffer,
                   [](std::uint16_t cell) { return static_cast<std::uint8_t>(cell); });
    std::fwrite(buffer, 1, n, f);
  }
}

void WriteCellsWord(std::FILE* f, std::span<const std::uint16_t> cells) {
  // A map without cells has no buffer to hand over, not even for nothing.
  if (cells.empty()) return;
  // On a little-endian host the cells' memory is already in file order and goes out in one call.
  if constexpr (std::endian::native == std::endian::little) {
    std::fwrite(cells.data(), sizeof(std::uint16_t), cells.size(), f);
    return;
  }
  std::uint8_t buffer[2 * kChunkCells];
  for (std::size_t at = 0; at < cells.size(); at += kChunkCells) {
    const std::size_t n = std::min(kChunkCells, cells.size() - at);
    for (std::size_t i = 0; i < n; ++i) {
      // Each cell is split low byte first into the chunk buffer, matching what the little-endian
      // path writes.
      buffer[2 * i] = static_cast<std::uint8_t>(cells[at + i]);
      buffer[2 * i + 1] = static_cast<std::uint8_t>(cells[at + i] >> 8);
    }
    std::fwrite(buffer, 1, 2 * n, f);
  }
}

}  // namespace

void WriteMapFile(std::FILE* f, const MapGrid& grid, const MapFormat& format,
                  const tilecore::TileSet& tiles) {
  // A 300-byte header has a HeaderLength of 44, so only its first 44 bytes are written.
  std::fwrite(format.header.data(), 1, format.HeaderLength(), f);
  for (const std::uint8_t code : format.UsedItems()) {
    switch (code) {
      case MapSizeByte: WriteSize(f, grid, 1); break;
      case MapSizeWord: WriteSize(f, grid, 2); break;
      case MapSizeDword: WriteSize(f, grid, 4); break;
      // An empty tile set writes an incomplete tile file; the map goes on regardless.
      case MapTileFile: WriteTileFile(tiles, f); break;
      case MapCellsByte: WriteCellsByte(f, grid.cells()); break;
      case MapCellsWord: WriteCellsWord(f, grid.cells()); break;
      default: break;
    }
  }
}

}  // namespace mapcore
