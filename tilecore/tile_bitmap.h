#pragma once
// The whole tile set as one 8-bit BMP, ten tiles to a row. The tile size is that of the tiles
// held, whatever the set's format records.

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

namespace tilecore {

class TileSet;
class UserInterface;

// Sizes of the picture, in 64 bits: W x H pixels, rows of S bytes, the whole file.
struct TileBitmapSize {
  std::int64_t width = 0;
  std::int64_t height = 0;
  std::int64_t stride = 0;
  std::int64_t fileBytes = 0;
  // False when the file would not fit the BMP header's 32-bit fields.
  bool Fits() const;
};
TileBitmapSize TileBitmapSizeOf(const TileSet& set);

// Writes the picture at the stream's position; false, with nothing written, when it does not
// fit a BMP.
bool WriteTileBitmap(const TileSet& set, std::FILE* f);
// Writes the file atomically; false when the picture does not fit a BMP (nothing is written)
// or the file could not be written.
bool ExportTileBitmap(const TileSet& set, const std::string& path);
// The export command: asks for a path, then writes. No message on any path: the path chosen but
// not written comes back (errno tells why; EFBIG for a picture too large for a BMP), nothing
// when the picture was written or the dialog cancelled.
std::optional<std::string> ExportTileBitmapCommand(const TileSet& set, UserInterface& ui);

}  // namespace tilecore
