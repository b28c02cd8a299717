#pragma once
// The two passes shared by the tile file reader and the merge: the first walks the item list
// and records where each section lies, the second reads the tiles from those sections.

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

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
  // The first size and count items the file ended inside, or whose 4 bytes were negative;
  // -1 for none.
  std::int16_t shortSize = -1;
  std::int16_t shortCount = -1;
};

// First pass over `items` from the stream's position. Size items go into set.format.width and
// height; data items call CheckFormat (false, with its message, when size or count is missing).
bool ScanTileSections(std::FILE* f, const std::uint8_t* items, int itemCount, TileSet& set,
                      UserInterface& ui, TileSections& sections);

// Bytes of one tile, or -1 when width x height cannot be held in memory.
std::int64_t TileBufferBytes(std::int32_t width, std::int32_t height);

// Second pass: reads sections.count tiles with `attrBytes`-byte attributes into a list and adds
// them with Append, or AppendUnique when `unique`; stops once the list is full. Bytes past the
// end of the stream leave the previous tile's pixels in place and attributes 0. Its memory is
// taken by Prepare, before the list is touched, and only for tiles that will be read.
class TileSectionReader {
 public:
  // For tiles of `tileBytes` into a list that can hold `capacity` tiles. False when the memory
  // cannot be had.
  bool Prepare(const TileSections& sections, std::int64_t tileBytes, int attrBytes,
               std::int64_t capacity);
  // Into `tiles`, whose tiles are the prepared size.
  void Read(std::FILE* f, bool unique, TileList& tiles);
  // Bytes Prepare took; 0 when no tile is to be read.
  std::size_t BufferBytes() const { return tile_.size() + batch_ * (record_ + attrRecord_); }

 private:
  TileSections sections_;
  std::size_t tileBytes_ = 0;
  std::size_t attrBytes_ = 0;
  bool interleaved_ = false;
  std::size_t record_ = 0;      // bytes of one tile in the pixel section
  std::size_t attrRecord_ = 0;  // bytes of one tile in a separate attribute section
  std::size_t batch_ = 0;       // tiles per read call
  std::vector<std::uint8_t> tile_;
  std::unique_ptr<std::uint8_t[]> pixelBuf_;
  std::unique_ptr<std::uint8_t[]> attrBuf_;
};

// Reads 768 bytes of 6-bit palette and/or 1024 bytes of RGBQUAD palette where recorded.
void ReadPalettes(std::FILE* f, const TileSections& sections, TileSet& set);

// Reads `length` header bytes; the text ends at the first zero byte.
std::string ReadHeaderText(std::FILE* f, int length);

}  // namespace tilecore
