#include "bench_files.h"

#include <cstdlib>
#include <filesystem>
#include <vector>

namespace bench {
namespace {

void TileBytes(int id, std::uint8_t* out, int bytes) {
  std::uint32_t x = static_cast<std::uint32_t>(id) * 2654435761u + 1u;
  for (int i = 0; i < bytes; ++i) {
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    out[i] = static_cast<std::uint8_t>(x);
  }
}

}  // namespace

std::string TempPath(const std::string& name) {
  static const std::string dir = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "tessel-bench-XXXXXX").string();
    return std::string(mkdtemp(pattern.data()));
  }();
  return dir + "/" + name;
}

void FillTileSet(tilecore::TileSet& set, int count) {
  set.format = tilecore::TileFormat::Default();
  set.format.width = set.format.height = 8;
  set.InitTileSet();
  std::uint8_t tile[64];
  for (int k = 0; k < count; ++k) {
    TileBytes(k, tile, 64);
    set.tiles.Append(tile, static_cast<std::uint32_t>(k));
  }
}

tilecore::Picture MakePicture(int width, int height, int distinct) {
  tilecore::Picture picture;
  picture.width = width;
  picture.height = height;
  picture.pixelCount = width * height;
  picture.pixels.resize(static_cast<std::size_t>(picture.pixelCount));
  const int columns = width / 8;
  std::uint8_t tile[64];
  for (int r = 0; r < height / 8; ++r) {
    for (int c = 0; c < columns; ++c) {
      TileBytes((r * columns + c) % distinct, tile, 64);
      for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
          picture.pixels[static_cast<std::size_t>((r * 8 + y) * width + c * 8 + x)] = tile[y * 8 + x];
    }
  }
  return picture;
}

}  // namespace bench
