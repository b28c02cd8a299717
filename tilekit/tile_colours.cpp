/*
 * Turns the tiles of a TMX map into 8-bit palette indices, a transparency flag per pixel and a
 * 256-entry RGB palette. ResolveTileColours keeps the pictures' own palette when every picture is
 * indexed and all share one palette. Otherwise it builds an exact palette from the colours it
 * meets, with black as entry 0. Both paths walk the pixels through ForEachPixel, so pixel i of
 * tile t lands at t*tileBytes+i in the arrays that EmptyTiles sizes and zeroes.
 */
#include "tilekit/tile_colours.h"

#include <unordered_map>

#include "tilekit/command_error.h"

namespace tilekit {
namespace {

using Rgba = std::array<std::uint8_t, 4>;

// Calls visit(at, image, offset) for every pixel of every tile, tile by tile, rows top first:
// `at` counts the pixels visited, `offset` is the pixel's position in its picture.
template <typename Visit>
void ForEachPixel(const TmxMap& map, Visit visit) {
  std::size_t at = 0;
  for (const TmxTile& tile : map.tiles) {
    const TmxImage& image = map.images[static_cast<std::size_t>(tile.image)];
    const auto pictureWidth = static_cast<std::size_t>(image.png.width);
    for (std::int32_t y = 0; y < map.tileHeight; ++y) {
      // E.g. a tile at (16, 32) in a picture 128 pixels wide starts its row y at (32+y)*128+16.
      const std::size_t row = static_cast<std::size_t>(tile.y + y) * pictureWidth +
                              static_cast<std::size_t>(tile.x);
      for (std::int32_t x = 0; x < map.tileWidth; ++x)
        visit(at++, image, row + static_cast<std::size_t>(x));
    }
  }
}

Rgba PaletteEntry(const tilecore::PngImage& png, std::size_t index) {
  // Palette entries take four bytes each, RGBA, so entry n starts at 4*n.
  const std::uint8_t* p = &png.palette[4 * index];
  return {p[0], p[1], p[2], p[3]};
}

Rgba ColourAt(const tilecore::PngImage& png, std::size_t offset) {
  // Indexed pictures look the pixel up in the palette; other pictures store RGBA for each pixel.
  if (png.indexed) return PaletteEntry(png, png.pixels[offset]);
  const std::uint8_t* p = &png.pixels[4 * offset];
  return {p[0], p[1], p[2], p[3]};
}

// Fully transparent, or the colour the tileset names as transparent.
bool IsClear(const TmxImage& image, const Rgba& colour) {
  // The named transparent colour matches on RGB alone, whatever the alpha.
  return colour[3] == 0 || (image.trans && (*image.trans)[0] == colour[0] &&
                            (*image.trans)[1] == colour[1] && (*image.trans)[2] == colour[2]);
}

// True when every picture is a palette picture, all with one palette. Palette pictures with
// different palettes are refused.
bool SharePalette(const TmxMap& map) {
  const TmxImage* first = nullptr;
  bool allIndexed = true;
  for (const TmxImage& image : map.images) {
    if (!image.png.indexed) {
      allIndexed = false;
    } else if (!first) {
      first = &image;
    } else if (image.png.palette != first->png.palette || image.trans != first->trans) {
      FailData(map.path, "the tileset pictures " + first->path + " and " + image.path +
                             " have different palettes; give them one palette, or save them as "
                             "truecolour PNGs");
    }
  }
  // A map with no pictures, or with any truecolour picture, takes the exact palette.
  return allIndexed && first;
}

TileColours EmptyTiles(const TmxMap& map) {
  TileColours colours;
  colours.tileBytes = map.tileWidth * map.tileHeight;
  const std::size_t total = map.tiles.size() * static_cast<std::size_t>(colours.tileBytes);
  colours.pixels.resize(total);
  colours.transparent.resize(total);
  return colours;
}

TileColours KeepPalette(const TmxMap& map) {
  TileColours colours = EmptyTiles(map);
  const TmxImage& image = map.images.front();
  std::array<bool, 256> clear{};
  // All 256 entries are copied and classified, including entries that no pixel uses.
  for (std::size_t i = 0; i < 256; ++i) {
    const Rgba entry = PaletteEntry(image.png, i);
    clear[i] = IsClear(image, entry);
    for (std::size_t c = 0; c < 3; ++c) colours.rgb[3 * i + c] = entry[c];
  }
  bool anyClear = false;
  bool zeroDrawn = false;
  ForEachPixel(map, [&](std::size_t at, const TmxImage& from, std::size_t offset) {
    const std::uint8_t index = from.png.pixels[offset];
    // Transparent pixels keep index 0 from EmptyTiles.
    if (clear[index]) {
      anyClear = true;
      colours.transparent[at] = 1;
      return;
    }
    colours.semiTransparent |= from.png.palette[4 * std::size_t{index} + 3] != 0xFF;
    zeroDrawn |= index == 0;
    colours.pixels[at] = index;
  });
  // Without transparent pixels, the palette is kept exactly as it is.
  if (!anyClear) return colours;
  const bool zeroBlack = colours.rgb[0] == 0 && colours.rgb[1] == 0 && colours.rgb[2] == 0;
  // Transparent pixels become entry 0 in black, so drawn pixels on entry 0 would change colour
  // unless that entry was black already.
  if (zeroDrawn && !zeroBlack)
    FailData(map.path,
             "the tileset pictures draw with palette entry 0 and have transparent pixels, which "
             "become entry 0 in black; move the colour of entry 0 to another entry, or make entry "
             "0 the transparent one");
  colours.rgb[0] = colours.rgb[1] = colours.rgb[2] = 0;
  return colours;
}

// A 24-bit RGB key that leaves out alpha, so colours differing only in alpha share one entry.
std::uint32_t Key(const Rgba& colour) {
  return std::uint32_t{colour[0]} << 16 | std::uint32_t{colour[1]} << 8 | colour[2];
}

TileColours ExactPalette(const TmxMap& map) {
  TileColours colours = EmptyTiles(map);
  // Black is entry 0, shared by black pixels and transparent ones; the others follow in the
  // order they are first met.
  std::unordered_map<std::uint32_t, std::uint8_t> indexOf{{0, 0}};
  std::size_t used = 1;
  bool tooMany = false;
  ForEachPixel(map, [&](std::size_t at, const TmxImage& image, std::size_t offset) {
    if (tooMany) return;
    const Rgba colour = ColourAt(image.png, offset);
    if (IsClear(image, colour)) {
      colours.transparent[at] = 1;
      return;
    }
    // Any alpha other than 255 among the drawn pixels is recorded for the caller.
    colours.semiTransparent |= colour[3] != 0xFF;
    const auto [entry, added] = indexOf.try_emplace(Key(colour), static_cast<std::uint8_t>(used));
    // used counts the entries taken. With black and 255 other colours, used is 256, so the next
    // new colour sets tooMany and the rest of the walk is skipped.
    if (added && used++ == 256) tooMany = true;
    if (added && !tooMany)
      for (std::size_t c = 0; c < 3; ++c) colours.rgb[3 * entry->second + c] = colour[c];
    colours.pixels[at] = entry->second;
  });
  if (tooMany)
    FailData(map.path,
             "the tileset pictures use more than 256 colours (black, which also stands for "
             "transparent pixels, and 255 others); quantise them to 255 colours first, for "
             "example: convert in.png -colors 255 PNG8:out.png");
  return colours;
}

}  // namespace

TileColours ResolveTileColours(const TmxMap& map) {
  return SharePalette(map) ? KeepPalette(map) : ExactPalette(map);
}

}  // namespace tilekit
