/*
 * Cuts a picture into whole tiles and numbers each one without touching the list. TileNumbers
 * indexes the list's attribute-0 tiles by a pixel hash, and NumberPictureTiles copies each cell
 * into a scratch tile and asks it for a number, so pixels not yet seen get numbers after the
 * list's count and are recorded in the PictureCells. AppendNewTiles later adds those recorded
 * pixels in order, so the numbers hold when the list has not changed between the two calls.
 */
#include "tilecore/picture_cells.h"

#include <cstring>
#include <unordered_map>

#include "tilecore/picture.h"

namespace tilecore {
namespace {

// Mixes whole 8-byte words first, then the leftover bytes. The hash only groups candidates: Find
// still compares every byte, so two tiles with the same hash are never taken for each other.
std::uint64_t HashPixels(const std::uint8_t* pixels, std::size_t n) {
  constexpr std::uint64_t kMul = 0x9E3779B97F4A7C15ull;
  std::uint64_t h = kMul;
  std::size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    std::uint64_t w;
    std::memcpy(&w, pixels + i, 8);
    h = (h ^ w) * kMul;
    h ^= h >> 29;
  }
  for (; i < n; ++i) h = (h ^ pixels[i]) * kMul;
  return h ^ (h >> 32);
}

// Tile numbers by pixels: the list's tiles of attribute 0 first, then the new ones.
class TileNumbers {
 public:
  // Keeps references to the list and to the cut, which must outlive it; Number writes the new
  // tiles into the cut.
  TileNumbers(const TileList& tiles, PictureCells& cut)
      : tiles_(tiles), cut_(cut), bytes_(static_cast<std::size_t>(tiles.tileBytes())) {
    byHash_.reserve(static_cast<std::size_t>(tiles.GetCount()));
    // Of equal list tiles the first keeps the number: later ones are never registered.
    for (std::int32_t n = 0; n < tiles.GetCount(); ++n) {
      if (tiles.GetAttr(n) != 0) continue;
      const std::uint64_t key = HashPixels(tiles.GetPixels(n), bytes_);
      // Registering only when no equal tile is found yet keeps a duplicate's later number out of
      // the index.
      if (Find(tiles.GetPixels(n), key) < 0) byHash_.emplace(key, n);
    }
  }

  // The number of the tile with these pixels; an unknown tile becomes the next new tile.
  std::int32_t Number(const std::uint8_t* pixels) {
    const std::uint64_t key = HashPixels(pixels, bytes_);
    if (const std::int32_t known = Find(pixels, key); known >= 0) return known;
    // Read before the increment: with 10 tiles in the list the first new tile gets 10 and the
    // second gets 11.
    const std::int32_t number = tiles_.GetCount() + cut_.newTiles++;
    // Stored so that PixelsOf can compare later cells with this tile.
    cut_.newPixels.insert(cut_.newPixels.end(), pixels, pixels + bytes_);
    byHash_.emplace(key, number);
    return number;
  }

 private:
  std::int32_t Find(const std::uint8_t* pixels, std::uint64_t key) const {
    const auto [first, last] = byHash_.equal_range(key);
    for (auto it = first; it != last; ++it)
      if (std::memcmp(PixelsOf(it->second), pixels, bytes_) == 0) return it->second;
    return -1;
  }
  // Numbers below the list's count are list tiles; others index newPixels, e.g. number 11 with 10
  // list tiles starts 1 × bytes_ in. The pointer is computed on each call because newPixels may
  // move as it grows.
  const std::uint8_t* PixelsOf(std::int32_t number) const {
    if (number < tiles_.GetCount()) return tiles_.GetPixels(number);
    return cut_.newPixels.data() + static_cast<std::size_t>(number - tiles_.GetCount()) * bytes_;
  }

  const TileList& tiles_;
  PictureCells& cut_;
  std::size_t bytes_;
  // A multimap, since different pixels can share a hash.
  std::unordered_multimap<std::uint64_t, std::int32_t> byHash_;
};

}  // namespace

PictureCells NumberPictureTiles(const TileList& tiles, const Picture& picture) {
  PictureCells cut;
  const std::int32_t width = tiles.width();
  const std::int32_t height = tiles.height();
  // An empty cut keeps highest at -1 and holds no cells.
  if (width <= 0 || height <= 0 || picture.width <= 0 || picture.height <= 0) return cut;
  // Integer division drops part-tiles: a 100-pixel-wide picture with 16-pixel tiles gives 6
  // columns, and its last 4 pixels are left out.
  cut.columns = picture.width / width;
  cut.rows = picture.height / height;
  cut.cells.reserve(static_cast<std::size_t>(cut.columns) * static_cast<std::size_t>(cut.rows));
  TileNumbers numbers(tiles, cut);
  const auto w = static_cast<std::size_t>(width);
  const auto pictureWidth = static_cast<std::size_t>(picture.width);
  std::vector<std::uint8_t> tile(static_cast<std::size_t>(tiles.tileBytes()));
  for (std::int32_t r = 0; r < cut.rows; ++r) {
    for (std::int32_t c = 0; c < cut.columns; ++c) {
      // Top-left pixel of cell (r, c) in the picture, whose rows are pictureWidth bytes apart.
      const std::uint8_t* src =
          picture.pixels.data() +
          static_cast<std::size_t>(r) * static_cast<std::size_t>(height) * pictureWidth +
          static_cast<std::size_t>(c) * w;
      // Gathers the cell's rows into one contiguous tile, the layout that HashPixels and the
      // comparisons expect.
      for (std::int32_t y = 0; y < height; ++y)
        std::memcpy(tile.data() + static_cast<std::size_t>(y) * w,
                    src + static_cast<std::size_t>(y) * pictureWidth, w);
      const std::int32_t number = numbers.Number(tile.data());
      cut.cells.push_back(number);
      if (number > cut.highest) cut.highest = number;
    }
  }
  return cut;
}

bool AppendNewTiles(TileList& tiles, const PictureCells& cut) {
  const auto bytes = static_cast<std::size_t>(tiles.tileBytes());
  // Appends with attribute 0, the only attribute the constructor of TileNumbers registers, so a
  // later cut matches these tiles.
  tiles.Reserve(cut.newTiles);
  for (std::int32_t t = 0; t < cut.newTiles; ++t)
    if (!tiles.Append(cut.newPixels.data() + static_cast<std::size_t>(t) * bytes, 0)) return false;
  return true;
}

}  // namespace tilecore
