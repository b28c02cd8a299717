#include "tilecore/tile_file_scan.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>
#include <new>
#include <vector>

#include "tilecore/byte_io.h"
#include "tilecore/tile_set.h"

namespace tilecore {
namespace {

// The reading position as the item walk sees it: reads past the end move nothing, skips move
// freely (also past the end), and sizes from the file never overflow it.
class Cursor {
 public:
  explicit Cursor(std::FILE* f) : f_(f), pos_(Tell(f)) {}
  std::int64_t pos() const { return pos_; }
  void Skip(std::int64_t bytes) { pos_ = SatAdd(pos_, bytes); }
  // Reads `bytes` little-endian bytes into `value` when all of them are there; false when
  // they were not.
  bool Read(int bytes, std::uint64_t& value) {
    if (Tell(f_) != pos_ && !SeekTo(f_, pos_)) return false;
    const std::int64_t got = ReadLE(f_, bytes, value);
    pos_ += got;
    return got == bytes;
  }

 private:
  std::FILE* f_;
  std::int64_t pos_;
};

// Notes the first item that gave no usable value.
void NoteShort(bool usable, std::int8_t code, std::int16_t& first) {
  if (!usable && first < 0) first = code;
}

void ReadSize(Cursor& in, int bytes, TileSet& set, std::int8_t code, TileSections& s) {
  std::uint64_t w = static_cast<std::uint32_t>(set.format.width);
  std::uint64_t h = static_cast<std::uint32_t>(set.format.height);
  const bool wholeWidth = in.Read(bytes, w);
  const bool whole = in.Read(bytes, h) && wholeWidth;
  set.format.width = static_cast<std::int32_t>(static_cast<std::uint32_t>(w));
  set.format.height = static_cast<std::int32_t>(static_cast<std::uint32_t>(h));
  NoteShort(whole && set.format.width >= 0 && set.format.height >= 0, code, s.shortSize);
}

// A count the file holds only part of keeps the earlier value, as a short size does.
void ReadCount(Cursor& in, int bytes, std::int8_t code, TileSections& s) {
  std::uint64_t v = 0;
  const bool whole = in.Read(bytes, v);
  if (whole)
    s.count = bytes == 4 ? std::int64_t{static_cast<std::int32_t>(static_cast<std::uint32_t>(v))}
                         : static_cast<std::int64_t>(v);
  NoteShort(whole && s.count >= 0, code, s.shortCount);
}

std::int64_t PixelBytes(const TileSet& set, std::int64_t count) {
  return SatMul(count, SatMul(set.format.width, set.format.height));
}

// Reads up to `bytes` at `pos`; returns how many came (0 when the position is unreachable).
std::size_t ReadAt(std::FILE* f, std::int64_t pos, std::uint8_t* out, std::size_t bytes) {
  if (!SeekTo(f, pos)) return 0;
  return std::fread(out, 1, bytes, f);
}

std::uint32_t AttrFrom(const std::uint8_t* p, std::size_t available, int attrBytes) {
  std::uint32_t attr = 0;
  const auto n = std::min<std::size_t>(available, static_cast<std::size_t>(attrBytes));
  for (std::size_t i = 0; i < n; ++i) attr |= std::uint32_t{p[i]} << (8 * i);
  return attr;
}

// The pixels of the tile at `record`, of which `available` bytes were read. A whole record is
// used where it lies; a partial one is laid over the previous tile's pixels in `tile`.
const std::uint8_t* PixelsOf(const std::uint8_t* record, std::size_t available,
                             const std::uint8_t* previous, std::uint8_t* tile,
                             std::size_t tileBytes) {
  if (available >= tileBytes) return record;
  if (previous != tile) std::memcpy(tile, previous, tileBytes);
  if (available > 0) std::memcpy(tile, record, available);
  return tile;
}

std::size_t Available(std::size_t got, std::size_t offset) {
  return got > offset ? got - offset : 0;
}

}  // namespace

bool ScanTileSections(std::FILE* f, const std::uint8_t* items, int itemCount, TileSet& set,
                      UserInterface& ui, TileSections& s) {
  Cursor in(f);
  for (int i = 0; i < itemCount; ++i) {
    const auto code = static_cast<std::int8_t>(items[i]);
    switch (code) {
      case SizeByte: ReadSize(in, 1, set, code, s); break;
      case SizeWord: ReadSize(in, 2, set, code, s); break;
      case SizeDword: ReadSize(in, 4, set, code, s); break;
      case CountByte: ReadCount(in, 1, code, s); break;
      case CountWord: ReadCount(in, 2, code, s); break;
      case CountDword: ReadCount(in, 4, code, s); break;
      case TileData:
        if (!set.CheckFormat(s.count, ui)) return false;
        s.pixels = in.pos();
        in.Skip(PixelBytes(set, s.count));
        break;
      case AttrData:
        if (!set.CheckFormat(s.count, ui)) return false;
        s.attrs = in.pos();
        in.Skip(SatMul(s.count, set.GetAttrBytes()));
        break;
      case TileAttrData:
        if (!set.CheckFormat(s.count, ui)) return false;
        s.pixels = s.attrs = in.pos();
        in.Skip(PixelBytes(set, s.count));
        in.Skip(SatMul(s.count, set.GetAttrBytes()));
        break;
      case PaletteRgb:
        s.paletteRgb = in.pos();
        in.Skip(768);
        break;
      case PaletteQuad:
        s.paletteQuad = in.pos();
        in.Skip(1024);
        break;
      default: break;
    }
  }
  s.end = in.pos();
  return true;
}

std::int64_t TileBufferBytes(std::int32_t width, std::int32_t height) {
  const std::int64_t bytes = std::int64_t{width} * height;
  if (width < 0 || height < 0 || bytes > std::numeric_limits<std::int32_t>::max() - kNodeOverhead)
    return -1;
  return bytes;
}

bool TileSectionReader::Prepare(const TileSections& s, std::int64_t tileBytes, int attrBytes,
                                std::int64_t capacity) {
  sections_ = s;
  tileBytes_ = static_cast<std::size_t>(std::max<std::int64_t>(tileBytes, 0));
  attrBytes_ = static_cast<std::size_t>(std::max(attrBytes, 0));
  interleaved_ = s.pixels != kNoSection && s.pixels == s.attrs;
  record_ = interleaved_ ? tileBytes_ + attrBytes_ : tileBytes_;
  attrRecord_ = interleaved_ ? 0 : attrBytes_;
  batch_ = 0;
  tile_.clear();
  pixelBuf_.reset();
  attrBuf_.reset();
  // A file may claim any size and count: memory is taken only for tiles that will be read.
  const std::int64_t wanted = std::min(s.count, capacity);
  if (wanted <= 0) return true;
  // Few large reads: on some systems a read call costs as much as copying many tiles.
  batch_ = static_cast<std::size_t>(std::clamp<std::int64_t>(
      static_cast<std::int64_t>((std::size_t{64} << 10) /
                                std::max<std::size_t>(record_ + attrBytes_, 1)),
      1, wanted));
  try {
    // Never empty, so that tiles of no pixels still have a buffer to point at.
    tile_.assign(std::max<std::size_t>(tileBytes_, 1), 0);
    // Left uninitialised: only the bytes a read delivered are ever looked at.
    pixelBuf_.reset(new std::uint8_t[batch_ * record_]);
    attrBuf_.reset(new std::uint8_t[batch_ * attrRecord_]);
  } catch (const std::bad_alloc&) {
    batch_ = 0;
    tile_.clear();
    pixelBuf_.reset();
    attrBuf_.reset();
    return false;
  }
  return true;
}

void TileSectionReader::Read(std::FILE* f, bool unique, TileList& tiles) {
  if (batch_ == 0) return;
  const TileSections& s = sections_;
  tiles.Reserve(s.count);

  std::uint8_t* const tile = tile_.data();
  const std::uint8_t* previous = tile;
  for (std::int64_t j = 0; j < s.count && !tiles.IsFull();) {
    // The batch buffer is about to be overwritten: keep the last tile where it stays.
    if (previous != tile) previous = PixelsOf(previous, 0, previous, tile, tileBytes_);
    const auto n = static_cast<std::size_t>(
        std::min<std::int64_t>(static_cast<std::int64_t>(batch_), s.count - j));
    std::size_t gotPixels = 0;
    std::size_t gotAttrs = 0;
    if (s.pixels != kNoSection)
      gotPixels = ReadAt(f, SatAdd(s.pixels, SatMul(j, static_cast<std::int64_t>(record_))),
                         pixelBuf_.get(), n * record_);
    if (!interleaved_ && s.attrs != kNoSection)
      gotAttrs = ReadAt(f, SatAdd(s.attrs, SatMul(j, static_cast<std::int64_t>(attrBytes_))),
                        attrBuf_.get(), n * attrBytes_);
    const int ab = static_cast<int>(attrBytes_);
    for (std::size_t i = 0; i < n && !tiles.IsFull(); ++i) {
      const std::size_t at = i * record_;
      previous =
          PixelsOf(pixelBuf_.get() + at, Available(gotPixels, at), previous, tile, tileBytes_);
      const std::uint32_t attr = interleaved_ ? AttrFrom(pixelBuf_.get() + at + tileBytes_,
                                                         Available(gotPixels, at + tileBytes_), ab)
                                              : AttrFrom(attrBuf_.get() + i * attrBytes_,
                                                         Available(gotAttrs, i * attrBytes_), ab);
      if (unique)
        tiles.AppendUnique(previous, attr);
      else
        tiles.Append(previous, attr);
    }
    j += static_cast<std::int64_t>(n);
    // Past the end every further tile repeats this one with attribute 0: a set of unique tiles
    // already holds it, so reading on would change nothing.
    if (unique && gotPixels == 0 && gotAttrs == 0) break;
  }
}

void ReadPalettes(std::FILE* f, const TileSections& s, TileSet& set) {
  if (s.paletteRgb != kNoSection) {
    std::uint8_t rgb[768] = {};
    ReadAt(f, s.paletteRgb, rgb, sizeof rgb);
    set.SetPaletteRgb6(rgb);
  }
  if (s.paletteQuad != kNoSection) {
    std::uint8_t quad[1024];
    std::memcpy(quad, set.bmi.colors.data(), sizeof quad);
    ReadAt(f, s.paletteQuad, quad, sizeof quad);
    std::memcpy(set.bmi.colors.data(), quad, sizeof quad);
  }
}

std::string ReadHeaderText(std::FILE* f, int length) {
  std::string bytes(static_cast<std::size_t>(std::max(length, 0)), '\0');
  bytes.resize(std::fread(bytes.data(), 1, bytes.size(), f));
  return bytes.substr(0, bytes.find('\0'));
}

}  // namespace tilecore
