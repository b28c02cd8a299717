/*
 * Writes a map as one BMP. The sizes are worked out in 64 bits, and pictures whose values overflow
 * the 32-bit header fields are refused. The code then writes the headers and palette and streams
 * the pixel rows through a buffered writer, map row by map row. For each map row, the cells' tiles
 * are looked up once, and each of their pixel rows is copied side by side and padded to the
 * stride. ExportMapBitmap does the same into an atomic file.
 */
#include "mapcore/map_bitmap.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <vector>

#include "tilecore/atomic_file.h"
#include "tilecore/byte_io.h"
#include "tilecore/tile_set.h"

namespace mapcore {
namespace {

using tilecore::WriteLE;

// Pixel rows are gathered here and written in large pieces: a fixed cost, whatever the map.
class RowWriter {
 public:
  explicit RowWriter(std::FILE* f) : f_(f) {}
  ~RowWriter() { Flush(); }
  // A null `bytes` writes n zero bytes, which serves both empty cells and row padding. The buffer
  // is flushed each time it fills, so any n is handled in pieces of at most 64 KiB.
  void Put(const std::uint8_t* bytes, std::size_t n) {
    while (n > 0) {
      const std::size_t take = std::min(n, sizeof(buffer_) - used_);
      if (bytes) {
        std::memcpy(buffer_ + used_, bytes, take);
        bytes += take;
      } else {
        std::memset(buffer_ + used_, 0, take);
      }
      used_ += take;
      n -= take;
      if (used_ == sizeof(buffer_)) Flush();
    }
  }
  // The destructor also calls this, so the last partly filled buffer reaches the file when the
  // writer goes out of scope.
  void Flush() {
    std::fwrite(buffer_, 1, used_, f_);
    used_ = 0;
  }

 private:
  std::FILE* f_;
  std::size_t used_ = 0;
  std::uint8_t buffer_[1 << 16];
};

void WriteHeaders(std::FILE* f, const MapBitmapSize& size, const tilecore::BitmapInfo& bmi) {
  std::fwrite("BM", 1, 2, f);
  // This value fits 4 bytes only because callers check Fits before writing.
  WriteLE(f, size.fileBytes, 4);
  WriteLE(f, 0, 4);  // two reserved words
  // The pixel data starts right after the headers and palette, at kBitmapHeaderBytes.
  WriteLE(f, kBitmapHeaderBytes, 4);
  WriteLE(f, static_cast<std::uint32_t>(bmi.biSize), 4);
  WriteLE(f, size.width, 4);
  WriteLE(f, size.height, 4);  // positive: bottom-up
  WriteLE(f, static_cast<std::uint16_t>(bmi.biPlanes), 2);
  WriteLE(f, static_cast<std::uint16_t>(bmi.biBitCount), 2);
  WriteLE(f, static_cast<std::uint32_t>(bmi.biCompression), 4);
  // The image byte count covers the padded rows: stride times height.
  WriteLE(f, size.stride * size.height, 4);
  WriteLE(f, static_cast<std::uint32_t>(bmi.biXPelsPerMeter), 4);
  WriteLE(f, static_cast<std::uint32_t>(bmi.biYPelsPerMeter), 4);
  WriteLE(f, static_cast<std::uint32_t>(bmi.biClrUsed), 4);
  WriteLE(f, static_cast<std::uint32_t>(bmi.biClrImportant), 4);
  for (const tilecore::RgbQuad& c : bmi.colors) {
    // BMP palette entries are stored in the order blue, green, red, reserved.
    const std::uint8_t quad[4] = {c.blue, c.green, c.red, c.reserved};
    std::fwrite(quad, 1, 4, f);
  }
}

}  // namespace

bool MapBitmapSize::Fits() const {
  return width <= std::numeric_limits<std::int32_t>::max() &&
         height <= std::numeric_limits<std::int32_t>::max() &&
         fileBytes <= std::numeric_limits<std::uint32_t>::max();
}

MapBitmapSize MapBitmapSizeOf(const MapGrid& grid, const tilecore::TileSet& tiles) {
  MapBitmapSize size;
  // A grid with no cells leaves every size at zero.
  if (!grid.HasCells()) return size;
  size.width = std::int64_t{grid.width()} * std::max(tiles.tiles.width(), 0);
  size.height = std::int64_t{grid.height()} * std::max(tiles.tiles.height(), 0);
  // Rows are padded to a multiple of 4 bytes; a width of 30 pixels gives a stride of 32.
  size.stride = (size.width + 3) / 4 * 4;
  // A 30 x 16 picture gives 1078 + 32 * 16 = 1590 bytes.
  size.fileBytes = kBitmapHeaderBytes + size.stride * size.height;
  return size;
}

void WriteMapBitmap(const MapGrid& grid, const tilecore::TileSet& tiles, std::FILE* f) {
  const MapBitmapSize size = MapBitmapSizeOf(grid, tiles);
  if (!grid.HasCells() || !size.Fits()) return;
  WriteHeaders(f, size, tiles.bmi);

  const std::int32_t tw = std::max(tiles.tiles.width(), 0);
  const std::int32_t th = std::max(tiles.tiles.height(), 0);
  // This many zero bytes follow each pixel row to reach the stride.
  const std::size_t padding = static_cast<std::size_t>(size.stride - size.width);
  // The tiles of one map row, looked up once for all of its pixel rows; nullptr draws as 0.
  std::vector<const std::uint8_t*> rowTiles(static_cast<std::size_t>(grid.width()));
  RowWriter out(f);
  // Map rows run from last to first and each tile's pixel rows from th - 1 down to 0, so the first
  // row in the file is the picture's bottom row, as a positive height requires.
  for (std::int32_t r = grid.height() - 1; r >= 0; --r) {
    for (std::int32_t c = 0; c < grid.width(); ++c) {
      const std::uint16_t cell = grid.At(c, r);
      rowTiles[c] = cell == kEmptyCell ? nullptr : tiles.tiles.GetPixels(cell);
    }
    for (std::int32_t y = th - 1; y >= 0; --y) {
      const std::size_t offset = static_cast<std::size_t>(y) * tw;
      for (const std::uint8_t* pixels : rowTiles) out.Put(pixels ? pixels + offset : nullptr, tw);
      out.Put(nullptr, padding);
    }
  }
}

bool ExportMapBitmap(const MapGrid& grid, const tilecore::TileSet& tiles, const std::string& path) {
  // These checks run before the file is opened, so a refused picture never touches the path.
  if (!grid.HasCells() || !MapBitmapSizeOf(grid, tiles).Fits()) return false;
  tilecore::AtomicFile file(path, tilecore::Durability::Unsynced);  // made again from the map
  if (!file.stream()) return false;
  WriteMapBitmap(grid, tiles, file.stream());
  return file.Commit();
}

}  // namespace mapcore
