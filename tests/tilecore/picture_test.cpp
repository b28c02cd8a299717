#include <gtest/gtest.h>

#include <numeric>

#include "picture_files.h"
#include "temp_dir.h"
#include "tilecore/picture.h"

namespace {

using namespace tilecore;
using namespace testsupport;

Bytes Palette768() {
  Bytes p(768, 0);
  p[3] = 3;  // entry 1: 3, 4, 255
  p[4] = 4;
  p[5] = 255;
  return p;
}

Bytes Quads(std::uint8_t b, std::uint8_t g, std::uint8_t r) {
  Bytes q(1024, 0);
  q[4] = b;  // entry 1
  q[5] = g;
  q[6] = r;
  return q;
}

Bytes Ramp(int n) {
  Bytes b(static_cast<std::size_t>(n));
  std::iota(b.begin(), b.end(), std::uint8_t{1});
  return b;
}

class Pictures : public ::testing::Test {
 protected:
  bool Pcx(const Bytes& file) {
    WriteBytes(dir.File("p.pcx"), file);
    return ReadPcx(dir.File("p.pcx"), picture);
  }
  bool Bmp(const Bytes& file) {
    WriteBytes(dir.File("p.bmp"), file);
    return ReadBmp(dir.File("p.bmp"), picture);
  }
  TempDir dir;
  Picture picture;
};

TEST_F(Pictures, PcxRunLengthAndPalette) {
  const Bytes pixels = {5, 5, 5, 0xC1, 7, 7, 7, 7};
  ASSERT_TRUE(Pcx(MakePcx({.width = 4, .height = 2}, EncodePcxRuns(pixels), Palette768())));
  EXPECT_EQ(picture.width, 4);
  EXPECT_EQ(picture.height, 2);
  EXPECT_EQ(picture.pixelCount, 8);
  EXPECT_EQ(picture.pixels, pixels);
  EXPECT_EQ((Bytes{picture.palette[0], picture.palette[3], picture.palette[4], picture.palette[5]}),
            (Bytes{0, 0, 1, 63}));
}

TEST_F(Pictures, PcxRawBytes) {
  ASSERT_TRUE(Pcx(MakePcx({.width = 2, .height = 3, .encoding = 0}, Ramp(6), Palette768())));
  EXPECT_EQ(picture.pixels, Ramp(6));
  EXPECT_EQ(picture.palette[5], 63);
}

TEST_F(Pictures, PcxLastRunLongerThanThePictureIsCut) {
  ASSERT_TRUE(Pcx(MakePcx({.width = 2, .height = 2}, {0xFF, 9}, Palette768())));
  EXPECT_EQ(picture.pixels, Bytes(4, 9));
}

TEST_F(Pictures, PcxWithThreePlanesReadsTheFirstPlaneBytes) {
  ASSERT_TRUE(Pcx(MakePcx({.width = 2, .height = 1, .planes = 3}, EncodePcxRuns(Ramp(6)), Palette768())));
  EXPECT_EQ(picture.pixels, (Bytes{1, 2}));
}

TEST_F(Pictures, PcxCutShortGives255) {
  Bytes file = MakePcx({.width = 4, .height = 1, .encoding = 0}, {1, 2}, {});
  file.resize(128 + 2);
  ASSERT_TRUE(Pcx(file));
  EXPECT_EQ(picture.pixels, (Bytes{1, 2, 255, 255}));
  Bytes runs = MakePcx({.width = 4, .height = 1}, {0xC2, 7}, {});
  runs.resize(128 + 2);
  ASSERT_TRUE(Pcx(runs));
  EXPECT_EQ(picture.pixels, (Bytes{7, 7, 255, 255}));
}

TEST_F(Pictures, PcxHeadersThatAreRefused) {
  const std::vector<std::pair<const char*, PcxSpec>> cases = {
      {"odd width padded", {.width = 3, .height = 1, .bytesPerLine = 4}},
      {"4 bits per pixel", {.width = 2, .height = 1, .bitsPerPixel = 4}},
      {"zero width", {.width = 0, .height = 1, .bytesPerLine = 0}},
      {"negative height", {.width = 2, .height = -3}},
      {"60000 x 60000", {.width = 60000, .height = 60000}},
  };
  for (const auto& [what, spec] : cases) {
    EXPECT_FALSE(Pcx(MakePcx(spec, {}, Palette768()))) << what;
    EXPECT_TRUE(picture.pixels.empty()) << what;
  }
  EXPECT_FALSE(ReadPcx(dir.File("missing.pcx"), picture));
}

TEST_F(Pictures, BmpRowsComeOutTopFirstWithoutPadding) {
  const Bytes pixels = Ramp(6);  // 3 x 2
  ASSERT_TRUE(Bmp(MakeBmp({.width = 3, .height = 2}, pixels, Quads(255, 128, 4))));
  EXPECT_EQ(picture.pixels, pixels);
  EXPECT_EQ((Bytes{picture.palette[3], picture.palette[4], picture.palette[5]}), (Bytes{1, 32, 63}));
}

TEST_F(Pictures, BmpPaletteIsAlways256Entries) {
  Bytes quads = Quads(0, 0, 0);
  quads[4 * 200 + 2] = 200;
  ASSERT_TRUE(Bmp(MakeBmp({.width = 4, .height = 1, .colorsUsed = 16}, Ramp(4), quads)));
  EXPECT_EQ(picture.palette[3 * 200], 50);
}

TEST_F(Pictures, BmpTopDownIsReadTheRightWayUp) {
  ASSERT_TRUE(Bmp(MakeBmp({.width = 2, .height = -3}, Ramp(6), {})));
  EXPECT_EQ(picture.height, 3);
  EXPECT_EQ(picture.pixels, Ramp(6));
}

TEST_F(Pictures, BmpFileSizeBelowPixelOffsetUsesThePaddedWidth) {
  ASSERT_TRUE(Bmp(MakeBmp({.width = 3, .height = 2, .fileSizeBelowOffset = true}, Ramp(6), {})));
  EXPECT_EQ(picture.pixels, Ramp(6));
}

TEST_F(Pictures, BmpCutShortGives255) {
  Bytes file = MakeBmp({.width = 4, .height = 2}, Ramp(8), {});
  file.resize(file.size() - 4);  // the top row is missing
  ASSERT_TRUE(Bmp(file));
  EXPECT_EQ(picture.pixels, (Bytes{255, 255, 255, 255, 5, 6, 7, 8}));
}

TEST_F(Pictures, BmpHeadersThatAreRefused) {
  const std::vector<std::pair<const char*, BmpSpec>> cases = {
      {"24 bits", {.bitsPerPixel = 24}},
      {"run-length", {.compression = 1}},
      {"zero width", {.width = 0}},
      {"zero height", {.height = 0}},
      {"60000 x 60000", {.width = 60000, .height = 60000}},
  };
  for (const auto& [what, spec] : cases) {
    Bytes file = MakeBmp(spec, {}, {});
    EXPECT_FALSE(Bmp(file)) << what;
    EXPECT_TRUE(picture.pixels.empty()) << what;
  }
  Bytes notBm = MakeBmp({}, Ramp(8), {});
  notBm[0] = 'X';
  EXPECT_FALSE(Bmp(notBm));
  EXPECT_FALSE(Bmp(Bytes(40, 0)));  // header cut short
}

TEST_F(Pictures, ReleaseEmptiesThePicture) {
  ASSERT_TRUE(Bmp(MakeBmp({}, Ramp(8), {})));
  ReleasePicture(picture);
  EXPECT_EQ(picture.width, 0);
  EXPECT_EQ(picture.pixelCount, 0);
  EXPECT_TRUE(picture.pixels.empty());
  ReleasePicture(picture);
}

}  // namespace
