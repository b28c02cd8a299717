/*
 * Puts every tileset tile's pixels into one 256-entry palette. CutTilePixels decodes the pictures,
 * and SharePalette then chooses the path. KeepPalette reuses the pictures' own indices when every
 * picture is a palette picture with one trans colour. Otherwise ExactPalette builds a palette from
 * the opaque colours met, with entry 0 reserved for the background. Either way, transparent pixels
 * are flagged in a parallel array and keep index 0. Refusals are thrown by Fail and returned as a
 * Problem by Catching. SettleBackground runs later and recolours entry 0 when something shows it.
 */
#include "tiledmap/tile_colours.h"

#include <algorithm>
#include <string>
#include <unordered_map>

#include "tiledmap/failure.h"
#include "tiledmap/tmx_pictures.h"

namespace tiledmap {
namespace {

using Rgba = std::array<std::uint8_t, 4>;

// Calls visit(at, image) for every pixel of every tile, tile by tile, rows top first: `at`
// counts the pixels visited, `image` is the view of the picture the tile is cut from.
template <typename Visit>
void ForEachPixel(const TmxMap& map, Visit visit) {
  // `at` runs on across tiles, so it indexes cut.indices, cut.rgba and the output arrays, which
  // all lay tiles out one after another.
  std::size_t at = 0;
  for (const TmxTile& tile : map.tiles) {
    const TmxImage& image = map.images[static_cast<std::size_t>(tile.image)];
    const std::size_t pixels =
        static_cast<std::size_t>(tile.width) * static_cast<std::size_t>(tile.height);
    for (std::size_t p = 0; p < pixels; ++p) visit(at++, image);
  }
}

Rgba Entry(const std::uint8_t* p) { return {p[0], p[1], p[2], p[3]}; }

const std::string& PathOf(const TmxMap& map, const TmxImage& image) {
  return map.pictures[static_cast<std::size_t>(image.picture)].path;
}

// Fully transparent, or the colour the tileset names as transparent.
bool IsClear(const TmxImage& image, const Rgba& colour) {
  return colour[3] == 0 || (image.trans && (*image.trans)[0] == colour[0] &&
                            (*image.trans)[1] == colour[1] && (*image.trans)[2] == colour[2]);
}

// True when every picture is a palette picture, all with one palette (which CutTilePixels
// saw to) and one trans colour. Palette pictures drawn with different trans colours are refused.
bool SharePalette(const TmxMap& map, const TilePixels& cut) {
  const TmxImage* first = nullptr;
  bool allIndexed = true;
  for (const TmxImage& image : map.images) {
    if (!cut.indexed[static_cast<std::size_t>(image.picture)]) {
      allIndexed = false;
    } else if (!first) {
      first = &image;
    } else if (image.trans != first->trans) {
      Fail(map.path, "the tileset pictures " + PathOf(map, *first) + " and " + PathOf(map, image) +
                         " have different palettes; give them one palette, or save them as "
                         "truecolour PNGs");
    }
  }
  // With no images at all `first` stays null, so the map goes to ExactPalette; a single truecolour
  // picture among palette ones does too.
  return allIndexed && first;
}

TileColours EmptyTiles(const TmxMap& map, const TilePixels& cut) {
  TileColours colours;
  // The size of a cell, even though cut tiles may be larger or smaller.
  colours.tileBytes = map.tileWidth * map.tileHeight;
  colours.starts = cut.starts;
  // Both arrays hold one byte per cut pixel and start at 0, so a transparent pixel is left at
  // index 0.
  colours.pixels.resize(cut.starts.back());
  colours.transparent.resize(cut.starts.back());
  return colours;
}

TileColours KeepPalette(const TmxMap& map, const TilePixels& cut) {
  TileColours colours = EmptyTiles(map, cut);
  // The front image stands for all of them, since SharePalette refused palette pictures whose
  // trans colours differ.
  const TmxImage& image = map.images.front();
  // Each entry is tested for clearness once; each pixel then looks up its index. For example, an
  // entry with alpha 0, or one whose RGB equals the trans colour, makes every pixel using it
  // transparent.
  std::array<bool, 256> clear{};
  for (std::size_t i = 0; i < 256; ++i) {
    const Rgba entry = Entry(&cut.palette[4 * i]);
    clear[i] = IsClear(image, entry);
    // Only RGB reaches the output palette; partial alpha just sets semiTransparent.
    for (std::size_t c = 0; c < 3; ++c) colours.rgb[3 * i + c] = entry[c];
  }
  ForEachPixel(map, [&](std::size_t at, const TmxImage&) {
    const std::uint8_t index = cut.indices[at];
    if (clear[index]) {
      colours.anyTransparent = true;
      colours.transparent[at] = 1;
      return;
    }
    colours.semiTransparent |= cut.palette[4 * std::size_t{index} + 3] != 0xFF;
    // Records an opaque pixel on entry 0, which SettleBackground then may not recolour.
    colours.zeroDrawn |= index == 0;
    colours.pixels[at] = index;
  });
  return colours;
}

// Packs RGB into 24 bits for the hash key, e.g. (1, 2, 3) gives 0x010203; alpha is left out, so
// colours differing only in alpha share an entry.
std::uint32_t Key(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  return std::uint32_t{red} << 16 | std::uint32_t{green} << 8 | blue;
}

TileColours ExactPalette(const TmxMap& map, const TilePixels& cut) {
  TileColours colours = EmptyTiles(map, cut);
  // The background colour is entry 0, shared by pixels of that colour and transparent ones; the
  // others follow in the order they are first met.
  const auto& background = map.background;
  // Seeding the background at 0 means an opaque pixel of the background colour also takes index 0.
  std::unordered_map<std::uint32_t, std::uint8_t> indexOf{
      {Key(background[0], background[1], background[2]), 0}};
  for (std::size_t c = 0; c < 3; ++c) colours.rgb[c] = background[c];
  std::size_t used = 1;
  bool tooMany = false;
  ForEachPixel(map, [&](std::size_t at, const TmxImage& image) {
    if (tooMany) return;
    const Rgba colour = Entry(&cut.rgba[4 * at]);
    if (IsClear(image, colour)) {
      colours.anyTransparent = true;
      colours.transparent[at] = 1;
      return;
    }
    colours.semiTransparent |= colour[3] != 0xFF;
    const auto [entry, added] =
        indexOf.try_emplace(Key(colour[0], colour[1], colour[2]), static_cast<std::uint8_t>(used));
    // `used` counts entries handed out. The post-increment compares first, so the colour that
    // would take index 256 (the 257th, counting the background) sets tooMany, and every later
    // pixel is skipped.
    if (added && used++ == 256) tooMany = true;
    if (added && !tooMany)
      for (std::size_t c = 0; c < 3; ++c) colours.rgb[3 * entry->second + c] = colour[c];
    colours.pixels[at] = entry->second;
  });
  // Fail throws, and the Catching in ResolveTileColours turns the throw into the returned Problem.
  if (tooMany)
    Fail(map.path,
         "the tileset pictures use more than 256 colours (the background colour, which "
         "transparent pixels show, and 255 others); quantise them to 255 colours first, for "
         "example: convert in.png -colors 255 PNG8:out.png");
  return colours;
}

std::string HexColour(const std::uint8_t* rgb) {
  constexpr char kDigits[] = "0123456789abcdef";
  std::string text = "#";
  for (int c = 0; c < 3; ++c) {
    // High nibble, then low: 0xA5 gives "a5".
    text += kDigits[rgb[c] >> 4];
    text += kDigits[rgb[c] & 15];
  }
  return text;
}

}  // namespace

Result<TileColours> ResolveTileColours(TmxMap& map) {
  return Catching([&] {
    const TilePixels cut = CutTilePixels(map);
    TileColours colours = SharePalette(map, cut) ? KeepPalette(map, cut) : ExactPalette(map, cut);
    colours.attributes.reserve(map.tiles.size());
    // One attribute per tileset tile, in map.tiles order, matching `starts`.
    for (const TmxTile& tile : map.tiles) colours.attributes.push_back(tile.attribute);
    return colours;
  });
}

Status SettleBackground(const TmxMap& map, bool emptyCells, TileColours& colours) {
  // If no pixel is transparent and no cell is empty, nothing shows entry 0 as background, so the
  // palette stays as it is.
  if (!colours.anyTransparent && !emptyCells) return Done{};
  // Entry 0 already has the background's colour, so there is nothing to change, even when
  // zeroDrawn.
  if (std::equal(map.background.begin(), map.background.end(), colours.rgb.begin())) return Done{};
  // Entry 0 differs from the background and something shows it; recolouring would also change the
  // opaque pixels drawn with it, so this case is refused.
  if (colours.zeroDrawn)
    return Problem{map.path,
                   "the tiles draw with palette entry 0 (" + HexColour(colours.rgb.data()) +
                       "), but empty cells and transparent pixels become entry 0 in the map's "
                       "background colour (" +
                       HexColour(map.background.data()) +
                       "); move the colour of entry 0 to another entry, or make entry 0 the "
                       "transparent one"};
  // Overwrites only the first three bytes, entry 0's RGB.
  std::copy(map.background.begin(), map.background.end(), colours.rgb.begin());
  return Done{};
}

}  // namespace tiledmap
