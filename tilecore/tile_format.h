#pragma once
// A tile file layout: tile size, attribute width, header string and the item list, with its
// ".tfx" format file and the round trip through the tile format dialog.

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace tilecore {

class UserInterface;

enum TileFormatItem : std::uint8_t {
  SizeByte = 0,
  SizeWord = 1,
  SizeDword = 2,
  CountByte = 3,
  CountWord = 4,
  CountDword = 5,
  TileData = 6,
  AttrData = 7,
  TileAttrData = 8,
  PaletteRgb = 9,
  PaletteQuad = 10,
};
inline constexpr int kTileFormatItemCount = 11;

// Which program does the work: the two differ in how they merge a tile file and in how they
// word one layout item.
enum class EditorKind { TileEditor, MapEditor };

// The item's name in code, "SizeByte" ... "PaletteQuad"; empty outside 0..10.
std::string_view TileFormatItemName(int code);
// The code for a name as above, or -1.
int TileFormatItemFromName(std::string_view name);

inline constexpr std::uint8_t kItemListEnd = 0xFF;
inline constexpr int kHeaderMaxBytes = 255;
inline constexpr int kMaxItems = 127;
inline constexpr std::array<std::uint8_t, 5> kDefaultTileItems = {SizeByte, CountWord, TileData,
                                                                  AttrData, PaletteRgb};

struct TileFormat {
  std::int32_t width = 16;   // -1 while unknown during reading
  std::int32_t height = 16;  // -1 while unknown during reading
  std::int32_t attrWidth = 0;
  std::string header;  // bytes in the Korean code page; empty for none
  std::array<std::uint8_t, 256> items{};
  std::int8_t itemCount = 0;

  // 16 x 16, 1-byte attributes, the default items, no header.
  static TileFormat Default();
  void SetItems(const std::uint8_t* codes, int count);
  // Low 8 bits of the header length: what is written and recorded.
  int HeaderLength() const { return static_cast<int>(header.size() % 256); }

  friend bool operator==(const TileFormat&, const TileFormat&) = default;
};

// The data path up to the last "." of its file name followed by `extension` (".tfx", ".mfx");
// a name without a dot, or with only a leading one, gets `extension` appended. The format file
// is always in the data file's folder.
std::string FormatFileName(const std::string& dataPath, const std::string& extension);

// The four fields of a ".tfx" file (3 + n bytes) on an open stream.
void WriteTileFormatFields(std::FILE* f, const TileFormat& format);
// Reads them into attrWidth, itemCount and items; false, with `format` untouched, when the
// stream ends before the last of them. A negative count reads no codes.
bool ReadTileFormatFields(std::FILE* f, TileFormat& format, int& headerLength);

// Writes the format file by path, atomically; false when it cannot be written.
bool WriteFormatFile(const std::string& path, const TileFormat& format);
// False when the file cannot be opened or is too short to hold its fields. Leaves width and
// height alone.
bool ReadFormatFile(const std::string& path, TileFormat& format, int& headerLength);

// What keeps a layout from being read back from its data file: the reader needs a size and a
// count item, both before the first TileData, AttrData or TileAttrData item.
enum class LayoutGap { None, NoSizeBeforeData, NoCountBeforeData, NoSize, NoCount };
LayoutGap FindLayoutGap(const TileFormat& format);

enum class LayoutMode { NewLayout, ChangeLayout };
// The tile format dialog round trip; true on OK, with the layout taken over as the mode says.
bool EditTileFormat(TileFormat& format, LayoutMode mode, UserInterface& ui);

}  // namespace tilecore
