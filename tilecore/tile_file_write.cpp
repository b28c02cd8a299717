#include "tilecore/byte_io.h"
#include "tilecore/tile_file.h"
#include "tilecore/tile_items.h"

namespace tilecore {
namespace {

// A damaged format file can hold any attribute width code. The reader takes an unknown code
// as 1 byte, so the writer does too: otherwise the file would not read back as it was written.
int WrittenAttrWidth(const TileFormat& format) {
  return WidthCodeBytes(format.attrWidth) > 0 ? format.attrWidth : 0;
}

}  // namespace

bool WriteTileFile(const TileSet& set, std::FILE* f) {
  const TileFormat& format = set.format;
  const TileList& tiles = set.tiles;
  const int attrWidth = WrittenAttrWidth(format);
  if (const int length = format.HeaderLength(); length > 0)
    std::fwrite(format.header.data(), 1, static_cast<std::size_t>(length), f);
  for (int i = 0; i < format.itemCount; ++i) {
    bool ok = true;
    switch (static_cast<std::int8_t>(format.items[static_cast<std::size_t>(i)])) {
      case SizeByte: ok = WriteSize(tiles, f, 0); break;
      case SizeWord: ok = WriteSize(tiles, f, 1); break;
      case SizeDword: ok = WriteSize(tiles, f, 2); break;
      case CountByte: ok = WriteCount(tiles, f, 0); break;
      case CountWord: ok = WriteCount(tiles, f, 1); break;
      case CountDword: ok = WriteCount(tiles, f, 2); break;
      case TileData: ok = WritePixels(tiles, f); break;
      case AttrData: ok = WriteAttrs(tiles, f, attrWidth); break;
      case TileAttrData: ok = WritePixelsAttrs(tiles, f, attrWidth); break;
      case PaletteRgb: {
        const auto rgb = set.PaletteRgb6();
        std::fwrite(rgb.data(), 1, rgb.size(), f);
        break;
      }
      case PaletteQuad: std::fwrite(set.bmi.colors.data(), 1, sizeof set.bmi.colors, f); break;
      default: break;
    }
    if (!ok) return false;
  }
  return true;
}

}  // namespace tilecore
