#include "tilecore/tile_file_scan.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

#include <unistd.h>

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
  // Reads `bytes` little-endian bytes into `value` when all of them are there.
  void Read(int bytes, std::uint64_t& value) {
    if (Tell(f_) != pos_ && !SeekTo(f_, pos_)) return;
    pos_ += ReadLE(f_, bytes, value);
  }

 private:
  std::FILE* f_;
  std::int64_t pos_;
};

void ReadSize(Cursor& in, int bytes, TileSet& set) {
  std::uint64_t w = static_cast<std::uint32_t>(set.format.width);
  std::uint64_t h = static_cast<std::uint32_t>(set.format.height);
  in.Read(bytes, w);
  in.Read(bytes, h);
  set.format.width = static_cast<std::int32_t>(static_cast<std::uint32_t>(w));
  set.format.height = static_cast<std::int32_t>(static_cast<std::uint32_t>(h));
}

void ReadCount(Cursor& in, int bytes, std::int64_t& count) {
  std::uint64_t v = 0;
  const std::int64_t before = in.pos();
  in.Read(bytes, v);
  if (in.pos() == before) return;
  count = bytes == 4 ? std::int64_t{static_cast<std::int32_t>(static_cast<std::uint32_t>(v))}
                     : static_cast<std::int64_t>(v);
}

std::int64_t PixelBytes(const TileSet& set, std::int64_t count) {
  return SatMul(count, SatMul(set.format.width, set.format.height));
}

// Reads up to `bytes` at `pos`; returns how many came (0 when the position is unreachable).
// Reads straight from the file where the stream has one (one call instead of a seek and a
// read); the stream's own position is set again by the caller's final seek. Callers flush the
// stream first, so that bytes written through it have reached the file.
std::size_t ReadAt(std::FILE* f, std::int64_t pos, std::uint8_t* out, std::size_t bytes) {
  if (const int fd = fileno(f); fd >= 0 && pos >= 0) {
    std::size_t got = 0;
    while (got < bytes) {
      const ssize_t n = pread(fd, out + got, bytes - got, static_cast<off_t>(pos) + static_cast<off_t>(got));
      if (n <= 0) break;
      got += static_cast<std::size_t>(n);
    }
    return got;
  }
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
                             const std::uint8_t* previous, std::vector<std::uint8_t>& tile) {
  if (available >= tile.size()) return record;
  if (previous != tile.data()) std::memcpy(tile.data(), previous, tile.size());
  std::memcpy(tile.data(), record, available);
  return tile.data();
}

std::size_t Available(std::size_t got, std::size_t offset) { return got > offset ? got - offset : 0; }

}  // namespace

bool ScanTileSections(std::FILE* f, const std::uint8_t* items, int itemCount, TileSet& set,
                      UserInterface& ui, TileSections& s) {
  Cursor in(f);
  for (int i = 0; i < itemCount; ++i) {
    const auto code = static_cast<std::int8_t>(items[i]);
    switch (code) {
      case SizeByte: ReadSize(in, 1, set); break;
      case SizeWord: ReadSize(in, 2, set); break;
      case SizeDword: ReadSize(in, 4, set); break;
      case CountByte: ReadCount(in, 1, s.count); break;
      case CountWord: ReadCount(in, 2, s.count); break;
      case CountDword: ReadCount(in, 4, s.count); break;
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

void ReadTileSections(std::FILE* f, const TileSections& s, int attrBytes, bool unique,
                      TileList& tiles) {
  const auto tileBytes = static_cast<std::size_t>(tiles.tileBytes());
  const auto ab = static_cast<std::size_t>(attrBytes);
  const bool interleaved = s.pixels != kNoSection && s.pixels == s.attrs;
  const std::size_t record = interleaved ? tileBytes + ab : tileBytes;
  // Few large reads: on some systems a read call costs as much as copying many tiles.
  const std::int64_t wanted = std::min<std::int64_t>(s.count, tiles.Capacity());
  const std::size_t batch = static_cast<std::size_t>(std::clamp<std::int64_t>(
      static_cast<std::int64_t>((std::size_t{64} << 10) / std::max<std::size_t>(record + ab, 1)), 1,
      std::max<std::int64_t>(wanted, 1)));
  std::vector<std::uint8_t> tile(tileBytes, 0);
  // Left uninitialised: only the bytes a read delivered are ever looked at.
  const std::unique_ptr<std::uint8_t[]> pixelBuf(new std::uint8_t[batch * record]);
  const std::unique_ptr<std::uint8_t[]> attrBuf(new std::uint8_t[interleaved ? 0 : batch * ab]);
  tiles.Reserve(s.count);
  std::fflush(f);

  const std::uint8_t* previous = tile.data();
  for (std::int64_t j = 0; j < s.count && !tiles.IsFull();) {
    // The batch buffer is about to be overwritten: keep the last tile where it stays.
    if (previous != tile.data()) previous = PixelsOf(previous, 0, previous, tile);
    const auto n = static_cast<std::size_t>(std::min<std::int64_t>(static_cast<std::int64_t>(batch), s.count - j));
    std::size_t gotPixels = 0;
    std::size_t gotAttrs = 0;
    if (s.pixels != kNoSection)
      gotPixels = ReadAt(f, SatAdd(s.pixels, SatMul(j, static_cast<std::int64_t>(record))), pixelBuf.get(), n * record);
    if (!interleaved && s.attrs != kNoSection)
      gotAttrs = ReadAt(f, SatAdd(s.attrs, SatMul(j, static_cast<std::int64_t>(ab))), attrBuf.get(), n * ab);
    for (std::size_t i = 0; i < n && !tiles.IsFull(); ++i) {
      const std::size_t at = i * record;
      previous = PixelsOf(pixelBuf.get() + at, Available(gotPixels, at), previous, tile);
      const std::uint32_t attr =
          interleaved ? AttrFrom(pixelBuf.get() + at + tileBytes, Available(gotPixels, at + tileBytes), attrBytes)
                      : AttrFrom(attrBuf.get() + i * ab, Available(gotAttrs, i * ab), attrBytes);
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
  std::fflush(f);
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
