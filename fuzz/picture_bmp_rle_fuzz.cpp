// Run-length BMP data, decoded in memory. The input is a whole BMP file, as the seeds are: the
// decoder is given the sizes, the bits per pixel and the pixel data its header names.
#include <algorithm>
#include <vector>

#include "fuzz/fuzz_files.h"
#include "tilecore/bmp_rle.h"

namespace {

std::uint32_t Le32(fuzz::Bytes bytes, std::size_t at) {
  if (bytes.size() < at + 4) return 0;
  return bytes[at] | (bytes[at + 1] << 8) | (bytes[at + 2] << 16) |
         (std::uint32_t{bytes[at + 3]} << 24);
}

// Larger pictures only take longer: the decoder's bounds are the same at every size.
constexpr std::int64_t kMostPixels = std::int64_t{1} << 16;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz::Bytes file(data, size);
  const auto width = static_cast<std::int32_t>(Le32(file, 18));
  const auto height = static_cast<std::int32_t>(Le32(file, 22));
  const std::int64_t rows = height < 0 ? -std::int64_t{height} : height;
  if (width <= 0 || rows == 0 || std::int64_t{width} * rows > kMostPixels) return 0;
  const auto kind =
      (Le32(file, 28) & 0xFFFF) == 4 ? tilecore::BmpRle::Rle4 : tilecore::BmpRle::Rle8;
  const std::size_t offBits = std::min<std::size_t>(Le32(file, 10), size);
  const auto most =
      static_cast<std::size_t>(tilecore::MostBmpRleBytes(width, static_cast<std::int32_t>(rows)));
  const fuzz::Bytes stream = file.subspan(offBits, std::min(size - offBits, most));
  // Exactly the picture's size, so a write past it is caught.
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width * rows));
  tilecore::DecodeBmpRle(stream, kind,
                         {pixels.data(), width, static_cast<std::int32_t>(rows), height < 0});
  return 0;
}
