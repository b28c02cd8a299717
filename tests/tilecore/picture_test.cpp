/*
 * Tests the PCX and BMP readers on files built in memory by MakePcx and MakeBmp, written to a
 * temporary directory and read back into one shared Picture. Each test checks the decoded size,
 * the pixels (one index per byte, rows top first) and the 256-entry palette, whose components come
 * back divided by 4, so 255 becomes 63. A refused or broken file must leave the picture empty. A
 * file that merely ends early is still read, with its missing pixels set to 255. The last test
 * counts read system calls, so a header that claims a huge size cannot cost one read per row once
 * the file has run out.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "picture_files.h"
#include "process_costs.h"
#include "temp_dir.h"
#include "tilecore/picture.h"

namespace {

using namespace tilecore;
using namespace testsupport;

// A PCX palette of 256 red, green, blue triples, all zero except entry 1. The tests expect 3, 4,
// 255 to come back as 0, 1, 63.
Bytes Palette768() {
  Bytes p(768, 0);
  p[3] = 3;  // entry 1: 3, 4, 255
  p[4] = 4;
  p[5] = 255;
  return p;
}

// A BMP palette of 256 four-byte entries (blue, green, red, spare), all zero except entry 1. The
// reader stores red first, so Quads(255, 128, 4) reads back as 1, 32, 63.
Bytes Quads(std::uint8_t b, std::uint8_t g, std::uint8_t r) {
  Bytes q(1024, 0);
  q[4] = b;  // entry 1
  q[5] = g;
  q[6] = r;
  return q;
}

// n bytes counting up from 1, so every pixel differs and a shifted row or a stray padding byte
// shows at once.
Bytes Ramp(int n) {
  Bytes b(static_cast<std::size_t>(n));
  std::iota(b.begin(), b.end(), std::uint8_t{1});
  return b;
}

// Both helpers write to the same temporary path and read into the one `picture`. This lets the
// refusal tests check that a failed read leaves the picture empty.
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
  // 0xC1 has its top two bits set, which in PCX marks a run count. As a pixel it can only be
  // stored as a run of one, and it must come back as the value 0xC1, not as a count.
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
  // 0xFF is a run of 63 copies of 9, but a 2 x 2 picture holds only 4 of them; the rest of the run
  // is dropped.
  ASSERT_TRUE(Pcx(MakePcx({.width = 2, .height = 2}, {0xFF, 9}, Palette768())));
  EXPECT_EQ(picture.pixels, Bytes(4, 9));
}

TEST_F(Pictures, PcxWithThreePlanesReadsTheFirstPlaneBytes) {
  ASSERT_TRUE(
      Pcx(MakePcx({.width = 2, .height = 1, .planes = 3}, EncodePcxRuns(Ramp(6)), Palette768())));
  // Three planes of 2 bytes each arrive as 1 2 | 3 4 | 5 6; only the first plane, 1 and 2, becomes
  // the pixels.
  EXPECT_EQ(picture.pixels, (Bytes{1, 2}));
}

TEST_F(Pictures, PcxCutShortGives255) {
  Bytes file = MakePcx({.width = 4, .height = 1, .encoding = 0}, {1, 2}, {});
  // Keeps the 128-byte header and two of the four pixel bytes, so pixels 3 and 4 are missing.
  file.resize(128 + 2);
  ASSERT_TRUE(Pcx(file));
  EXPECT_EQ(picture.pixels, (Bytes{1, 2, 255, 255}));
  // A run of two 7s, then the file ends before pixels 3 and 4.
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
    // Each case is refused on its header alone, so no pixel data is needed.
    EXPECT_FALSE(Pcx(MakePcx(spec, {}, Palette768()))) << what;
    EXPECT_TRUE(picture.pixels.empty()) << what;
  }
  EXPECT_FALSE(ReadPcx(dir.File("missing.pcx"), picture));
}

TEST_F(Pictures, BmpRowsComeOutTopFirstWithoutPadding) {
  const Bytes pixels = Ramp(6);  // 3 x 2
  // A width of 3 gives BMP rows padded to 4 bytes; that pad byte must not appear among the pixels.
  ASSERT_TRUE(Bmp(MakeBmp({.width = 3, .height = 2}, pixels, Quads(255, 128, 4))));
  EXPECT_EQ(picture.pixels, pixels);
  EXPECT_EQ((Bytes{picture.palette[3], picture.palette[4], picture.palette[5]}),
            (Bytes{1, 32, 63}));
}

TEST_F(Pictures, BmpPaletteIsAlways256Entries) {
  Bytes quads = Quads(0, 0, 0);
  // Byte 2 of entry 200 is its red. Although the header counts only 16 colours, entry 200 is still
  // read, 200 coming back as 50.
  quads[4 * 200 + 2] = 200;
  ASSERT_TRUE(Bmp(MakeBmp({.width = 4, .height = 1, .colorsUsed = 16}, Ramp(4), quads)));
  EXPECT_EQ(picture.palette[3 * 200], 50);
}

TEST_F(Pictures, BmpTopDownIsReadTheRightWayUp) {
  // A negative height marks rows stored top first; the picture's height comes out positive.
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
  // BMP stores rows bottom first, so dropping the last 4 bytes loses the top row. The bottom row,
  // 5 to 8, is still read.
  file.resize(file.size() - 4);  // the top row is missing
  ASSERT_TRUE(Bmp(file));
  EXPECT_EQ(picture.pixels, (Bytes{255, 255, 255, 255, 5, 6, 7, 8}));
}

TEST_F(Pictures, BmpHeadersThatAreRefused) {
  const std::vector<std::pair<const char*, BmpSpec>> cases = {
      {"24 bits", {.bitsPerPixel = 24}},
      {"run-length without data", {.compression = 1}},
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

// MakeBmp's headers and 256-entry palette, then `data` as the pixel data.
Bytes RleBmp(const BmpSpec& spec, const Bytes& data, const Bytes& quads) {
  // The pixels are left empty here, so the run-length data follows the 256 palette entries
  // directly.
  Bytes file = MakeBmp(spec, {}, quads);
  file.insert(file.end(), data.begin(), data.end());
  return file;
}

TEST_F(Pictures, BmpRunLengthPicturesAreRead) {
  // RLE8 decoding: two 5s, two 6s, end of line, four 7s, end of picture. The first decoded row is
  // the bottom one, so the picture reads 7 7 7 7 over 5 5 6 6.
  ASSERT_TRUE(Bmp(RleBmp({.compression = 1}, {2, 5, 2, 6, 0, 0, 4, 7, 0, 1}, Quads(255, 128, 4))));
  EXPECT_EQ(picture.width, 4);
  EXPECT_EQ(picture.height, 2);
  EXPECT_EQ(picture.pixels, (Bytes{7, 7, 7, 7, 5, 5, 6, 6}));
  EXPECT_EQ((Bytes{picture.palette[3], picture.palette[4], picture.palette[5]}),
            (Bytes{1, 32, 63}));

  // RLE4 with rows top first: 4 pixels alternating the nibbles of 0x12 give 1 2 1 2. After the end
  // of line, 3 pixels from 0x31 give 3 1 3, and the row's last pixel keeps 0.
  ASSERT_TRUE(Bmp(RleBmp({.height = -2, .bitsPerPixel = 4, .compression = 2},
                         {4, 0x12, 0, 0, 3, 0x31, 0, 1}, Quads(255, 128, 4))));
  EXPECT_EQ(picture.pixels, (Bytes{1, 2, 1, 2, 3, 1, 3, 0}));
  EXPECT_EQ(picture.palette[5], 63);
}

// Only the entries the header counts are the picture's colours (16 for RLE4 when it says 0);
// the bytes after them are pixel data or padding, not colours.
TEST_F(Pictures, BmpRunLengthPaletteHoldsTheCountedEntries) {
  Bytes quads = Quads(255, 128, 4);
  quads[4 * 2 + 2] = 200;
  quads[4 * 16 + 2] = 200;
  const Bytes data = {4, 0x12, 0, 1};
  ASSERT_TRUE(Bmp(RleBmp({.bitsPerPixel = 4, .compression = 2}, data, quads)));
  // With no count in the header, RLE4 takes 16 entries: entry 2's red (200) comes back as 50,
  // while entry 16 is past them and stays 0.
  EXPECT_EQ(picture.palette[3 * 2], 50);
  EXPECT_EQ(picture.palette[3 * 16], 0);
  // A count of 2 keeps entry 1, whose blue 255 becomes 63, and drops entry 2.
  ASSERT_TRUE(Bmp(RleBmp({.bitsPerPixel = 4, .compression = 2, .colorsUsed = 2}, data, quads)));
  EXPECT_EQ(picture.palette[5], 63);
  EXPECT_EQ(picture.palette[3 * 2], 0);
}

Bytes Cut(Bytes file, std::size_t size) {
  file.resize(size);
  return file;
}

TEST_F(Pictures, BmpRunLengthThatGoesWrongLeavesNoPicture) {
  const std::vector<std::pair<const char*, Bytes>> cases = {
      {"RLE8 cut short", RleBmp({.compression = 1}, {4, 5, 0, 0}, {})},
      {"RLE8 run past the row", RleBmp({.compression = 1}, {9, 5, 0, 1}, {})},
      {"RLE4 delta past the picture",
       RleBmp({.bitsPerPixel = 4, .compression = 2}, {0, 2, 0, 9, 0, 1}, {})},
      {"RLE8 code on 4 bits", RleBmp({.bitsPerPixel = 4, .compression = 1}, {0, 1}, {})},
      {"RLE4 code on 8 bits", RleBmp({.compression = 2}, {0, 1}, {})},
      {"4 bits uncompressed", MakeBmp({.bitsPerPixel = 4}, Ramp(8), {})},
      {"RLE8 of 60000 x 60000",
       RleBmp({.width = 60000, .height = 60000, .compression = 1}, {0, 1}, {})},
      {"RLE8 palette cut short", Cut(MakeBmp({.compression = 1}, {}, {}), 100)},
  };
  // Every case must also reset the width, not only the pixels, so no half-read size survives a
  // failure.
  for (const auto& [what, file] : cases) {
    EXPECT_FALSE(Bmp(file)) << what;
    EXPECT_EQ(picture.width, 0) << what;
    EXPECT_TRUE(picture.pixels.empty()) << what;
  }
}

TEST_F(Pictures, ReleaseEmptiesThePicture) {
  ASSERT_TRUE(Bmp(MakeBmp({}, Ramp(8), {})));
  ReleasePicture(picture);
  EXPECT_EQ(picture.width, 0);
  EXPECT_EQ(picture.pixelCount, 0);
  EXPECT_TRUE(picture.pixels.empty());
  // Releasing an already empty picture must do nothing harmful.
  ReleasePicture(picture);
}

// Writes the low 32 bits of value at offset `at`, least significant byte first, as BMP headers
// store them.
void PutU32(Bytes& b, std::size_t at, std::size_t value) {
  for (std::size_t i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// `bmp` as MakeBmp writes it, with an information header of `headerSize` bytes (the fields
// past the first 40 zero) and `colours` palette entries before the pixel data.
Bytes WithInfoHeader(Bytes bmp, std::size_t headerSize, std::size_t colours = 256) {
  // Erasing first keeps 1078 (14 + 40 + 1024, where MakeBmp's palette ends) valid before the
  // header grows. For example, 16 colours removes entries 16 to 255.
  bmp.erase(bmp.begin() + 54 + static_cast<long>(4 * colours), bmp.begin() + 1078);
  // The extra header bytes go straight after the 40-byte header, so the palette moves down behind
  // them.
  bmp.insert(bmp.begin() + 54, headerSize - 40, 0);
  PutU32(bmp, 2, bmp.size());
  // The pixel offset covers the 14-byte file header, the information header and the palette, so
  // 124 bytes with 16 colours gives 14 + 124 + 64 = 202.
  PutU32(bmp, 10, 14 + headerSize + 4 * colours);
  PutU32(bmp, 14, headerSize);
  return bmp;
}

TEST_F(Pictures, BmpPaletteFollowsTheInformationHeaderWhateverItsSize) {
  const Bytes pixels = {1, 1, 1, 1};
  // Blue 8, green 16, red 252 come back as 63, 4, 2 in red-first order. The reader must therefore
  // find the palette right after the header, whatever the header's size.
  const Bytes bmp = MakeBmp({.width = 4, .height = 1}, pixels, Quads(8, 16, 252));
  const std::vector<std::pair<const char*, Bytes>> cases = {
      {"40 bytes", bmp},
      {"108 bytes", WithInfoHeader(bmp, 108)},
      {"124 bytes", WithInfoHeader(bmp, 124)},
      {"124 bytes, 16 colours", WithInfoHeader(bmp, 124, 16)},
  };
  for (const auto& [what, file] : cases) {
    ASSERT_TRUE(Bmp(file)) << what;
    EXPECT_EQ(picture.pixels, pixels) << what;
    EXPECT_EQ((Bytes{picture.palette[3], picture.palette[4], picture.palette[5]}),
              (Bytes{63, 4, 2}))
        << what;
  }
}

TEST_F(Pictures, BmpWithTheOldTwelveByteHeaderIsRefused) {
  // 2 x 2, 8 bits: the header holds 16-bit sizes and the palette has 3-byte entries.
  Bytes file = {'B', 'M', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 12, 0, 0, 0, 2, 0, 2, 0, 1, 0, 8, 0};
  // 256 three-byte palette entries. The pixel offset is then set to the file's length at this
  // point, where the pixels begin.
  file.resize(file.size() + 768, 0);
  PutU32(file, 10, file.size());
  // Two rows of two pixels, each padded to 4 bytes.
  file.insert(file.end(), {1, 2, 0, 0, 3, 4, 0, 0});
  PutU32(file, 2, file.size());
  EXPECT_FALSE(Bmp(file));
  EXPECT_TRUE(picture.pixels.empty());
}

// Files of a few bytes whose headers claim millions of rows or pixels: once the file has ended,
// the missing pixels are 255 without another read per row or pixel.
TEST_F(Pictures, ClaimedSizesBeyondTheFileCostAFewReads) {
  // A width of 1 pads each row to 4 bytes, but no pixel data is given for any row.
  Bytes bmp = MakeBmp({.width = 1, .height = 4194304}, {}, {});  // headers: rows of 4 bytes
  // Only the first stored row, the bottom one, has its pixel. Its padding and every other row are
  // missing.
  bmp.push_back(7);  // 1079 bytes: the bottom row's pixel
  Bytes rle = MakePcx({.width = 4096, .height = 4096, .encoding = 1}, {}, {});
  // Only the 128-byte header is kept, so every one of the 4096 x 4096 pixels is missing.
  rle.resize(128);
  Bytes raw = MakePcx({.width = 4096, .height = 4096, .encoding = 0}, {}, {});
  raw.resize(128);
  struct Case {
    const char* what;
    bool bmp;
    Bytes file;
    std::size_t pixels;
  };
  const std::vector<Case> cases = {
      {"BMP of 4,194,304 rows", true, bmp, 4194304},
      {"run-length PCX of 4096 x 4096", false, rle, std::size_t{4096} * 4096},
      {"raw PCX of 4096 x 4096", false, raw, std::size_t{4096} * 4096},
  };
  // A negative count means the read count cannot be taken from the system, and the test stops.
  ASSERT_GE(ReadSyscalls(), 0) << "/proc/self/io is needed to count the reads";
  for (const Case& c : cases) {
    const std::int64_t before = ReadSyscalls();
    ASSERT_TRUE(c.bmp ? Bmp(c.file) : Pcx(c.file)) << c.what;
    // Fewer than 64 reads for millions of claimed pixels shows the reader stops reading once the
    // file has ended.
    EXPECT_LT(ReadSyscalls() - before, 64) << c.what;
    ASSERT_EQ(picture.pixels.size(), c.pixels) << c.what;
    // The BMP's one real pixel is 7; every other pixel, and every PCX pixel, must be 255.
    const std::size_t missing = c.bmp ? c.pixels - 1 : c.pixels;
    EXPECT_EQ(
        static_cast<std::size_t>(std::count(picture.pixels.begin(), picture.pixels.end(), 255)),
        missing)
        << c.what;
    // Frees the large buffer before the next case.
    ReleasePicture(picture);
  }
}

}  // namespace
