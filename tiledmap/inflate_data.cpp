/*
 * Unpacks a whole zlib or gzip stream in one inflate call with Z_FINISH into a buffer of known
 * size. It then reads zlib's result together with the output space left over to tell success from
 * too few bytes, too many bytes, truncated input or damaged data. Once zlib is set up, an RAII
 * holder ends the stream on every return.
 */
#include "tiledmap/inflate_data.h"

#include <zlib.h>

#include <limits>

namespace tiledmap {
namespace {

// Window bits for inflateInit2: 15 (the largest window) + 32 (detect a zlib or gzip header).
constexpr int kAnyHeader = 15 + 32;

struct Inflater {
  z_stream stream{};
  bool open = false;
  ~Inflater() {
    if (open) inflateEnd(&stream);
  }
};

std::string Reason(const z_stream& stream, const char* fallback) {
  return stream.msg ? std::string("damaged compressed data (") + stream.msg + ")" : fallback;
}

}  // namespace

std::string InflateExactly(std::span<const std::uint8_t> in, std::span<std::uint8_t> out) {
  constexpr std::size_t kMost = std::numeric_limits<uInt>::max();
  if (in.size() > kMost || out.size() > kMost) return "the compressed data is too large";
  Inflater inflater;
  z_stream& s = inflater.stream;
  if (inflateInit2(&s, kAnyHeader) != Z_OK) return "zlib could not be set up";
  // Set only after a successful init, so the destructor never ends a stream zlib did not set up.
  inflater.open = true;
  s.next_in = const_cast<Bytef*>(in.data());
  s.avail_in = static_cast<uInt>(in.size());
  s.next_out = out.data();
  s.avail_out = static_cast<uInt>(out.size());
  const int result = inflate(&s, Z_FINISH);
  if (result == Z_STREAM_END) {
    if (s.avail_out != 0) return "the compressed data holds fewer bytes than the layer needs";
    return {};
  }
  // Z_BUF_ERROR with no output room left means the stream wanted to write past `out`; with room
  // left, the input ran out first.
  if (result == Z_BUF_ERROR && s.avail_out == 0)
    return "the compressed data holds more bytes than the layer needs";
  if (result == Z_BUF_ERROR) return "the compressed data ends early";
  return Reason(s, "damaged compressed data");
}

}  // namespace tiledmap
