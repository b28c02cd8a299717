#include "tilecore/byte_io.h"
#include "tilecore/tile_set.h"

namespace tilecore {

bool TileSet::WriteTileFile(std::FILE* f) const {
  if (const int length = format.HeaderLength(); length > 0)
    std::fwrite(format.header.data(), 1, static_cast<std::size_t>(length), f);
  for (int i = 0; i < format.itemCount; ++i) {
    bool ok = true;
    switch (static_cast<std::int8_t>(format.items[static_cast<std::size_t>(i)])) {
      case SizeByte: ok = tiles.WriteSize(f, 0); break;
      case SizeWord: ok = tiles.WriteSize(f, 1); break;
      case SizeDword: ok = tiles.WriteSize(f, 2); break;
      case CountByte: ok = tiles.WriteCount(f, 0); break;
      case CountWord: ok = tiles.WriteCount(f, 1); break;
      case CountDword: ok = tiles.WriteCount(f, 2); break;
      case TileData: ok = tiles.WritePixels(f); break;
      case AttrData: ok = tiles.WriteAttrs(f, format.attrWidth); break;
      case TileAttrData: ok = tiles.WritePixelsAttrs(f, format.attrWidth); break;
      case PaletteRgb: {
        const auto rgb = PaletteRgb6();
        std::fwrite(rgb.data(), 1, rgb.size(), f);
        break;
      }
      case PaletteQuad: std::fwrite(bmi.colors.data(), 1, sizeof bmi.colors, f); break;
      default: break;
    }
    if (!ok) return false;
  }
  return true;
}

}  // namespace tilecore
