#pragma once
// The unit both editors load and save: the tiles, the drawing header with its 256-entry
// palette, and the layout.

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>

#include "tilecore/tile_format.h"
#include "tilecore/tile_list.h"

namespace tilecore {

class UserInterface;

enum class TileSaveResult {
  Saved,
  EmptySet,          // the layout holds items that need tiles, and there are none
  DataFileFailed,    // the data file could not be written (errno tells why)
  FormatFileFailed,  // the format file could not be written (errno tells why)
  NamedLikeFormatFile,  // the data file would be its own format file: nothing was written
};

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
};

class TileSet {
 public:
  TileList tiles;
  BitmapInfo bmi;
  TileFormat format;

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

  // Writes header and items at the stream's position; false at the first item that could not
  // be written (an empty set), the bytes written so far staying.
  bool WriteTileFile(std::FILE* f) const;
  // Reads a tile file at the stream's position in the layout held in `format` (width and height
  // -1 unless known) and leaves the stream at its end. False after a refused layout (message
  // shown) or a tile size or memory that cannot be had; tiles and palette are then untouched,
  // and format.width and height are again those of the tiles held.
  bool ReadTileFile(std::FILE* f, int headerLength, UserInterface& ui);

  // The tile editor's save: the data file and its ".tfx" are both written in full to temporary
  // files before either replaces the earlier one, so a failed write leaves the earlier files and
  // writes no format file. Only a format file that cannot be put in place after its data file
  // was leaves the new data file beside the earlier format file. A path whose ".tfx" would be
  // the data file itself is refused before anything is written.
  TileSaveResult SaveTileFilePair(const std::string& path) const;
  // As above, true when saved.
  bool SaveTileFile(const std::string& path) const;
  // As above, and a path named like its own format file is refused with a message: the editors'
  // save.
  bool SaveTileFile(const std::string& path, UserInterface& ui) const;
  // The tile editor's open, asking for a manual layout when the format file is missing.
  bool LoadTileFile(const std::string& path, UserInterface& ui);
};

// The map editor's "save tiles" command: asks for a path and writes the data and format files.
// Only a path named like its own format file is reported (and refused); other failures are
// silent.
void SaveTileFileCommand(const TileSet& set, UserInterface& ui);

}  // namespace tilecore
