/*
 * Writes a tile set as one uncompressed 8-bit BMP. TileBitmapSizeOf lays the tiles out ten to a
 * band, rounds each pixel row up to a multiple of four bytes, and adds the headers and palette.
 * WriteTileBitmap checks that size against the BMP fields, writes the headers, then writes the
 * pixel rows, gathered in blocks: the bottom band first and, within each band, the last tile row
 * first. ExportTileBitmap puts the result in place through an AtomicFile, and
 * ExportTileBitmapCommand adds the file dialog and sets errno for a failure.
 */
#include "tilecore/tile_bitmap.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <vector>

#include "tilecore/atomic_file.h"
#include "tilecore/byte_io.h"
#include "tilecore/tile_set.h"
#include "tilecore/user_interface.h"

namespace tilecore {
namespace {

constexpr int kTilesPerRow = 10;
// The file header, the 40-byte info header, and a palette of 256 four-byte entries.
constexpr std::uint32_t kHeaderBytes = 14 + 40 + 1024;

void WriteHeaders(std::FILE* f, const TileSet& set, std::uint32_t width, std::uint32_t height,
                  std::uint32_t imageBytes) {
  std::fwrite("BM", 1, 2, f);
  WriteLE(f, kHeaderBytes + imageBytes, 4);
  WriteLE(f, 0, 4);  // two reserved words
  WriteLE(f, kHeaderBytes, 4);
  WriteLE(f, 40, 4);
  WriteLE(f, width, 4);
  // A positive height stores the rows bottom first, which is why the loops below run backwards.
  WriteLE(f, height, 4);
  WriteLE(f, 1, 2);  // planes
  WriteLE(f, 8, 2);  // bits per pixel
  WriteLE(f, 0, 4);  // uncompressed
  WriteLE(f, imageBytes, 4);
  for (int i = 0; i < 4; ++i) WriteLE(f, 0, 4);  // resolutions and colour counts
  std::fwrite(set.bmi.colors.data(), 1, sizeof set.bmi.colors, f);
}

// Line y of the ten tiles of a band side by side; a missing tile gives zeros. The common tile
// widths get fixed-size copies, which the compiler turns into plain moves.
template <std::size_t W>
void FillRowFixed(std::uint8_t* row, const std::uint8_t* const* band, std::size_t y) {
  for (int c = 0; c < kTilesPerRow; ++c, row += W) {
    if (band[c])
      std::memcpy(row, band[c] + y * W, W);
    else
      std::memset(row, 0, W);
  }
}

void FillRow(std::uint8_t* row, const std::uint8_t* const* band, std::size_t y, std::size_t w) {
  switch (w) {
    case 8: return FillRowFixed<8>(row, band, y);
    case 16: return FillRowFixed<16>(row, band, y);
    case 32: return FillRowFixed<32>(row, band, y);
    default: break;
  }
  for (int c = 0; c < kTilesPerRow; ++c, row += w) {
    if (band[c])
      std::memcpy(row, band[c] + y * w, w);
    else
      std::memset(row, 0, w);
  }
}

}  // namespace

bool TileBitmapSize::Fits() const {
  return width <= std::numeric_limits<std::int32_t>::max() &&
         height <= std::numeric_limits<std::int32_t>::max() &&
         fileBytes <= std::numeric_limits<std::uint32_t>::max();
}

TileBitmapSize TileBitmapSizeOf(const TileSet& set) {
  const std::int64_t w = std::max(set.tiles.width(), 0);
  const std::int64_t h = std::max(set.tiles.height(), 0);
  // Rounds up: 23 tiles make 3 bands, the last one holding three tiles.
  const std::int64_t bands = (std::int64_t{set.tiles.GetCount()} + kTilesPerRow - 1) / kTilesPerRow;
  TileBitmapSize size;
  size.width = kTilesPerRow * w;
  size.height = bands * h;
  size.stride = (size.width + 3) / 4 * 4;
  // For 23 tiles of 16 x 16: width 160, height 48, stride 160, and 1078 + 7680 = 8758 bytes.
  size.fileBytes = kHeaderBytes + size.stride * size.height;
  return size;
}

bool WriteTileBitmap(const TileSet& set, std::FILE* f) {
  const TileBitmapSize size = TileBitmapSizeOf(set);
  if (!size.Fits()) return false;
  const auto imageBytes = static_cast<std::uint32_t>(size.fileBytes - kHeaderBytes);
  WriteHeaders(f, set, static_cast<std::uint32_t>(size.width),
               static_cast<std::uint32_t>(size.height), imageBytes);
  // Rows of no bytes, or no rows: nothing more to write.
  if (imageBytes == 0) return true;

  const TileList& tiles = set.tiles;
  const auto w = static_cast<std::size_t>(tiles.width());
  const auto h = static_cast<std::uint32_t>(tiles.height());
  const auto stride = static_cast<std::size_t>(size.stride);
  // A nonzero imageBytes means height and h are both above zero, so this division has a nonzero
  // divisor and gives back the band count.
  const auto bands = static_cast<std::uint32_t>(size.height / h);
  // Rows are gathered into large blocks: a write per short row costs more than the copying.
  // Memory goes by the rows there are, not by the block size.
  const std::size_t rowsPerBlock = std::clamp<std::size_t>((std::size_t{256} << 10) / stride, 1,
                                                           static_cast<std::size_t>(size.height));
  // Zeroed once: FillRow never writes the stride padding past the ten tiles, so that padding stays
  // zero in every row.
  std::vector<std::uint8_t> block(rowsPerBlock * stride, 0);
  std::size_t filled = 0;
  for (std::uint32_t b = bands; b-- > 0;) {
    const std::uint8_t* band[kTilesPerRow];
    for (int c = 0; c < kTilesPerRow; ++c)
      band[c] = tiles.GetPixels(
          static_cast<std::int32_t>(b * kTilesPerRow + static_cast<std::uint32_t>(c)));
    for (std::uint32_t y = h; y-- > 0;) {
      FillRow(block.data() + filled * stride, band, y, w);
      if (++filled == rowsPerBlock) {
        std::fwrite(block.data(), 1, block.size(), f);
        filled = 0;
      }
    }
  }
  // The rows left over after the last full block.
  if (filled > 0) std::fwrite(block.data(), 1, filled * stride, f);
  return true;
}

bool ExportTileBitmap(const TileSet& set, const std::string& path) {
  if (!TileBitmapSizeOf(set).Fits()) return false;
  AtomicFile out(path, Durability::Unsynced);  // an export, made again from the set
  if (!out.stream()) return false;
  // Its only false result comes from the size check, which has already passed here.
  WriteTileBitmap(set, out.stream());
  return out.Commit();
}

std::optional<std::string> ExportTileBitmapCommand(const TileSet& set, UserInterface& ui) {
  const auto choice = ui.ChooseFile({.save = true,
                                     .defaultExt = "bmp",
                                     .initialName = "*.bmp",
                                     .filter = {},
                                     .overwritePrompt = true});
  if (!choice) return std::nullopt;
  // Cleared so that a failure that sets no errno can be told apart and given EIO below.
  errno = 0;
  // A written file returns nothing, as a cancelled dialog does.
  if (ExportTileBitmap(set, choice->path)) return std::nullopt;
  // EFBIG replaces whatever errno the attempt left.
  if (!TileBitmapSizeOf(set).Fits()) errno = EFBIG;
  if (errno == 0) errno = EIO;
  return choice->path;
}

}  // namespace tilecore
