/*
 * Fills in and converts a set's drawing header and palette, checks a layout just read, and copies
 * a whole set. InitTileSet sizes both the tiles and the header from format.width and
 * format.height, so the format must be set before it is called.
 */
#include "tilecore/tile_set.h"

#include <algorithm>

#include "tilecore/message_id.h"
#include "tilecore/user_interface.h"

namespace tilecore {

const std::array<RgbQuad, 256>& StartPalette() {
  static const std::array<RgbQuad, 256> colours = [] {
    std::array<RgbQuad, 256> start{};
    for (int k = 0; k < 128; ++k) {
      RgbQuad& c = start[static_cast<std::size_t>(k)];
      // Entries 0..127 step red with k % 8 and green with k / 8, in steps of 24 from 64, and blue
      // is 64 for the first 64 entries and 128 after them: k = 9 gives red 88, green 88, blue 64.
      // Entries 128..255 stay zero.
      c.red = static_cast<std::uint8_t>(64 + 24 * (k % 8));
      c.green = static_cast<std::uint8_t>(64 + 24 * ((k / 8) % 8));
      c.blue = k < 64 ? 64 : 128;
    }
    return start;
  }();
  return colours;
}

void TileSet::InitTileSet() {
  tiles.Create(format.width, format.height);
  bmi.biSize = 40;
  bmi.biWidth = format.width;
  // The negative height marks the rows as running top-down, matching the pixel order of a tile.
  bmi.biHeight = -format.height;
  bmi.biPlanes = 1;
  bmi.biBitCount = 8;
  bmi.biCompression = 0;
  bmi.biSizeImage = static_cast<std::int32_t>(static_cast<std::uint32_t>(format.width) *
                                              static_cast<std::uint32_t>(format.height));
  bmi.biXPelsPerMeter = bmi.biYPelsPerMeter = bmi.biClrUsed = bmi.biClrImportant = 0;
  std::copy_n(StartPalette().begin(), 128, bmi.colors.begin());
}

void TileSet::SetPaletteRgb6(const std::uint8_t* rgb6) {
  if (!rgb6) return;
  for (std::size_t i = 0; i < 256; ++i) {
    RgbQuad& c = bmi.colors[i];
    // Each 6-bit value is scaled by 4, so 63 becomes 252; PaletteRgb6 divides by 4 again, which
    // drops the low two bits of any colour set another way.
    c.red = static_cast<std::uint8_t>(rgb6[3 * i] * 4);
    c.green = static_cast<std::uint8_t>(rgb6[3 * i + 1] * 4);
    c.blue = static_cast<std::uint8_t>(rgb6[3 * i + 2] * 4);
    c.reserved = 0;
  }
}

std::array<std::uint8_t, 768> TileSet::PaletteRgb6() const {
  std::array<std::uint8_t, 768> rgb{};
  for (std::size_t i = 0; i < 256; ++i) {
    rgb[3 * i] = bmi.colors[i].red / 4;
    rgb[3 * i + 1] = bmi.colors[i].green / 4;
    rgb[3 * i + 2] = bmi.colors[i].blue / 4;
  }
  return rgb;
}

int TileSet::GetAttrBytes() const {
  switch (format.attrWidth) {
    case 1: return 2;
    case 2: return 4;
    default: return 1;
  }
}

bool TileSet::CheckFormat(std::int64_t count, UserInterface& ui) const {
  // A merge sets width and height to -1 before reading, so a file that never gave a size ends here
  // with NoTileSize.
  if (format.width < 0 || format.height < 0) {
    ui.Notice(MessageId::NoTileSize);
    return false;
  }
  if (count < 0) {
    ui.Notice(MessageId::NoTileCount);
    return false;
  }
  return true;
}

bool CopyTileSet(const TileSet& from, TileSet& to) {
  to.bmi = from.bmi;
  to.format = from.format;
  if (!from.tiles.IsUsable()) {
    to.tiles.Destroy();
    return true;
  }
  if (!to.tiles.Create(from.tiles.width(), from.tiles.height())) return false;
  to.tiles.Reserve(from.tiles.GetCount());
  for (const TileNode* node = from.tiles.head(); node; node = node->next)
    if (!to.tiles.Append(node->pixels(), node->attr)) return false;
  return true;
}

}  // namespace tilecore
