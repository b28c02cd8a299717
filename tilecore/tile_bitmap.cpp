#include "tilecore/tile_bitmap.h"

#include <cstring>
#include <vector>

#include "tilecore/atomic_file.h"
#include "tilecore/byte_io.h"
#include "tilecore/tile_set.h"
#include "tilecore/user_interface.h"

namespace tilecore {
namespace {

constexpr int kTilesPerRow = 10;
constexpr std::uint32_t kHeaderBytes = 14 + 40 + 1024;

void WriteHeaders(std::FILE* f, const TileSet& set, std::uint32_t width, std::uint32_t height,
                  std::uint32_t imageBytes) {
  std::fwrite("BM", 1, 2, f);
  WriteLE(f, kHeaderBytes + imageBytes, 4);
  WriteLE(f, 0, 4);  // two reserved words
  WriteLE(f, kHeaderBytes, 4);
  WriteLE(f, 40, 4);
  WriteLE(f, width, 4);
  WriteLE(f, height, 4);
  WriteLE(f, 1, 2);  // planes
  WriteLE(f, 8, 2);  // bits per pixel
  WriteLE(f, 0, 4);  // uncompressed
  WriteLE(f, imageBytes, 4);
  for (int i = 0; i < 4; ++i) WriteLE(f, 0, 4);  // resolutions and colour counts
  std::fwrite(set.bmi.colors.data(), 1, sizeof set.bmi.colors, f);
}

}  // namespace

void WriteTileBitmap(const TileSet& set, std::FILE* f) {
  const TileList& tiles = set.tiles;
  const auto w = static_cast<std::uint32_t>(set.format.width);
  const auto h = static_cast<std::uint32_t>(set.format.height);
  const auto n = static_cast<std::uint32_t>(tiles.GetCount());
  const std::uint32_t bands = (n + kTilesPerRow - 1) / kTilesPerRow;
  const std::uint32_t stride = (kTilesPerRow * w + 3) & ~3u;
  WriteHeaders(f, set, kTilesPerRow * w, bands * h, stride * bands * h);

  std::vector<std::uint8_t> row(stride, 0);
  for (std::uint32_t b = bands; b-- > 0;) {
    const std::uint8_t* band[kTilesPerRow];
    for (int c = 0; c < kTilesPerRow; ++c)
      band[c] = tiles.GetPixels(static_cast<std::int32_t>(b * kTilesPerRow + static_cast<std::uint32_t>(c)));
    for (std::uint32_t y = h; y-- > 0;) {
      for (int c = 0; c < kTilesPerRow; ++c) {
        std::uint8_t* out = row.data() + static_cast<std::size_t>(c) * w;
        if (band[c])
          std::memcpy(out, band[c] + std::size_t{y} * w, w);
        else
          std::memset(out, 0, w);
      }
      std::fwrite(row.data(), 1, row.size(), f);
    }
  }
}

bool ExportTileBitmap(const TileSet& set, const std::string& path) {
  AtomicFile out(path);
  if (!out.stream()) return false;
  WriteTileBitmap(set, out.stream());
  return out.Commit();
}

void ExportTileBitmapCommand(const TileSet& set, UserInterface& ui) {
  const auto choice = ui.ChooseFile({.save = true, .defaultExt = "bmp", .initialName = "*.bmp",
                                     .filter = {}, .overwritePrompt = true});
  if (choice) ExportTileBitmap(set, choice->path);
}

}  // namespace tilecore
