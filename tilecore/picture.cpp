#include "tilecore/picture.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "tilecore/bmp_rle.h"
#include "tilecore/byte_io.h"
#include "tilecore/input_file.h"

namespace tilecore {
namespace {

std::int32_t Le16s(const std::uint8_t* p) { return static_cast<std::int16_t>(p[0] | (p[1] << 8)); }
std::uint32_t Le32(const std::uint8_t* p) {
  return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t{p[3]} << 24);
}

// Sizes the picture, every pixel `fill`; false for an empty or oversized one.
bool Fits(std::int64_t width, std::int64_t height) {
  return width > 0 && height > 0 && width * height <= kMaxPicturePixels;
}

bool Allocate(Picture& picture, std::int64_t width, std::int64_t height, std::uint8_t fill) {
  if (!Fits(width, height)) return false;
  picture.width = static_cast<std::int32_t>(width);
  picture.height = static_cast<std::int32_t>(height);
  picture.pixelCount = static_cast<std::int32_t>(width * height);
  const auto bytes = static_cast<std::size_t>(picture.pixelCount);
  picture.pixels.assign(bytes, fill);
  return true;
}

// As much of `size` bytes as the file still holds; the rest of `buffer` keeps what it was filled
// with beforehand, which is how the readers have always taken a short file.
void ReadAvailable(std::FILE* f, void* buffer, std::size_t size) {
  const std::size_t got = std::fread(buffer, 1, size, f);
  static_cast<void>(got);
}

// Reads a file's bytes in blocks; past the end it gives EOF, as the byte reader would.
class ByteReader {
 public:
  explicit ByteReader(std::FILE* f) : f_(f) {}
  int Next() {
    if (at_ == end_) {
      end_ = std::fread(block_, 1, sizeof block_, f_);
      at_ = 0;
      if (end_ == 0) return EOF;
    }
    return block_[at_++];
  }

