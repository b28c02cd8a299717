#include "fixtures.h"

#include <png.h>

#include <cstdio>

#include "mapcore/map_document.h"
#include "picture_files.h"
#include "temp_dir.h"
#include "tilecore/tile_file.h"

#include <gtest/gtest.h>

namespace tilekittest {
namespace {

std::uint8_t PatternPixel(int id, int x, int y) {
  return static_cast<std::uint8_t>(id * 11 + y * 3 + x + 1);
}

}  // namespace

TiledPicture MakeTiledPicture(int tileW, int tileH, const std::vector<std::vector<int>>& ids,
                              int extraRight, int extraBottom) {
  TiledPicture picture;
  const int rows = static_cast<int>(ids.size());
  const int columns = rows ? static_cast<int>(ids[0].size()) : 0;
  picture.width = columns * tileW + extraRight;
  picture.height = rows * tileH + extraBottom;
  picture.pixels.resize(static_cast<std::size_t>(picture.width * picture.height));
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      const int r = y / tileH;
      const int c = x / tileW;
      const int id = r < rows && c < columns ? ids[r][c] : 0;
      picture.pixels[static_cast<std::size_t>(y * picture.width + x)] =
          PatternPixel(id, x % tileW, y % tileH);
    }
  }
  return picture;
}

Bytes TestPaletteRgb() {
  Bytes rgb(768);
  for (int i = 0; i < 256; ++i) {
    rgb[3 * i] = static_cast<std::uint8_t>(255 - i);
    rgb[3 * i + 1] = static_cast<std::uint8_t>(i * 7 + 3);
    rgb[3 * i + 2] = static_cast<std::uint8_t>(i | 2);
  }
  return rgb;
}

void WriteBmp(const std::string& path, const TiledPicture& picture) {
  const Bytes rgb = TestPaletteRgb();
  Bytes quads(1024);
  for (int i = 0; i < 256; ++i) {
    quads[4 * i] = rgb[3 * i + 2];
    quads[4 * i + 1] = rgb[3 * i + 1];
    quads[4 * i + 2] = rgb[3 * i];
  }
  testsupport::BmpSpec spec;
  spec.width = picture.width;
  spec.height = picture.height;
  testsupport::WriteBytes(path, testsupport::MakeBmp(spec, picture.pixels, quads));
}

void WritePcx(const std::string& path, const TiledPicture& picture) {
  testsupport::PcxSpec spec;
  spec.width = picture.width;
  spec.height = picture.height;
  testsupport::WriteBytes(path, testsupport::MakePcx(spec, testsupport::EncodePcxRuns(picture.pixels),
                                                     TestPaletteRgb()));
}

// libpng reports a failed write by a jump back here; nothing in this frame needs destroying.
void WritePng(const std::string& path, const TiledPicture& picture, bool interlaced) {
  const Bytes rgb = TestPaletteRgb();
  png_color palette[256];
  for (int i = 0; i < 256; ++i) palette[i] = {rgb[3 * i], rgb[3 * i + 1], rgb[3 * i + 2]};
  std::vector<png_bytep> rows(static_cast<std::size_t>(picture.height));
  for (int y = 0; y < picture.height; ++y)
    rows[static_cast<std::size_t>(y)] =
        const_cast<png_bytep>(picture.pixels.data()) + static_cast<std::size_t>(y * picture.width);
  std::FILE* f = std::fopen(path.c_str(), "wb");
  ASSERT_NE(f, nullptr) << path;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  if (setjmp(png_jmpbuf(png)) == 0) {
    png_init_io(png, f);
    png_set_IHDR(png, info, static_cast<png_uint_32>(picture.width), static_cast<png_uint_32>(picture.height), 8,
                 PNG_COLOR_TYPE_PALETTE, interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_PLTE(png, info, palette, 256);
    png_set_rows(png, info, rows.data());
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
  } else {
    ADD_FAILURE() << "libpng could not write " << path;
  }
  png_destroy_write_struct(&png, &info);
  std::fclose(f);
}

tilecore::TileFormat TileFormatOf(int width, int height, const std::vector<std::uint8_t>& items,
                                  std::int32_t attrWidth, const std::string& header) {
  tilecore::TileFormat format = tilecore::TileFormat::Default();
  format.width = width;
  format.height = height;
  if (!items.empty()) format.SetItems(items.data(), static_cast<int>(items.size()));
  format.attrWidth = attrWidth;
  format.header = header;
  return format;
}

void FillTileSet(tilecore::TileSet& set, const tilecore::TileFormat& format, int count,
                 std::uint32_t attrBase) {
  set.format = format;
  set.InitTileSet();
  const std::size_t bytes = static_cast<std::size_t>(format.width) * static_cast<std::size_t>(format.height);
  Bytes pixels(bytes);
  for (int t = 0; t < count; ++t) {
    for (std::size_t i = 0; i < bytes; ++i) pixels[i] = static_cast<std::uint8_t>(t * 13 + i * 5 + 7);
    set.tiles.Append(pixels.data(), attrBase + static_cast<std::uint32_t>(t));
  }
}

void SaveTileSet(const std::string& path, const tilecore::TileFormat& format, int count,
                 std::uint32_t attrBase) {
  tilecore::TileSet set;
  FillTileSet(set, format, count, attrBase);
  SaveTileFile(set, path);
}

void SaveMap(const std::string& path, const mapcore::MapFormat& format, int width, int height,
             const tilecore::TileSet& tiles, int modulo, int emptyAt) {
  mapcore::MapDocument map;
  map.format = format;
  map.grid.SetSize(width, height);
  map.grid.AllocateCells();
  for (int r = 0; r < height; ++r) {
    for (int c = 0; c < width; ++c) {
      const int value = (r * width + c) % modulo;
      map.grid.Set(c, r, value == emptyAt ? mapcore::kEmptyCell : static_cast<std::uint16_t>(value));
    }
  }
  map.SaveMapTo(path, tiles);
}

}  // namespace tilekittest
