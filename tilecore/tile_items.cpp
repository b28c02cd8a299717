/*
 * Writes the tile list's size, count, pixel and attribute items at the stream position, each value
 * little-endian in the bytes its width code gives.
 */
#include "tilecore/tile_items.h"

#include "tilecore/byte_io.h"

namespace tilecore {

bool WriteSize(const TileList& tiles, std::FILE* f, int code) {
  if (!tiles.head() || !f) return false;
  const int bytes = WidthCodeBytes(code);
  // A width code with no byte count still counts as success, so the caller goes on to the next
  // item.
  if (bytes == 0) return true;
  WriteLE(f, static_cast<std::uint32_t>(tiles.width()), bytes);
  WriteLE(f, static_cast<std::uint32_t>(tiles.height()), bytes);
  return true;
}

bool WriteCount(const TileList& tiles, std::FILE* f, int code) {
  if (!tiles.head() || !f) return false;
  WriteLE(f, static_cast<std::uint32_t>(tiles.GetCount()), WidthCodeBytes(code));
  return true;
}

bool WritePixels(const TileList& tiles, std::FILE* f) {
  if (!tiles.head() || !f) return false;
  // Pixels go out in list order, tileBytes per tile, with no count or separator.
  for (const TileNode* n = tiles.head(); n; n = n->next)
    std::fwrite(n->pixels(), 1, static_cast<std::size_t>(tiles.tileBytes()), f);
  return true;
}

bool WriteAttrs(const TileList& tiles, std::FILE* f, int code) {
  if (!tiles.head() || !f) return false;
  const int bytes = WidthCodeBytes(code);
  if (bytes == 0) return true;
  for (const TileNode* n = tiles.head(); n; n = n->next) WriteLE(f, n->attr, bytes);
  return true;
}

// Unlike WriteAttrs, a zero-byte width is not checked for here: each tile's pixels are written and
// its attribute passed on with that width.
bool WritePixelsAttrs(const TileList& tiles, std::FILE* f, int code) {
  if (!tiles.head() || !f) return false;
  const int bytes = WidthCodeBytes(code);
  for (const TileNode* n = tiles.head(); n; n = n->next) {
    std::fwrite(n->pixels(), 1, static_cast<std::size_t>(tiles.tileBytes()), f);
    WriteLE(f, n->attr, bytes);
  }
  return true;
}

}  // namespace tilecore
