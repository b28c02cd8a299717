/*
 * Builds the tilekit tests' input files: paletted pictures written as BMP, PCX and PNG, tile sets
 * and maps saved through the core's own writers, and hand-built PNG byte streams for reader edge
 * cases. MakeTiledPicture produces the index grid that WriteBmp, WritePcx and WritePng each encode
 * with the palette from TestPaletteRgb, so one picture gives the same indices and colours in every
 * format. FillTileSet supplies the tiles for SaveTileSet and for callers that hand a set to
 * SaveMap. PutBe32 and Chunk assemble raw PNG chunks, which PngHeaderOnly and WithDamagedTextChunk
 * use to make files libpng would not write.
 */
#include "fixtures.h"

#include <png.h>
#include <zlib.h>

#include <cstdio>
#include <span>

#include "mapcore/map_document.h"
#include "picture_files.h"
#include "temp_dir.h"
#include "tilecore/tile_file.h"

#include <gtest/gtest.h>

namespace tilekittest {
namespace {

// The value depends only on the pattern id and the position inside the tile, so tiles with equal
// ids are byte-equal; e.g. id 1 at (0, 0) gives 12 and id 2 at (0, 0) gives 23, and the cast wraps
// large ids modulo 256.
std::uint8_t PatternPixel(int id, int x, int y) {
  return static_cast<std::uint8_t>(id * 11 + y * 3 + x + 1);
}

}  // namespace

TiledPicture MakeTiledPicture(int tileW, int tileH, const std::vector<std::vector<int>>& ids,
                              int extraRight, int extraBottom) {
  TiledPicture picture;
  const int rows = static_cast<int>(ids.size());
  // With an empty ids the picture has zero columns and rows and holds only the extra strips.
  const int columns = rows ? static_cast<int>(ids[0].size()) : 0;
  picture.width = columns * tileW + extraRight;
  picture.height = rows * tileH + extraBottom;
  picture.pixels.resize(static_cast<std::size_t>(picture.width * picture.height));
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      const int r = y / tileH;
      const int c = x / tileW;
      // Pixels in the extra strips lie outside ids and take pattern 0; e.g. with 16 x 16 tiles,
      // ids {{5, 6}} and extraRight 8, x from 32 to 39 gives c = 2, which is not below 2 columns.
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
    // Each channel uses its own formula, so entry 1 is (254, 10, 3) and entry 0 is (255, 3, 2).
    rgb[3 * i] = static_cast<std::uint8_t>(255 - i);
    rgb[3 * i + 1] = static_cast<std::uint8_t>(i * 7 + 3);
    rgb[3 * i + 2] = static_cast<std::uint8_t>(i | 2);
  }
  return rgb;
}

void WriteBmp(const std::string& path, const TiledPicture& picture) {
  const Bytes rgb = TestPaletteRgb();
  // BMP palette entries take four bytes in blue, green, red order with the fourth left zero, so
  // the RGB triples are reordered here.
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
  // The PCX body is run-length encoded first, and the 768-byte RGB palette goes in unchanged.
  testsupport::WriteBytes(
      path,
      testsupport::MakePcx(spec, testsupport::EncodePcxRuns(picture.pixels), TestPaletteRgb()));
}

namespace {

// libpng reports a failed write by a jump back here; nothing in this frame needs destroying.
void WritePngRows(const std::string& path, int width, int height, int colourType, int bytesPerPixel,
                  const std::uint8_t* pixels, const std::vector<png_color>& palette,
                  const Bytes& alpha, bool interlaced) {
  // Row pointers point into the caller's buffer, each width * bytesPerPixel bytes after the last;
  // no pixels are copied.
  std::vector<png_bytep> rows(static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y)
    rows[static_cast<std::size_t>(y)] =
        const_cast<png_bytep>(pixels) + static_cast<std::size_t>(y * width * bytesPerPixel);
  std::FILE* f = std::fopen(path.c_str(), "wb");
  // On failure ASSERT_NE returns from this function before any libpng structure is made.
  ASSERT_NE(f, nullptr) << path;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // setjmp returns 0 on the first pass; a libpng error jumps back with a nonzero value, the else
  // branch records it, and the structures and file are still released below.
  if (setjmp(png_jmpbuf(png)) == 0) {
    png_init_io(png, f);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 colourType, interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // Only palette pictures pass entries; WriteRgbaPng passes none, so no PLTE chunk is written
    // for it.
    if (!palette.empty()) png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
    // A tRNS chunk is written only when alpha values are given, and it may hold fewer entries than
    // the palette.
    if (!alpha.empty())
      png_set_tRNS(png, info, alpha.data(), static_cast<int>(alpha.size()), nullptr);
    png_set_rows(png, info, rows.data());
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
  } else {
    ADD_FAILURE() << "libpng could not write " << path;
  }
  png_destroy_write_struct(&png, &info);
  std::fclose(f);
}

}  // namespace

void WritePng(const std::string& path, const TiledPicture& picture, bool interlaced) {
  const Bytes rgb = TestPaletteRgb();
  // Splits the 768 bytes into 256 triples so the PNG uses the same colours as the BMP and PCX
  // writers.
  std::vector<std::array<std::uint8_t, 3>> palette(256);
  for (std::size_t i = 0; i < palette.size(); ++i)
    palette[i] = {rgb[3 * i], rgb[3 * i + 1], rgb[3 * i + 2]};
  WritePalettePng(path, picture.width, picture.height, picture.pixels, palette, {}, interlaced);
}

