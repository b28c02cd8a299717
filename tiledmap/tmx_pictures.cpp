/*
 * Cuts every tile's pixels out of its picture into one flat buffer. The buffer is first sized from
 * all tiles' widths and heights. Then each picture in index order is taken out of the map, decoded
 * if it was not kept from its reading, checked against its header size and the palette, and its
 * tiles are copied to their own starts. Because pictures go in index order, later palettes are
 * compared with that of the lowest-numbered palette picture.
 */
#include "tiledmap/tmx_pictures.h"

#include <cerrno>

#include "tilecore/input_file.h"
#include "tiledmap/failure.h"

namespace tiledmap {
namespace {

// The tiles of each picture, as indices into map.tiles.
std::vector<std::vector<std::size_t>> TilesByPicture(const TmxMap& map) {
  // One list per picture. A tile reaches its picture through its image, since several images
  // (different trans colours) can share one picture.
  std::vector<std::vector<std::size_t>> tiles(map.pictures.size());
  for (std::size_t t = 0; t < map.tiles.size(); ++t) {
    const TmxImage& image = map.images[static_cast<std::size_t>(map.tiles[t].image)];
    // Tiles go in map.tiles order, so each list holds tile indices in ascending order.
    tiles[static_cast<std::size_t>(image.picture)].push_back(t);
  }
  return tiles;
}

// `at` is the tile's first pixel in cut. The tile's rectangle is read row by row from the picture,
// whose rows are pictureWidth pixels long.
void CutTile(const tilecore::PngImage& png, const TmxTile& tile, std::size_t at, TilePixels& cut) {
  const auto pictureWidth = static_cast<std::size_t>(png.width);
  for (std::int32_t y = 0; y < tile.height; ++y) {
    const std::size_t row =
        static_cast<std::size_t>(tile.y + y) * pictureWidth + static_cast<std::size_t>(tile.x);
    for (std::int32_t x = 0; x < tile.width; ++x, ++at) {
      const std::size_t offset = row + static_cast<std::size_t>(x);
      // A palette picture holds one index byte a pixel, looked up among 4-byte palette entries; a
      // truecolour one holds 4 bytes a pixel. For example, index 3 gives palette bytes 12 to 15.
      const std::uint8_t* colour =
          png.indexed ? &png.palette[4 * std::size_t{png.pixels[offset]}] : &png.pixels[4 * offset];
      std::copy(colour, colour + 4, cut.rgba.begin() + static_cast<std::ptrdiff_t>(4 * at));
      // Truecolour pixels keep the 0 index that the resize gave them.
      if (png.indexed) cut.indices[at] = png.pixels[offset];
    }
  }
}

// The first palette picture gives the palette; any other with a different one is refused.
void CheckPalette(const TmxMap& map, const TmxPicture& picture, const tilecore::PngImage& png,
                  const TmxPicture*& first, TilePixels& cut) {
  // Truecolour pictures take no part in the palette check.
  if (!png.indexed) return;
  if (!first) {
    first = &picture;
    // Later palette pictures are compared with this copy.
    cut.palette = png.palette;
  } else if (png.palette != cut.palette) {
    Fail(map.path, "the tileset pictures " + first->path + " and " + picture.path +
                       " have different palettes; give them one palette, or save them as "
                       "truecolour PNGs");
  }
}

}  // namespace

void CheckPictureRead(const std::string& path, tilecore::PngImageRead result,
                      const std::string& problem) {
  // Read returns at once; every other result fails naming the picture, and Failed fails with the
  // decoder's own problem text.
  switch (result) {
    case tilecore::PngImageRead::Read: return;
    case tilecore::PngImageRead::CannotOpen:
      Fail(path, "the tileset picture cannot be read: " + tilecore::OpenProblem(errno));
    case tilecore::PngImageRead::NotPng:
      Fail(path, "not a PNG file; tilekit reads tileset pictures in PNG only (convert it to PNG)");
    case tilecore::PngImageRead::TooLarge:
      Fail(path, "the picture is larger than 2^28 pixels (16384 x 16384), more than tilekit reads");
    case tilecore::PngImageRead::Failed: break;
  }
  Fail(path, "the tileset picture cannot be read: " + problem);
}

TilePixels CutTilePixels(TmxMap& map) {
  TilePixels cut;
  // There is one start per tile plus the end, so tile t spans starts[t] up to starts[t + 1]. For
  // example, tiles of 16x16 and 8x8 give starts 0, 256 and 320.
  cut.starts.reserve(map.tiles.size() + 1);
  std::size_t total = 0;
  for (const TmxTile& tile : map.tiles) {
    cut.starts.push_back(total);
    total += static_cast<std::size_t>(tile.width) * static_cast<std::size_t>(tile.height);
  }
  cut.starts.push_back(total);
  cut.rgba.resize(total * 4);
  cut.indices.resize(total);
  cut.indexed.resize(map.pictures.size());
  const std::vector<std::vector<std::size_t>> tilesOf = TilesByPicture(map);
  const TmxPicture* first = nullptr;
  for (std::size_t p = 0; p < map.pictures.size(); ++p) {
    TmxPicture& picture = map.pictures[p];
    // The pixels are moved out and the map's copy emptied, so this decoded picture is freed when
    // the loop moves on.
    tilecore::PngImage png = std::move(picture.png);
    picture.png = {};
    std::string problem;
    // Cleared so that a CannotOpen failure reports this read's own error.
    errno = 0;
    // No pixels means the picture was not kept when its header was read, so it is decoded in full
    // now.
    if (png.pixels.empty())
      CheckPictureRead(picture.path, tilecore::ReadPngImage(picture.path, png, &problem), problem);
    // Its tiles were placed by the size its header gave.
    if (png.width != picture.width || png.height != picture.height)
      Fail(picture.path, "the tileset picture changed while it was read");
    cut.indexed[p] = png.indexed;
    CheckPalette(map, picture, png, first, cut);
    // The palette is checked before these tiles are copied, so a differing palette fails first.
    for (const std::size_t t : tilesOf[p]) CutTile(png, map.tiles[t], cut.starts[t], cut);
  }
  return cut;
}

}  // namespace tiledmap
