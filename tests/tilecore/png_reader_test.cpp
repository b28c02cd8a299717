// The PNG reader on small files laid out byte by byte here: the chunks, a stored (uncompressed)
// zlib stream and the checksums, so each case shows exactly what the file holds.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "bytes.h"
#include "temp_dir.h"
#include "tilecore/picture.h"
#include "tilecore/picture_png.h"

namespace tilecore {
namespace {

using Bytes = std::vector<std::uint8_t>;

std::uint32_t Crc32(const Bytes& data) {
  std::uint32_t crc = 0xFFFFFFFFu;
  for (const std::uint8_t byte : data) {
    crc ^= byte;
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

void PutBe32(Bytes& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

void Chunk(Bytes& png, const char* type, const Bytes& data) {
  PutBe32(png, static_cast<std::uint32_t>(data.size()));
  Bytes typed(type, type + 4);
  typed.insert(typed.end(), data.begin(), data.end());
  png.insert(png.end(), typed.begin(), typed.end());
  PutBe32(png, Crc32(typed));
}

// One stored deflate block holding `raw`, with the zlib header and Adler-32.
Bytes StoredZlib(const Bytes& raw) {
  Bytes z{0x78, 0x01, 0x01};
  const auto n = static_cast<std::uint16_t>(raw.size());
  z.insert(z.end(), {static_cast<std::uint8_t>(n), static_cast<std::uint8_t>(n >> 8),
                     static_cast<std::uint8_t>(~n), static_cast<std::uint8_t>(~n >> 8)});
  z.insert(z.end(), raw.begin(), raw.end());
  std::uint32_t a = 1, b = 0;
  for (const std::uint8_t byte : raw) {
    a = (a + byte) % 65521;
    b = (b + a) % 65521;
  }
  PutBe32(z, (b << 16) | a);
  return z;
}

struct PngSpec {
  std::uint32_t width = 2;
  std::uint32_t height = 1;
  std::uint8_t bitDepth = 8;
  std::uint8_t colourType = 3;       // palette
  Bytes palette;                     // r, g, b triples
  Bytes rows;                        // filtered rows: a filter byte (0) and the packed pixels each
  Bytes transparency;                // a tRNS chunk after the palette when not empty
  bool damagedTransparency = false;  // its checksum does not match
};

Bytes MakePng(const PngSpec& spec) {
  Bytes png{0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  Bytes ihdr;
  PutBe32(ihdr, spec.width);
  PutBe32(ihdr, spec.height);
  ihdr.insert(ihdr.end(), {spec.bitDepth, spec.colourType, 0, 0, 0});
  Chunk(png, "IHDR", ihdr);
  if (!spec.palette.empty()) Chunk(png, "PLTE", spec.palette);
  if (!spec.transparency.empty()) Chunk(png, "tRNS", spec.transparency);
  if (spec.damagedTransparency) png.back() ^= 1;
  Chunk(png, "IDAT", StoredZlib(spec.rows));
  Chunk(png, "IEND", {});
  return png;
}

class PngReader : public ::testing::Test {
 protected:
  PngRead Read(const PngSpec& spec, Picture& picture) {
    const std::string path = dir_.File("p.png");
    testsupport::WriteBytes(path, MakePng(spec));
    return ReadPng(path, picture);
  }

 private:
  testsupport::TempDir dir_;
};

TEST_F(PngReader, PaletteBecomesSixBitAndEntriesBeyondItAreBlack) {
  PngSpec spec;
  spec.width = 3;
  spec.palette = {0, 3, 4, 255, 128, 7};  // two entries
  spec.rows = {0, 1, 5, 0};               // index 5 has no entry
  Picture picture;
  ASSERT_EQ(Read(spec, picture), PngRead::Read);
  EXPECT_EQ(picture.width, 3);
  EXPECT_EQ(picture.height, 1);
  EXPECT_EQ(picture.pixelCount, 3);
  EXPECT_EQ(picture.pixels, (Bytes{1, 5, 0}));
  EXPECT_EQ(Bytes(picture.palette.begin(), picture.palette.begin() + 6),
            (Bytes{0, 0, 1, 63, 32, 1}));
  EXPECT_EQ(Bytes(picture.palette.begin() + 15, picture.palette.begin() + 18), (Bytes{0, 0, 0}));
}

// Packed pixels come out one index a byte, the row's unused low bits dropped.
TEST_F(PngReader, TwoBitRowsAreExpandedToOneIndexPerPixel) {
  PngSpec spec;
  spec.width = 5;
  spec.height = 2;
  spec.bitDepth = 2;
  spec.palette = Bytes(12, 40);
  spec.rows = {0, 0b00011011, 0b10000000, 0, 0b11100100, 0b01111111};
  Picture picture;
  ASSERT_EQ(Read(spec, picture), PngRead::Read);
  EXPECT_EQ(picture.pixels, (Bytes{0, 1, 2, 3, 2, 3, 2, 1, 0, 1}));
}

TEST_F(PngReader, GreyscaleIsNotPaletteBased) {
  PngSpec spec;
  spec.colourType = 0;
  spec.rows = {0, 10, 20};
  Picture picture;
  EXPECT_EQ(Read(spec, picture), PngRead::NotPaletteBased);
}

// The size cap is checked before any pixel memory is taken: this file holds no pixel data.
TEST_F(PngReader, PictureLargerThanTheCapIsRefused) {
  PngSpec spec;
  spec.width = 20000;
  spec.height = 20000;
  spec.palette = {1, 2, 3};
  spec.rows = {0};
  Picture picture;
  EXPECT_EQ(Read(spec, picture), PngRead::TooLarge);
  EXPECT_TRUE(picture.pixels.empty());
}

// An ancillary chunk whose checksum does not match refuses the file as a critical one does: a
// tRNS dropped in silence would change which pixels are transparent.
TEST_F(PngReader, AChecksumMismatchInAnAncillaryChunkIsRefused) {
  PngSpec spec;
  spec.palette = {1, 2, 3, 4, 5, 6};
  spec.transparency = {0};
  spec.rows = {0, 0, 1};
  Picture picture;
  ASSERT_EQ(Read(spec, picture), PngRead::Read);
  spec.damagedTransparency = true;
  EXPECT_EQ(Read(spec, picture), PngRead::Failed);
  EXPECT_TRUE(picture.pixels.empty());
}

// The image data ends before the last row: libpng's error, not a crash or a half picture.
TEST_F(PngReader, MissingRowsAreAFailure) {
  PngSpec spec;
  spec.height = 4;
  spec.palette = {1, 2, 3};
  spec.rows = {0, 0, 0};
  Picture picture;
  EXPECT_EQ(Read(spec, picture), PngRead::Failed);
  EXPECT_TRUE(picture.pixels.empty());
}

TEST_F(PngReader, MissingFileAndOtherFormatsFail) {
  Picture picture;
  EXPECT_EQ(ReadPng("/nonexistent/p.png", picture), PngRead::Failed);
  testsupport::TempDir dir;
  testsupport::WriteBytes(dir.File("b.png"), Bytes{'B', 'M', 0, 0, 0, 0, 0, 0, 0, 0});
  EXPECT_EQ(ReadPng(dir.File("b.png"), picture), PngRead::Failed);
}

}  // namespace
}  // namespace tilecore
