#pragma once
// The unit both editors load and save: the tiles, the drawing header with its 256-entry
// palette, and the layout. Reading and writing it are in tile_file.h.

#include <array>
#include <cstdint>
#include <string>

#include "tilecore/tile_format.h"
#include "tilecore/tile_list.h"

namespace tilecore {

class UserInterface;

struct RgbQuad {
  std::uint8_t blue = 0;
  std::uint8_t green = 0;
  std::uint8_t red = 0;
  std::uint8_t reserved = 0;
  friend bool operator==(const RgbQuad&, const RgbQuad&) = default;
};

// The 40-byte 8-bit top-down drawing header of one tile, followed by the palette.
static_assert(sizeof(RgbQuad) == 4, "the colour table is read and written as bytes");

struct BitmapInfo {
  std::int32_t biSize = 40;
  std::int32_t biWidth = 0;
  std::int32_t biHeight = 0;  // minus the tile height: rows run top-down
  std::int16_t biPlanes = 1;
  std::int16_t biBitCount = 8;
  std::int32_t biCompression = 0;
  std::int32_t biSizeImage = 0;
  std::int32_t biXPelsPerMeter = 0;
  std::int32_t biYPelsPerMeter = 0;
  std::int32_t biClrUsed = 0;
  std::int32_t biClrImportant = 0;
  std::array<RgbQuad, 256> colors{};

  friend bool operator==(const BitmapInfo&, const BitmapInfo&) = default;
};

// Why the last read of a tile file stopped, as the reader knows it: the callers word it.
enum class TileReadStop {
  None,             // the read succeeded
  Told,             // the user interface was given the reason (a notice)
  EndsBeforeSize,   // the file ends inside the size item (or a 4-byte size is negative)
  EndsBeforeCount,  // the same for the count item
  SizeNotHeld,      // tiles of the size read cannot be held in memory
};

struct TileReadFailure {
  TileReadStop stop = TileReadStop::None;
  std::uint8_t item = 0;  // the size or count item, for EndsBeforeSize and EndsBeforeCount
};

class TileSet {
 public:
  TileList tiles;
  BitmapInfo bmi;
  TileFormat format;
  // Bytes the file last read into the set lacked: it ended before its layout did, and the
  // tiles past its end repeat the last whole one. 0 for a whole file. Set by ReadTileFile, so
  // the editors can say so after an open.
  std::int64_t shortBy = 0;
  // Set by ReadTileFile: why a read failed.
  TileReadFailure readFailure;

  // Recreates `tiles` empty at format.width x format.height, sets the drawing header and
  // palette entries 0..127 to the default; entries 128..255 keep what they held.
  void InitTileSet();
  // Replaces all 256 entries from 6-bit (r, g, b) triples; nothing for a null buffer.
  void SetPaletteRgb6(const std::uint8_t* rgb6);
  // The palette as 6-bit triples, as the PaletteRgb item writes it.
  std::array<std::uint8_t, 768> PaletteRgb6() const;
  int GetAttrBytes() const;
  // True when width, height and count are all known (>= 0); otherwise the message for the first
  // missing one.
  bool CheckFormat(std::int64_t count, UserInterface& ui) const;
};

// The palette of a set nothing has chosen one for: entries 0..127 a colour cube, the rest black.
const std::array<RgbQuad, 256>& StartPalette();

// Makes `to` a copy of `from` with its own tiles (a snapshot another thread may write out).
// False when the tiles could not be had; `to` is then unusable.
bool CopyTileSet(const TileSet& from, TileSet& to);

}  // namespace tilecore
