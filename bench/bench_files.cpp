/*
 * Makes the benchmarks' inputs: the same pseudo-random bytes for the same tile id, tile sets and
 * pictures built from them, Base64 text of bytes, paths in one temporary folder removed at exit,
 * and the peak memory of the process.
 */
#include "bench_files.h"

#include <sys/resource.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <vector>

namespace bench {
namespace {

void TileBytes(int id, std::uint8_t* out, int bytes) {
  // Adding 1 keeps id 0 from starting at zero, a state that shifting and xoring would leave zero
  // for every byte.
  std::uint32_t x = static_cast<std::uint32_t>(id) * 2654435761u + 1u;
  for (int i = 0; i < bytes; ++i) {
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    out[i] = static_cast<std::uint8_t>(x);
  }
}

struct ScratchFolder {
  ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tessel-bench-XXXXXX").string();
    // mkdtemp writes the made folder's name over the XXXXXX in the string itself.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a scratch folder");
    path = pattern;
  }
  ~ScratchFolder() {
    // Errors are swallowed so the destructor cannot throw at program exit.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
  std::string path;
};

}  // namespace

std::string Base64(const std::vector<std::uint8_t>& bytes) {
  constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string text;
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    // Each 3 bytes give 4 characters; a last group of 1 byte gives 2 characters and "==", of 2
    // bytes 3 characters and "=", so 4 bytes give 8 characters.
    const std::uint32_t bits = std::uint32_t{bytes[i]} << 16 |
                               (i + 1 < bytes.size() ? std::uint32_t{bytes[i + 1]} << 8 : 0) |
                               (i + 2 < bytes.size() ? bytes[i + 2] : 0);
    text += kAlphabet[bits >> 18];
    text += kAlphabet[(bits >> 12) & 63];
    text += i + 1 < bytes.size() ? kAlphabet[(bits >> 6) & 63] : '=';
    text += i + 2 < bytes.size() ? kAlphabet[bits & 63] : '=';
  }
  return text;
}

std::string ScratchPath(const std::string& name) {
  // Made on the first call and shared by all later ones; it is deleted, with its contents, at
  // program exit.
  static const ScratchFolder folder;
  return folder.path + "/" + name;
}

void MakeTiles(tilecore::TileSet& set, int width, int height, int count) {
  set.format = tilecore::TileFormat::Default();
  set.format.width = width;
  set.format.height = height;
  set.InitTileSet();
  std::vector<std::uint8_t> tile(static_cast<std::size_t>(width) *
                                 static_cast<std::size_t>(height));
  for (int k = 0; k < count; ++k) {
    // Tile k is filled from id k, so the tiles differ from one another and are the same in every
    // run.
    TileBytes(k, tile.data(), static_cast<int>(tile.size()));
    set.tiles.Append(tile.data(), static_cast<std::uint32_t>(k));
  }
}

std::int64_t PeakRssKiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // The peak resident size of the process so far; Linux reports it in kilobytes.
  return usage.ru_maxrss;
}

tilecore::Picture MakePicture(int width, int height, int distinct) {
  tilecore::Picture picture;
  picture.width = width;
  picture.height = height;
  picture.pixelCount = width * height;
  // Resizing zeroes the pixels, so a right or bottom strip narrower than 8 pixels stays zero.
  picture.pixels.resize(static_cast<std::size_t>(picture.pixelCount));
  const int columns = width / 8;
  std::uint8_t tile[64];
  for (int r = 0; r < height / 8; ++r) {
    for (int c = 0; c < columns; ++c) {
      // The 8 x 8 blocks cycle through `distinct` patterns in reading order: with 4 columns and
      // distinct 3, the first row uses 0,1,2,0 and the second starts at 4 % 3 = 1.
      TileBytes((r * columns + c) % distinct, tile, 64);
      for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
          picture.pixels[static_cast<std::size_t>((r * 8 + y) * width + c * 8 + x)] =
              tile[y * 8 + x];
    }
  }
  return picture;
}

}  // namespace bench