 private:
  std::FILE* f_;
  std::uint8_t block_[64 * 1024];
  std::size_t at_ = 0;
  std::size_t end_ = 0;
};

void DecodePcxRuns(std::FILE* f, Picture& picture) {
  auto reader = std::make_unique<ByteReader>(f);
  std::uint8_t* out = picture.pixels.data();
  const std::size_t total = picture.pixels.size();
  std::size_t at = 0;
  while (at < total) {
    const int c = reader->Next();
    if (c == EOF) return;  // the rest stays 255
    if ((c & 0xC0) != 0xC0) {
      out[at++] = static_cast<std::uint8_t>(c);
      continue;
    }
    const int value = reader->Next();
    const std::size_t run = std::min(static_cast<std::size_t>(c & 0x3F), total - at);
    std::memset(out + at, static_cast<std::uint8_t>(value), run);
    at += run;
  }
}

void ReadPcxPalette(std::FILE* f, Picture& picture) {
  fseeko(f, -768, SEEK_END);
  std::uint8_t rgb[768] = {};
  if (std::fread(rgb, 1, sizeof rgb, f) == 0) return;
  for (std::size_t i = 0; i < 768; ++i) picture.palette[i] = rgb[i] >> 2;
}

// Row length in the file: what the header's sizes say, or the width padded to 4 bytes when
// they cannot describe the rows.
std::uint32_t BmpStride(std::uint32_t fileSize, std::uint32_t offBits, std::int32_t width,
                        std::int32_t rows) {
  if (fileSize < offBits) return (static_cast<std::uint32_t>(width) + 3u) & ~3u;
  return (fileSize - offBits) / static_cast<std::uint32_t>(rows);
}

void ReadBmpRows(std::FILE* f, std::uint32_t stride, bool topDown, Picture& picture) {
  const auto width = static_cast<std::size_t>(picture.width);
  const std::size_t take = std::min<std::size_t>(width, stride);
  for (std::int32_t k = 0; k < picture.height; ++k) {
    const std::int32_t row = topDown ? k : picture.height - 1 - k;
    std::uint8_t* out = picture.pixels.data() + static_cast<std::size_t>(row) * width;
    // Once the file has ended, the rows still missing keep their 255 all at once.
    if (std::fread(out, 1, take, f) < take) return;
    if (stride > take) fseeko(f, static_cast<off_t>(stride - take), SEEK_CUR);
  }
}

// Where the colour table starts: right after the information header, whose own size says how
// long it is (40, or 108 and 124 in today's files), as long as it ends before the pixel data.
std::uint32_t BmpPaletteOffset(std::uint32_t headerSize, std::uint32_t offBits) {
  constexpr std::uint32_t kOldPaletteOffset = 14 + 40;
  if (headerSize < 40 || offBits < 14 || headerSize > offBits - 14) return kOldPaletteOffset;
  return 14 + headerSize;
}

// The 12-byte header of the oldest BMPs holds its fields elsewhere: it is not read.
constexpr std::uint32_t kCoreHeaderSize = 12;

// Bytes the file does not hold read as the end-of-file value, index 255; pixels a compressed
// picture skips are index 0.
constexpr std::uint8_t kMissingByte = 255;
constexpr std::uint8_t kSkippedPixel = 0;

// What the pixel data holds, by bits per pixel and compression.
enum class BmpPixels { Refused, Raw8, Rle8, Rle4 };

BmpPixels BmpPixelsOf(int bitsPerPixel, std::uint32_t compression) {
  constexpr std::uint32_t kRgb = 0, kRle8 = 1, kRle4 = 2;
  if (bitsPerPixel == 8 && compression == kRgb) return BmpPixels::Raw8;
  if (bitsPerPixel == 8 && compression == kRle8) return BmpPixels::Rle8;
  if (bitsPerPixel == 4 && compression == kRle4) return BmpPixels::Rle4;
  return BmpPixels::Refused;
}

void TakeQuads(const std::uint8_t* quads, std::size_t entries, Picture& picture) {
  for (std::size_t i = 0; i < entries; ++i) {
    picture.palette[3 * i] = quads[4 * i + 2] >> 2;
    picture.palette[3 * i + 1] = quads[4 * i + 1] >> 2;
    picture.palette[3 * i + 2] = quads[4 * i] >> 2;
  }
}

struct BmpLayout {
  std::uint32_t paletteAt;
  std::uint32_t offBits;
  std::uint32_t colorsUsed;
  int bitsPerPixel;
  std::int32_t width;
  std::int64_t rows;
  bool topDown;
};

// A compressed picture's colour table holds the entries its header counts (0: as many as its
// bits tell), up to where the pixel data starts; the entries it lacks are black.
bool ReadCountedPalette(std::FILE* f, const BmpLayout& bmp, Picture& picture) {
  std::uint32_t entries = bmp.colorsUsed != 0 ? bmp.colorsUsed : 1u << bmp.bitsPerPixel;
  entries = std::min(entries, 256u);
  if (bmp.offBits < bmp.paletteAt) return true;
  entries = std::min(entries, (bmp.offBits - bmp.paletteAt) / 4);
  std::uint8_t quads[1024];
  if (!SeekTo(f, bmp.paletteAt) || std::fread(quads, 4, entries, f) != entries) return false;
  TakeQuads(quads, entries, picture);
  return true;
}

// Up to `most` bytes from where the stream is: no more than the file holds is ever taken.
std::vector<std::uint8_t> ReadAtMost(std::FILE* f, std::int64_t most) {
  constexpr std::int64_t kBlock = 64 * 1024;
  std::vector<std::uint8_t> data;
  while (static_cast<std::int64_t>(data.size()) < most) {
    const std::size_t at = data.size();
    const auto want = static_cast<std::size_t>(std::min(kBlock, most - std::int64_t(at)));
    data.resize(at + want);
    const std::size_t got = std::fread(data.data() + at, 1, want, f);
    data.resize(at + got);
    if (got < want) break;
  }
  return data;
}

// A compressed picture is all or nothing: data that runs past the picture or ends early is
// refused rather than shown in part.
bool ReadRleBmp(std::FILE* f, const BmpLayout& bmp, BmpRle kind, Picture& picture) {
  if (!Fits(bmp.width, bmp.rows) || !ReadCountedPalette(f, bmp, picture)) return false;
  if (!SeekTo(f, bmp.offBits)) return false;
  const std::vector<std::uint8_t> data =
      ReadAtMost(f, MostBmpRleBytes(bmp.width, static_cast<std::int32_t>(bmp.rows)));
  if (!Allocate(picture, bmp.width, bmp.rows, kSkippedPixel)) return false;
  return DecodeBmpRle(data, kind,
                      {picture.pixels.data(), picture.width, picture.height, bmp.topDown});
}

}  // namespace