void WritePalettePng(const std::string& path, int width, int height, const Bytes& indices,
                     const std::vector<std::array<std::uint8_t, 3>>& palette, const Bytes& alpha,
                     bool interlaced) {
  // There must be exactly one index byte per pixel; a mismatch fails and returns before the file
  // is opened.
  ASSERT_EQ(indices.size(), static_cast<std::size_t>(width * height));
  std::vector<png_color> entries;
  for (const auto& entry : palette) entries.push_back({entry[0], entry[1], entry[2]});
  WritePngRows(path, width, height, PNG_COLOR_TYPE_PALETTE, 1, indices.data(), entries, alpha,
               interlaced);
}

void WriteRgbaPng(const std::string& path, int width, int height, const std::vector<Rgba>& pixels) {
  // One Rgba per pixel; the rows are then read as four bytes a pixel starting at the first pixel's
  // bytes.
  ASSERT_EQ(pixels.size(), static_cast<std::size_t>(width * height));
  WritePngRows(path, width, height, PNG_COLOR_TYPE_RGB_ALPHA, 4, pixels.front().data(), {}, {},
               false);
}

tilecore::TileFormat TileFormatOf(int width, int height, const std::vector<std::uint8_t>& items,
                                  std::int32_t attrWidth, const std::string& header) {
  // Starting from the default format keeps every field not given here; items replace the default
  // only when some are passed.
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
  // The format is assigned before InitTileSet is called and before any tile is appended.
  set.InitTileSet();
  const std::size_t bytes =
      static_cast<std::size_t>(format.width) * static_cast<std::size_t>(format.height);
  Bytes pixels(bytes);
  for (int t = 0; t < count; ++t) {
    for (std::size_t i = 0; i < bytes; ++i)
      pixels[i] = static_cast<std::uint8_t>(t * 13 + i * 5 + 7);
    // Tile t gets attribute attrBase + t; e.g. count 2 with attrBase 7 gives attributes 7 and 8.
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
      // Values run 0 to modulo - 1 in row order; e.g. width 4 and modulo 4 give 0, 1, 2, 3 in
      // every row, and the default emptyAt of -1 never matches.
      const int value = (r * width + c) % modulo;
      map.grid.Set(c, r,
                   value == emptyAt ? mapcore::kEmptyCell : static_cast<std::uint16_t>(value));
    }
  }
  map.SaveMapTo(path, tiles);
}

namespace {

void PutBe32(Bytes& out, std::uint32_t v) {
  // Most significant byte first: 0x01020304 is pushed as 01 02 03 04.
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

Bytes Chunk(const char* type, const Bytes& data) {
  Bytes chunk;
  PutBe32(chunk, static_cast<std::uint32_t>(data.size()));
  // Exactly four characters of type are copied, so every chunk type passed here must have four.
  for (int i = 0; i < 4; ++i) chunk.push_back(static_cast<std::uint8_t>(type[i]));
  testsupport::Append(chunk, data);
  // The checksum covers type and data but not the length, hence the start four bytes in.
  PutBe32(chunk, static_cast<std::uint32_t>(
                     crc32(0, chunk.data() + 4, static_cast<uInt>(chunk.size() - 4))));
  return chunk;
}

}  // namespace

Bytes PngHeaderOnly(std::uint32_t width, std::uint32_t height, std::uint8_t colourType) {
  Bytes png{0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  Bytes header;
  PutBe32(header, width);
  PutBe32(header, height);
  // Bit depth 8, the colour type, then compression, filter and interlace all 0, completing the 13
  // bytes of IHDR data.
  header.insert(header.end(), {8, colourType, 0, 0, 0});
  // The empty IDAT leaves no image data, so a reader that decodes must fail after the size check.
  std::vector<Bytes> chunks{Chunk("IHDR", header), Chunk("IDAT", {}), Chunk("IEND", {})};
  // Colour type 3 is a palette picture, which needs PLTE before IDAT, so a one-entry black palette
  // goes right after IHDR.
  if (colourType == 3) chunks.insert(chunks.begin() + 1, Chunk("PLTE", {0, 0, 0}));
  for (const Bytes& chunk : chunks) png.insert(png.end(), chunk.begin(), chunk.end());
  return png;
}

Bytes WithDamagedTextChunk(const Bytes& png) {
  // 8 signature bytes, then IHDR: 4 length, 4 type, 13 data and 4 checksum bytes make 25.
  constexpr std::size_t kAfterHeader = 8 + 25;  // signature, IHDR
  Bytes text = Chunk("tEXt", Bytes{'C', 'o', 'm', 'm', 'e', 'n', 't', 0, 'x'});
  // Flipping the low bit of the last checksum byte breaks the checksum while the length and text
  // stay valid.
  text.back() ^= 1;
  // The damaged chunk is placed straight after IHDR and the rest of the input follows unchanged.
  Bytes damaged(png.begin(), png.begin() + kAfterHeader);
  testsupport::Append(damaged, text);
  testsupport::Append(damaged, std::span(png).subspan(kAfterHeader));
  return damaged;
}

}  // namespace tilekittest
