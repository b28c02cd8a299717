/*
 * Fixtures for the map benchmarks: a per-process scratch folder, built on the first ScratchPath
 * call and deleted with its contents at exit; tile sets of a chosen size filled with patterned
 * pixels; and peak resident memory read from getrusage.
 */
#include "map_bench_support.h"

#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <vector>

namespace mapbench {
namespace {

struct ScratchFolder {
  ScratchFolder()
      : path(std::filesystem::temp_directory_path() /
             ("bench_mapcore_" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(path);
  }
  ~ScratchFolder() {
    // Removal errors are dropped so that exiting never throws.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
  std::filesystem::path path;
};

}  // namespace

std::string ScratchPath(const std::string& name) {
  static const ScratchFolder folder;
  return (folder.path / name).string();
}

void MakeTiles(tilecore::TileSet& set, int width, int height, int count) {
  set.format = tilecore::TileFormat::Default();
  set.format.width = width;
  set.format.height = height;
  set.InitTileSet();
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height);
  for (int t = 0; t < count; ++t) {
    for (std::size_t i = 0; i < pixels.size(); ++i) {
      // Tile t starts at byte 31·t mod 256, e.g. tile 1 at 31. Since 31 is odd, up to 256 tiles
      // differ.
      pixels[i] = static_cast<std::uint8_t>(t * 31 + i);
    }
    set.tiles.Append(pixels.data(), 0);
  }
}

std::int64_t PeakRssKiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // On Linux ru_maxrss is already in KiB.
  return usage.ru_maxrss;
}

}  // namespace mapbench
