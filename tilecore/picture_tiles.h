#pragma once
// Cutting a picture into tiles, as the picture import does.

#include <cstdint>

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

// Cuts the picture into tiles of the list's size in reading order and appends each one the
// list does not hold yet, with attribute 0; part-tiles at the edges are left out. All or
// nothing: when the new tiles do not all fit (or no tile of the list's size fits at all), the
// list is left as it was and the room it had is given.
PictureTilesAdded AddPictureTiles(TileList& tiles, const Picture& picture, PictureGrid grid = {});

}  // namespace tilecore
