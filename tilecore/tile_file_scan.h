#pragma once
// The two passes shared by the tile file reader and the merge: the first walks the item list
// and records where each section lies, the second reads the tiles from those sections.

#include <cstdint>
#include <cstdio>
#include <string>

namespace tilecore {

class TileList;
class TileSet;
class UserInterface;

inline constexpr std::int64_t kNoSection = -1;

struct TileSections {
  std::int64_t pixels = kNoSection;
  std::int64_t attrs = kNoSection;
  std::int64_t paletteRgb = kNoSection;
  std::int64_t paletteQuad = kNoSection;
  std::int64_t count = -1;
  std::int64_t end = 0;  // where the tile file ends: the position after the last item
};

// First pass over `items` from the stream's position. Size items go into set.format.width and
// height; data items call CheckFormat (false, with its message, when size or count is missing).
bool ScanTileSections(std::FILE* f, const std::uint8_t* items, int itemCount, TileSet& set,
                      UserInterface& ui, TileSections& sections);

// Bytes of one tile, or -1 when width x height cannot be held in memory.
std::int64_t TileBufferBytes(std::int32_t width, std::int32_t height);

// Second pass: reads sections.count tiles of the list's size with `attrBytes`-byte attributes
// and adds them with Append, or AppendUnique when `unique`. Stops once the list is full. Bytes
// past the end of the stream leave the previous tile's pixels in place and attributes 0.
void ReadTileSections(std::FILE* f, const TileSections& sections, int attrBytes, bool unique,
                      TileList& tiles);

// Reads 768 bytes of 6-bit palette and/or 1024 bytes of RGBQUAD palette where recorded.
void ReadPalettes(std::FILE* f, const TileSections& sections, TileSet& set);

// Reads `length` header bytes; the text ends at the first zero byte.
std::string ReadHeaderText(std::FILE* f, int length);

}  // namespace tilecore
