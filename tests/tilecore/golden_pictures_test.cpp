// Pictures written by ImageMagick and netpbm (tests/data/pictures): every pixel read must show,
// through the palette read with it, the colour of the source picture they were made from.

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <ostream>
#include <string>

#include "golden_files.h"
#include "tilecore/picture.h"

namespace tilecore {
namespace {

// A binary PPM (P6, maxval 255) as the source pictures are stored.
struct Rgb8Image {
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
  in.get();
  image.rgb.resize(static_cast<std::size_t>(image.width * image.height * 3));
  in.read(image.rgb.data(), static_cast<std::streamsize>(image.rgb.size()));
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

const ForeignPicture kPictures[] = {
    {"netpbm_16.bmp", "src16.ppm", "ppmtobmp -bpp=8, 40-byte header, colour count 0"},
    {"netpbm_odd.bmp", "src40odd.ppm", "ppmtobmp, width 7: rows padded to 8"},
    {"im_bmp3_40.bmp", "src40.ppm", "ImageMagick BMP3, 40-byte header"},
    {"im_bmp3_odd.bmp", "src40odd.ppm", "ImageMagick BMP3, width 7"},
    {"im_v5_256.bmp", "src256.ppm", "ImageMagick default BMP, 124-byte header"},
    {"im_v5_odd.bmp", "src40odd.ppm", "ImageMagick default BMP, 124-byte header, width 7"},
    {"netpbm_16.pcx", "src16.ppm", "ppmtopcx -8bit, 16 colours"},
    {"netpbm_256.pcx", "src256.ppm", "ppmtopcx -8bit, 256 colours"},
    {"im_40.pcx", "src40.ppm", "ImageMagick PCX, 40 colours"},
    {"im_256.pcx", "src256.ppm", "ImageMagick PCX, 256 colours"},
};

bool IsPcx(const std::string& name) { return name.ends_with(".pcx"); }

class ForeignPictures : public ::testing::TestWithParam<ForeignPicture> {};

TEST_P(ForeignPictures, EveryPixelShowsTheSourceColour) {
  const ForeignPicture& p = GetParam();
  const Rgb8Image source = ReadPpm(testsupport::GoldenPath(std::string("pictures/") + p.source));
  const std::string path = testsupport::GoldenPath(std::string("pictures/") + p.file);
  Picture picture;
  ASSERT_TRUE(IsPcx(p.file) ? ReadPcx(path, picture) : ReadBmp(path, picture)) << p.what;
  ASSERT_EQ(picture.width, source.width);
  ASSERT_EQ(picture.height, source.height);
  ASSERT_EQ(picture.pixels.size(), static_cast<std::size_t>(source.width * source.height));

  int wrong = 0;
  for (int i = 0; i < source.width * source.height; ++i) {
    const int index = picture.pixels[static_cast<std::size_t>(i)];
    for (int c = 0; c < 3; ++c) {
      const int expected = static_cast<std::uint8_t>(source.rgb[static_cast<std::size_t>(i * 3 + c)]) >> 2;
      if (picture.palette[static_cast<std::size_t>(index * 3 + c)] != expected) ++wrong;
    }
  }
  EXPECT_EQ(wrong, 0) << p.what;
  ReleasePicture(picture);
}

INSTANTIATE_TEST_SUITE_P(OtherPrograms, ForeignPictures, ::testing::ValuesIn(kPictures),
                         [](const auto& info) {
                           std::string name = info.param.file;
                           for (char& c : name) {
                             if (c == '.') c = '_';
                           }
                           return name;
                         });

TEST(ForeignPictures, Os2BitmapWithTwelveByteHeaderIsRefused) {
  Picture picture;
  EXPECT_FALSE(ReadBmp(testsupport::GoldenPath("pictures/netpbm_os2.bmp"), picture));
  EXPECT_TRUE(picture.pixels.empty());
}

}  // namespace
}  // namespace tilecore
