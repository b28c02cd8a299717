/*
 * Hashes a tile set with a 64-bit FNV-1a digest. It adds the tile width and height, the palette
 * array, the tile count, and then each tile's attribute and pixels in index order. Equal values
 * are read as an unchanged set.
 */
#include "carto/tile_set_fingerprint.h"

#include <cstddef>

#include "tilecore/tile_set.h"

namespace carto {
namespace {

// FNV-1a, 64 bits: fast, and a chance change is caught with near certainty.
class Digest {
 public:
  void Add(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    // Each byte is XORed in and then multiplied, so the same bytes in a different order give a
    // different value.
    for (std::size_t i = 0; i < size; ++i) value_ = (value_ ^ bytes[i]) * 0x100000001b3ULL;
  }
  template <class T>
  void AddValue(const T& value) {
    // Hashes the object's raw bytes, so the result depends on the type's size and byte order.
    Add(&value, sizeof(value));
  }
  std::uint64_t value() const { return value_; }

 private:
  std::uint64_t value_ = 0xcbf29ce484222325ULL;
};

}  // namespace

std::uint64_t TileSetFingerprint(const tilecore::TileSet& set) {
  Digest digest;
  const tilecore::TileList& tiles = set.tiles;
  digest.AddValue(tiles.width());
  digest.AddValue(tiles.height());
  // The whole `colors` object is hashed, every entry, whether or not the tiles use it.
  digest.Add(set.bmi.colors.data(), sizeof(set.bmi.colors));
  const auto pixels =
      static_cast<std::size_t>(tiles.width()) * static_cast<std::size_t>(tiles.height());
  digest.AddValue(tiles.GetCount());
  for (std::int32_t i = 0; i < tiles.GetCount(); ++i) {
    digest.AddValue(tiles.GetAttr(i));
    // A tile without a pixel buffer adds only its attribute.
    if (const std::uint8_t* p = tiles.GetPixels(i)) digest.Add(p, pixels);
  }
  return digest.value();
}

}  // namespace carto
