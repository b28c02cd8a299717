// Run-length BMP data, a few bytes per case: each escape code, and each way a stream can go
// wrong.

#include <gtest/gtest.h>

#include <ostream>

#include "bytes.h"
#include "tilecore/bmp_rle.h"

namespace {

using testsupport::Bytes;
using tilecore::BmpRle;

// Width and rows are in pixels and data is the encoded stream. When decoded is false, only the
// failure is checked.
struct RleCase {
  const char* what;
  BmpRle kind;
  int width;
  int rows;
  bool topDown;
  Bytes data;
  bool decoded;
  Bytes pixels;  // rows top first; checked only when decoded
};

// Lets gtest print a failing case by its description instead of dumping its bytes.
void PrintTo(const RleCase& c, std::ostream* os) { *os << c.what; }

constexpr BmpRle k8 = BmpRle::Rle8;
constexpr BmpRle k4 = BmpRle::Rle4;

// Tracing the first case, which is stored bottom-up: {2,5} and {2,6} fill the bottom row with 5 5
// 6 6, {0,0} moves up a row, {4,7} fills it with 7s, and {0,1} ends the picture. Listed top row
// first, that gives 7 7 7 7 5 5 6 6. In the width-3 case, rows pad to 4 bytes, so the fourth 9 and
// the absolute 4 fall into padding and are dropped.
const RleCase kCases[] = {
    // Pictures of 4 x 2, stored bottom row first unless said.
    {"runs, end of line, end of picture",
     k8,
     4,
     2,
     false,
     {2, 5, 2, 6, 0, 0, 4, 7, 0, 0, 0, 1},
     true,
     {7, 7, 7, 7, 5, 5, 6, 6}},
    {"absolute run of 3 padded to 4 bytes",
     k8,
     4,
     2,
     false,
     {0, 3, 1, 2, 3, 0, 1, 4, 0, 1},
     true,
     {0, 0, 0, 0, 1, 2, 3, 4}},
    {"delta skips pixels, which stay 0",
     k8,
     4,
     2,
     false,
     {1, 9, 0, 2, 2, 1, 1, 8, 0, 1},
     true,
     {0, 0, 0, 8, 9, 0, 0, 0}},
    {"early end of picture leaves the rest 0",
     k8,
     4,
     2,
     false,
     {2, 3, 0, 1},
     true,
     {0, 0, 0, 0, 3, 3, 0, 0}},
    {"early end of line leaves the row's rest 0",
     k8,
     4,
     2,
     false,
     {1, 3, 0, 0, 1, 4, 0, 1},
     true,
     {4, 0, 0, 0, 3, 0, 0, 0}},
    {"top-down rows", k8, 4, 2, true, {2, 5, 0, 0, 1, 6, 0, 1}, true, {5, 5, 0, 0, 6, 0, 0, 0}},
    {"runs into the row padding are dropped there",
     k8,
     3,
     2,
     false,
     {4, 9, 0, 0, 0, 4, 1, 2, 3, 4, 0, 1},
     true,
     {1, 2, 3, 9, 9, 9}},
    {"data after the end of picture is not read",
     k8,
     4,
     2,
     false,
     {0, 1, 0xFF, 0xFF, 7},
     true,
     Bytes(8, 0)},
    {"RLE4 runs alternate high and low nibble",
     k4,
     4,
     2,
     false,
     {3, 0x12, 0, 0, 4, 0x34, 0, 1},
     true,
     {3, 4, 3, 4, 1, 2, 1, 0}},
    {"RLE4 absolute run of 5 nibbles: 3 bytes padded to 4",
     k4,
     4,
     2,
     false,
     {0, 5, 0x12, 0x34, 0x50, 0, 0, 1},
     true,
     {0, 0, 0, 0, 1, 2, 3, 4}},
    {"RLE4 absolute run of 3 nibbles: 2 bytes, no padding",
     k4,
     4,
     2,
     false,
     {0, 3, 0xAB, 0xC0, 0, 1},
     true,
     {0, 0, 0, 0, 10, 11, 12, 0}},

    {"run past the padded row", k8, 4, 2, false, {5, 1, 0, 1}, false, {}},
    {"RLE4 run past the padded row", k4, 4, 2, false, {9, 0x11, 0, 1}, false, {}},
    {"absolute run past the padded row",
     k8,
     4,
     2,
     false,
     {0, 5, 1, 2, 3, 4, 5, 0, 0, 1},
     false,
     {}},
    {"run after the last row", k8, 4, 2, false, {0, 0, 0, 0, 1, 5, 0, 1}, false, {}},
    {"end of line after the last row", k8, 4, 2, false, {0, 0, 0, 0, 0, 0, 0, 1}, false, {}},
    {"delta past the right edge", k8, 4, 2, false, {0, 2, 5, 0, 0, 1}, false, {}},
    {"delta past the last row", k8, 4, 2, false, {0, 2, 0, 2, 0, 1}, false, {}},
    {"no end of picture", k8, 4, 2, false, {4, 5, 0, 0, 4, 6}, false, {}},
    {"half a pair", k8, 4, 2, false, {4}, false, {}},
    {"no data", k8, 4, 2, false, {}, false, {}},
    {"delta cut short", k8, 4, 2, false, {0, 2, 1}, false, {}},
    {"absolute run past the data", k8, 4, 2, false, {0, 4, 1, 2, 3}, false, {}},
    {"absolute run without its padding byte", k8, 4, 2, false, {0, 3, 1, 2, 3}, false, {}},
    {"RLE4 absolute run past the data", k4, 4, 2, false, {0, 6, 0x12, 0x34}, false, {}},
};

class RleStreams : public ::testing::TestWithParam<RleCase> {};

TEST_P(RleStreams, DecodeAsTheEscapeCodesSay) {
  const RleCase& c = GetParam();
  // The buffer starts at zero because pixels skipped by a delta or left by an early end are
  // expected to read 0.
  Bytes pixels(static_cast<std::size_t>(c.width * c.rows), 0);
  const bool decoded =
      tilecore::DecodeBmpRle(c.data, c.kind, {pixels.data(), c.width, c.rows, c.topDown});
  ASSERT_EQ(decoded, c.decoded) << c.what;
  if (c.decoded) { EXPECT_EQ(pixels, c.pixels) << c.what; }
}

// Cases are named by index because their descriptions contain spaces, which test names cannot
// hold.
INSTANTIATE_TEST_SUITE_P(Cases, RleStreams, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(RleStreams, MostBytesCoverEveryPixelMovedByADelta) {
  // 4 x 2 as RLE4: rows padded to 8 pixels, 4 bytes each, an end of line per row, the end.
  EXPECT_EQ(tilecore::MostBmpRleBytes(4, 2), (8 * 4 + 2) * 2 + 2);
  // 16384 is already a multiple of 8, so no padding is added: (65536 + 2) × 16384 + 2 =
  // 1073774594.
  EXPECT_EQ(tilecore::MostBmpRleBytes(16384, 16384), (16384LL * 4 + 2) * 16384 + 2);
}

}  // namespace
