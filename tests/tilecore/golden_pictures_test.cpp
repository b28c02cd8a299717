// Pictures written by ImageMagick and netpbm (tests/data/pictures): every pixel read must show,
// through the palette read with it, the colour of the source picture they were made from.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>

#include "golden_files.h"
#include "tilecore/picture.h"
#include "tilecore/picture_png.h"

namespace tilecore {
namespace {

// A binary PPM (P6, maxval 255) as the source pictures are stored.
struct Rgb8Image {
  // rgb holds width × height × 3 bytes, rows from the top, red, green, blue per pixel.
  int width = 0;
  int height = 0;
  std::string rgb;
};

Rgb8Image ReadPpm(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::string magic;
  Rgb8Image image;
  int maxval = 0;
  in >> magic >> image.width >> image.height >> maxval;
  // Consumes the single whitespace byte after maxval. Without it, every pixel byte would be read
  // one place early.
  in.get();
  image.rgb.resize(static_cast<std::size_t>(image.width * image.height * 3));
  in.read(image.rgb.data(), static_cast<std::streamsize>(image.rgb.size()));
  // The header is checked only after reading, so a wrong file still returns an image but fails the
  // test.
  EXPECT_EQ(magic, "P6");
  EXPECT_EQ(maxval, 255);
  return image;
}

struct ForeignPicture {
  const char* file;
  const char* source;  // the PPM it was made from
  const char* what;    // how it was written
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const ForeignPicture& c, std::ostream* os) { *os << c.file; }

// Each file is paired with the PPM it was made from, and one source serves several writers and
// formats.
const ForeignPicture kPictures[] = {
    {"netpbm_16.bmp", "src16.ppm", "ppmtobmp -bpp=8, 40-byte header, colour count 0"},
    {"netpbm_odd.bmp", "src40odd.ppm", "ppmtobmp, width 7: rows padded to 8"},
    {"im_bmp3_40.bmp", "src40.ppm", "ImageMagick BMP3, 40-byte header"},
    {"im_bmp3_odd.bmp", "src40odd.ppm", "ImageMagick BMP3, width 7"},
    {"im_v5_256.bmp", "src256.ppm", "ImageMagick default BMP, 124-byte header"},
    {"im_v5_odd.bmp", "src40odd.ppm", "ImageMagick default BMP, 124-byte header, width 7"},
    {"im_rle8_40.bmp", "src40.ppm", "ImageMagick BMP3 RLE8, runs into the row padding"},
    {"im_rle8_odd.bmp", "src40odd.ppm", "ImageMagick BMP3 RLE8, width 7"},
    {"im_rle8_v5_256.bmp", "src256.ppm", "ImageMagick default BMP RLE8, 124-byte header"},
    {"gimp_rle8_odd.bmp", "src40odd.ppm", "GIMP RLE8, absolute runs, 40-entry palette"},
    {"gimp_rle4_16.bmp", "src16.ppm", "GIMP RLE4, 16 colours"},
    {"gimp_rle4_4.bmp", "src4.ppm", "GIMP RLE4, absolute runs of 5 bytes padded"},
    {"netpbm_16.pcx", "src16.ppm", "ppmtopcx -8bit, 16 colours"},
    {"netpbm_256.pcx", "src256.ppm", "ppmtopcx -8bit, 256 colours"},
    {"im_40.pcx", "src40.ppm", "ImageMagick PCX, 40 colours"},
    {"im_256.pcx", "src256.ppm", "ImageMagick PCX, 256 colours"},
    {"netpbm_1bit.png", "src2.ppm", "pnmtopng, 1-bit palette"},
    {"netpbm_2bit.png", "src4.ppm", "pnmtopng, 2-bit palette"},
    {"netpbm_4bit.png", "src16.ppm", "pnmtopng, 4-bit palette"},
    {"netpbm_8bit.png", "src256.ppm", "pnmtopng, 8-bit palette of 256 colours"},
    {"netpbm_1bit_interlaced.png", "src2.ppm", "pnmtopng -interlace, 1-bit palette"},
    {"netpbm_interlaced_odd.png", "src40odd.ppm", "pnmtopng -interlace, width 7"},
    {"im_4bit.png", "src16.ppm", "ImageMagick PNG8, bit depth 4"},
    {"im_8bit.png", "src40.ppm", "ImageMagick PNG8, 40 colours"},
    {"im_interlaced.png", "src256.ppm", "ImageMagick PNG8 -interlace PNG, 256 colours"},
};

// The reader is chosen by extension: .pcx and .png have their own readers, and any other name is
// read as BMP. For PNG, only PngRead::Read counts as success.
bool ReadForeign(const std::string& name, const std::string& path, Picture& picture) {
  if (name.ends_with(".pcx")) return ReadPcx(path, picture);
  if (name.ends_with(".png")) return ReadPng(path, picture) == PngRead::Read;
  return ReadBmp(path, picture);
}

class ForeignPictures : public ::testing::TestWithParam<ForeignPicture> {};

TEST_P(ForeignPictures, EveryPixelShowsTheSourceColour) {
  const ForeignPicture& p = GetParam();
  const Rgb8Image source = ReadPpm(testsupport::GoldenPath(std::string("pictures/") + p.source));
  const std::string path = testsupport::GoldenPath(std::string("pictures/") + p.file);
  Picture picture;
  ASSERT_TRUE(ReadForeign(p.file, path, picture)) << p.what;
  ASSERT_EQ(picture.width, source.width);
  ASSERT_EQ(picture.height, source.height);
  // Pixels are one palette index per byte, so their count must be exactly width × height.
  ASSERT_EQ(picture.pixels.size(), static_cast<std::size_t>(source.width * source.height));

  int wrong = 0;
  for (int i = 0; i < source.width * source.height; ++i) {
    const int index = picture.pixels[static_cast<std::size_t>(i)];
    for (int c = 0; c < 3; ++c) {
      // Palette channels are compared after a shift right by 2, to six bits: 255 becomes 63 and
      // 200 becomes 50. The colour is looked up through the index rather than comparing indices,
      // since each writer may order its palette differently.
      const int expected =
          static_cast<std::uint8_t>(source.rgb[static_cast<std::size_t>(i * 3 + c)]) >> 2;
      // Every wrong channel is counted instead of stopping at the first, so one message gives the
      // whole size of a mismatch.
      if (picture.palette[static_cast<std::size_t>(index * 3 + c)] != expected) ++wrong;
    }
  }
  EXPECT_EQ(wrong, 0) << p.what;
  ReleasePicture(picture);
}

INSTANTIATE_TEST_SUITE_P(OtherPrograms, ForeignPictures, ::testing::ValuesIn(kPictures),
                         [](const auto& info) {
                           // Dots become underscores so a file name is a valid test name, for
                           // example im_v5_256.bmp becomes im_v5_256_bmp.
                           std::string name = info.param.file;
                           for (char& c : name) {
                             if (c == '.') c = '_';
                           }
                           return name;
                         });

TEST(ForeignPictures, Os2BitmapWithTwelveByteHeaderIsRefused) {
  Picture picture;
  EXPECT_FALSE(ReadBmp(testsupport::GoldenPath("pictures/netpbm_os2.bmp"), picture));
  // Besides the refusal, no pixels may be left behind.
  EXPECT_TRUE(picture.pixels.empty());
}

// A palette shorter than 256 entries leaves the rest black.
TEST(ForeignPictures, PaletteEntriesTheFileLacksAreBlack) {
  for (const char* file : {"im_8bit.png", "gimp_rle8_odd.bmp"}) {
    Picture picture;
    ASSERT_TRUE(
        ReadForeign(file, testsupport::GoldenPath(std::string("pictures/") + file), picture));
    // Finds the largest index any pixel uses. Every palette byte after that entry must be 0; if
    // index 39 is the largest used, bytes 120 onward are checked.
    const auto used = *std::max_element(picture.pixels.begin(), picture.pixels.end());
    for (std::size_t i = 3 * (std::size_t{used} + 1); i < picture.palette.size(); ++i)
      ASSERT_EQ(picture.palette[i], 0) << file << ", palette byte " << i;
  }
}

struct RefusedPng {
  const char* file;
  PngRead result;
};

void PrintTo(const RefusedPng& c, std::ostream* os) { *os << c.file; }

class RefusedPngs : public ::testing::TestWithParam<RefusedPng> {};

TEST_P(RefusedPngs, AreRefusedAndLeaveNoPicture) {
  const RefusedPng& c = GetParam();
  Picture picture;
  // The width is set beforehand so the test can see that a refused read resets the picture to
  // empty.
  picture.width = 3;
  std::string problem;
  EXPECT_EQ(ReadPng(testsupport::GoldenPath(std::string("pictures/") + c.file), picture, &problem),
            c.result);
  EXPECT_EQ(picture.width, 0);
  EXPECT_TRUE(picture.pixels.empty());
  // Problem text is required only for a failed read; a picture that is not palette-based needs
  // none.
  if (c.result == PngRead::Failed) { EXPECT_NE(problem, ""); }
}

INSTANTIATE_TEST_SUITE_P(OtherPrograms, RefusedPngs,
                         ::testing::Values(RefusedPng{"im_rgb.png", PngRead::NotPaletteBased},
                                           RefusedPng{"im_grey.png", PngRead::NotPaletteBased},
                                           RefusedPng{"im_truncated.png", PngRead::Failed},
                                           RefusedPng{"im_bad_crc.png", PngRead::Failed}),
                         [](const auto& info) {
                           std::string name = info.param.file;
                           // The name is cut at the first dot, so im_bad_crc.png gives im_bad_crc.
                           return name.substr(0, name.find('.'));
                         });

}  // namespace
}  // namespace tilecore
