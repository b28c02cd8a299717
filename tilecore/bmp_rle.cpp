#include "tilecore/bmp_rle.h"

#include <algorithm>
#include <cstring>

namespace tilecore {
namespace {

// The second byte after a zero count.
constexpr std::uint8_t kEndOfLine = 0;
constexpr std::uint8_t kEndOfPicture = 1;
constexpr std::uint8_t kDelta = 2;

// Row length in pixels with the padding of an uncompressed row (4 bytes).
std::int64_t PaddedWidth(std::int32_t width, BmpRle kind) {
  return kind == BmpRle::Rle8 ? (std::int64_t{width} + 3) & ~3 : (std::int64_t{width} + 7) & ~7;
}

class RleDecoder {
 public:
  RleDecoder(std::span<const std::uint8_t> data, BmpRle kind, const BmpRleTarget& target)
      : data_(data), kind_(kind), target_(target), padded_(PaddedWidth(target.width, kind)) {}

  bool Decode() {
    while (const std::uint8_t* pair = Take(2)) {
      const bool ok = pair[0] != 0 ? Repeat(pair[0], pair[1]) : Escape(pair[1]);
      if (!ok) return false;
      if (ended_) return true;
    }
    return false;  // no end-of-picture code
  }

 private:
  // The next `count` bytes, or null when fewer are left.
  const std::uint8_t* Take(std::size_t count) {
    if (data_.size() - at_ < count) return nullptr;
    const std::uint8_t* bytes = data_.data() + at_;
    at_ += count;
    return bytes;
  }

  bool Escape(std::uint8_t code) {
    switch (code) {
      case kEndOfLine:
        if (y_ >= target_.rows) return false;
        x_ = 0;
        ++y_;
        return true;
      case kEndOfPicture: ended_ = true; return true;
      case kDelta: return Delta();
      default: return Absolute(code);
    }
  }

  bool Delta() {
    const std::uint8_t* move = Take(2);
    if (!move || x_ + move[0] > padded_ || y_ + move[1] >= target_.rows) return false;
    x_ += move[0];
    y_ += move[1];
    return true;
  }

  // `count` pixels starting at the cursor: the part inside the picture's width, or null when
  // they do not fit in the padded row.
  std::uint8_t* Place(int count, int& inside) {
    if (y_ >= target_.rows || x_ + count > padded_) return nullptr;
    const std::int64_t row = target_.topDown ? y_ : target_.rows - 1 - y_;
    const std::int64_t x = std::min<std::int64_t>(x_, target_.width);
    inside = static_cast<int>(std::min<std::int64_t>(count, target_.width - x));
    return target_.pixels + row * target_.width + x;
  }

  bool Repeat(int count, std::uint8_t value) {
    int inside = 0;
    std::uint8_t* out = Place(count, inside);
    if (!out) return false;
    if (kind_ == BmpRle::Rle8) {
      std::memset(out, value, static_cast<std::size_t>(inside));
    } else {
      // The two nibbles take turns, the high one first.
      for (int i = 0; i < inside; ++i) out[i] = (i & 1) ? value & 0x0F : value >> 4;
    }
    x_ += count;
    return true;
  }

  // `count` pixels given one by one, their bytes padded to an even number.
  bool Absolute(int count) {
    const std::size_t bytes = kind_ == BmpRle::Rle8 ? count : (count + 1) / 2;
    const std::uint8_t* given = Take((bytes + 1) & ~std::size_t{1});
    int inside = 0;
    std::uint8_t* out = given ? Place(count, inside) : nullptr;
    if (!out) return false;
    if (kind_ == BmpRle::Rle8) {
      std::memcpy(out, given, static_cast<std::size_t>(inside));
    } else {
      for (int i = 0; i < inside; ++i) out[i] = (i & 1) ? given[i / 2] & 0x0F : given[i / 2] >> 4;
    }
    x_ += count;
    return true;
  }

  std::span<const std::uint8_t> data_;
  BmpRle kind_;
  BmpRleTarget target_;
  std::int64_t padded_;
  std::size_t at_ = 0;
  std::int64_t x_ = 0;  // the cursor: pixels into the row, rows in the stream's order
  std::int64_t y_ = 0;
  bool ended_ = false;
};

}  // namespace

bool DecodeBmpRle(std::span<const std::uint8_t> data, BmpRle kind, const BmpRleTarget& target) {
  return RleDecoder(data, kind, target).Decode();
}

std::int64_t MostBmpRleBytes(std::int32_t width, std::int32_t rows) {
  return (4 * PaddedWidth(width, BmpRle::Rle4) + 2) * std::int64_t{rows} + 2;
}

}  // namespace tilecore