bool ReadPcx(const std::string& path, Picture& picture) {
  picture = Picture{};
  InputFile f = OpenForReading(path);
  if (!f) return false;
  std::uint8_t header[128] = {};
  ReadAvailable(f.get(), header, sizeof header);
  const bool encoded = header[2] != 0;
  const auto bitsPerPixel = static_cast<std::int8_t>(header[3]);
  const std::int64_t width = Le16s(header + 8) - Le16s(header + 4) + 1;
  const std::int64_t height = Le16s(header + 10) - Le16s(header + 6) + 1;
  const std::int32_t bytesPerLine = Le16s(header + 66);
  if (bitsPerPixel != 8 || bytesPerLine != width) return false;
  if (!Allocate(picture, width, height, kMissingByte)) return false;
  if (encoded)
    DecodePcxRuns(f.get(), picture);
  else
    ReadAvailable(f.get(), picture.pixels.data(), picture.pixels.size());
  ReadPcxPalette(f.get(), picture);
  return true;
}

bool ReadBmp(const std::string& path, Picture& picture) {
  picture = Picture{};
  InputFile f = OpenForReading(path);
  if (!f) return false;
  std::uint8_t header[54];
  if (std::fread(header, 1, sizeof header, f.get()) != sizeof header) return false;
  const bool signature = header[0] == 'B' && header[1] == 'M';
  const std::uint32_t fileSize = Le32(header + 2);
  const std::uint32_t offBits = Le32(header + 10);
  const std::uint32_t headerSize = Le32(header + 14);
  const auto width = static_cast<std::int32_t>(Le32(header + 18));
  const auto height = static_cast<std::int32_t>(Le32(header + 22));
  const int bitsPerPixel = header[28] | (header[29] << 8);
  const std::uint32_t compression = Le32(header + 30);
  const std::uint32_t colorsUsed = Le32(header + 46);
  const BmpPixels pixels = BmpPixelsOf(bitsPerPixel, compression);
  if (!signature || headerSize == kCoreHeaderSize || pixels == BmpPixels::Refused) return false;
  const std::uint32_t paletteAt = BmpPaletteOffset(headerSize, offBits);
  // A negative height marks rows stored top-down.
  const bool topDown = height < 0;
  const std::int64_t rows = topDown ? -std::int64_t{height} : height;
  if (pixels != BmpPixels::Raw8) {
    const BmpRle kind = pixels == BmpPixels::Rle8 ? BmpRle::Rle8 : BmpRle::Rle4;
    const BmpLayout layout{paletteAt, offBits, colorsUsed, bitsPerPixel, width, rows, topDown};
    if (ReadRleBmp(f.get(), layout, kind, picture)) return true;
    picture = Picture{};
    return false;
  }

  std::uint8_t quads[1024] = {};
  if (paletteAt == sizeof header || SeekTo(f.get(), paletteAt))
    ReadAvailable(f.get(), quads, sizeof quads);
  TakeQuads(quads, 256, picture);
  const auto palette = picture.palette;
  if (!Allocate(picture, width, rows, kMissingByte)) {
    picture = Picture{};
    return false;
  }
  picture.palette = palette;
  if (!SeekTo(f.get(), offBits)) return true;  // every pixel stays 255, as read past the end
  ReadBmpRows(f.get(), BmpStride(fileSize, offBits, width, picture.height), topDown, picture);
  return true;
}

void ReleasePicture(Picture& picture) { picture = Picture{}; }

}  // namespace tilecore
