/*
 * Cuts a picture into tiles of the list's size, row by row, adding each tile not already held with
 * attribute 0; the PCX and BMP entry points read a file into a Picture, cut it, then release the
 * picture.
 */
#include <cstring>

#include "tilecore/picture.h"
#include "tilecore/tile_list.h"

namespace tilecore {

bool TileList::AddPictureTiles(const Picture& picture) {
  if (width_ <= 0 || height_ <= 0) {
    // Tiles without pixels cannot be cut from a picture; nothing to add.
    return pool_ != nullptr;
  }
  // Only whole tiles are cut: a 100-pixel-wide picture with 16-pixel tiles gives 6 columns, and
  // its last 4 pixel columns are dropped.
  const auto columns = static_cast<std::uint32_t>(picture.width) / static_cast<std::uint32_t>(width_);
  const auto rows = static_cast<std::uint32_t>(picture.height) / static_cast<std::uint32_t>(height_);
  // A pool node serves as the copy buffer, so a full pool gives false before any tile is added.
  TileNode* scratch = NewNode();
  if (!scratch) return false;
  std::uint8_t* tile = scratch->pixels();
  const auto w = static_cast<std::size_t>(width_);
  const auto pictureWidth = static_cast<std::size_t>(picture.width);
  for (std::uint32_t r = 0; r < rows; ++r) {
    for (std::uint32_t c = 0; c < columns; ++c) {
      const std::uint8_t* src =
          picture.pixels.data() + std::size_t{r} * static_cast<std::size_t>(height_) * pictureWidth + c * w;
      for (std::int32_t y = 0; y < height_; ++y)
        std::memcpy(tile + static_cast<std::size_t>(y) * w, src + static_cast<std::size_t>(y) * pictureWidth, w);
      AppendUnique(tile, 0);
    }
  }
  FreeNode(scratch);
  return true;
}

bool TileList::AddPcxPicture(const std::string& path) {
  Picture picture;
  if (!ReadPcx(path, picture)) return false;
  const bool ok = AddPictureTiles(picture);
  ReleasePicture(picture);
  return ok;
}

bool TileList::AddBmpPicture(const std::string& path) {
  Picture picture;
  if (!ReadBmp(path, picture)) return false;
  const bool ok = AddPictureTiles(picture);
  ReleasePicture(picture);
  return ok;
}

}  // namespace tilecore
