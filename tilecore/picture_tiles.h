#pragma once
// Cutting a picture into tiles, as the picture import does.

#include <cstdint>
#include <functional>

#include "tilecore/tile_list.h"

namespace tilecore {

struct Picture;

// Where the tiles lie in a picture: after `margin` pixels at the left and the top, `spacing`
// pixels apart, as tile sheets with gaps are drawn. A tile fits wherever it ends inside the
// picture; no margin is needed at the right or the bottom.
struct PictureGrid {
  std::int32_t margin = 0;
  std::int32_t spacing = 0;
};

struct PictureTilesAdded {
  bool added = false;
  std::int64_t room = 0;  // when refused: how many more tiles the list had room for
  explicit operator bool() const { return added; }
};

// How many whole tiles of a size the picture holds across and down.
struct PictureTileGrid {
  std::int64_t columns = 0;
  std::int64_t rows = 0;
  std::int64_t count() const { return columns * rows; }
};
PictureTileGrid GridOf(const Picture& picture, std::int32_t width, std::int32_t height,
                       PictureGrid grid = {});

// Hands each whole tile of the picture to `take`, in reading order, as width x height bytes.
// Stops, returning false, when `take` does.
bool ForEachPictureTile(const Picture& picture, std::int32_t width, std::int32_t height,
                        PictureGrid grid, const std::function<bool(const std::uint8_t*)>& take);

// Cuts the picture into tiles of the list's size in reading order and appends each one the
// list does not hold yet, with attribute 0; part-tiles at the edges are left out. All or
// nothing: when the new tiles do not all fit (or no tile of the list's size fits at all), the
// list is left as it was and the room it had is given.
PictureTilesAdded AddPictureTiles(TileList& tiles, const Picture& picture, PictureGrid grid = {});

// How many of the picture's tiles a replace starting at tile `first` takes: all of them but
// the blank ones (every pixel index 0) at the end past the list's end, which are the padding a
// tile set bitmap gets in its last row.
std::int64_t ReplacedTileCount(const TileList& tiles, const Picture& picture, PictureGrid grid = {},
                               std::int32_t first = 0);

struct PictureTilesReplaced {
  bool done = false;
  std::int64_t changed = 0;  // tiles whose pixels changed, and tiles appended
  std::int64_t room = 0;     // when refused: how many more tiles the list had room for
};

// Gives tile first+i the pixels of the picture's i-th tile (cut as above), keeping its number
// and attribute; the picture's tiles past the list's end are appended with attribute 0, without
// looking for duplicates, so that numbers keep following the picture (up to ReplacedTileCount). All
// or nothing: refused, with nothing changed, when the appended tiles would not fit (or `first` is
// past the end).
PictureTilesReplaced ReplacePictureTiles(TileList& tiles, const Picture& picture,
                                         PictureGrid grid = {}, std::int32_t first = 0);

}  // namespace tilecore
