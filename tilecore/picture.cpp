#include "tilecore/picture.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "tilecore/byte_io.h"
#include "tilecore/input_file.h"

namespace tilecore {
namespace {

std::int32_t Le16s(const std::uint8_t* p) { return static_cast<std::int16_t>(p[0] | (p[1] << 8)); }
std::uint32_t Le32(const std::uint8_t* p) {
  return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t{p[3]} << 24);
}

// Sizes the picture; false for an empty or oversized one.
bool Allocate(Picture& picture, std::int64_t width, std::int64_t height) {
  if (width <= 0 || height <= 0 || width * height > kMaxPicturePixels) return false;
  picture.width = static_cast<std::int32_t>(width);
  picture.height = static_cast<std::int32_t>(height);
  picture.pixelCount = static_cast<std::int32_t>(width * height);
  // Bytes the file does not hold read as the end-of-file value, index 255.
  const auto bytes = static_cast<std::size_t>(picture.pixelCount);
  picture.pixels.assign(bytes, 255);
  return true;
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

}  // namespace

bool ReadPcx(const std::string& path, Picture& picture) {
  picture = Picture{};
  InputFile f = OpenForReading(path);
  if (!f) return false;
  std::uint8_t header[128] = {};
  std::fread(header, 1, sizeof header, f.get());
  const bool encoded = header[2] != 0;
  const auto bitsPerPixel = static_cast<std::int8_t>(header[3]);
  const std::int64_t width = Le16s(header + 8) - Le16s(header + 4) + 1;
  const std::int64_t height = Le16s(header + 10) - Le16s(header + 6) + 1;
  const std::int32_t bytesPerLine = Le16s(header + 66);
  if (bitsPerPixel != 8 || bytesPerLine != width) return false;
  if (!Allocate(picture, width, height)) return false;
  if (encoded)
    DecodePcxRuns(f.get(), picture);
  else
    std::fread(picture.pixels.data(), 1, picture.pixels.size(), f.get());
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
  if (!signature || headerSize == kCoreHeaderSize || bitsPerPixel != 8 || compression != 0)
    return false;

  std::uint8_t quads[1024] = {};
  const std::uint32_t paletteAt = BmpPaletteOffset(headerSize, offBits);
  if (paletteAt == sizeof header || SeekTo(f.get(), paletteAt))
    std::fread(quads, 1, sizeof quads, f.get());
  for (std::size_t i = 0; i < 256; ++i) {
    picture.palette[3 * i] = quads[4 * i + 2] >> 2;
    picture.palette[3 * i + 1] = quads[4 * i + 1] >> 2;
    picture.palette[3 * i + 2] = quads[4 * i] >> 2;
  }
  // A negative height marks rows stored top-down.
  const bool topDown = height < 0;
  const std::int64_t rows = topDown ? -std::int64_t{height} : height;
  const auto palette = picture.palette;
  if (!Allocate(picture, width, rows)) {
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
