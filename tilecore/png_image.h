#pragma once
// PNG pictures of every colour type, for readers that need more than the editors' 256-colour
// pictures (tilesets drawn in other programs): a palette PNG keeps its indices and its palette
// at 8 bits with alpha; any other type becomes 8-bit RGBA.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tilecore {

struct PngImage {
  std::int32_t width = 0;
  std::int32_t height = 0;
  bool indexed = false;
  // Rows top first: one palette index per pixel when indexed, else 4 bytes (r, g, b, a).
  std::vector<std::uint8_t> pixels;
  // Indexed only: 256 x (r, g, b, a); alpha from the tRNS chunk, entries the file lacks opaque
  // black.
  std::array<std::uint8_t, 1024> palette{};
  int paletteEntries = 0;  // how many entries the file holds
};

enum class PngImageRead {
  Read,
  CannotOpen,  // errno tells why
  NotPng,      // the file does not start with the PNG signature
  TooLarge,    // more than kMaxPicturePixels pixels, told by the header
  Failed,      // damaged or cut short
};

// Reads any PNG libpng reads (1 to 16 bits, interlaced or not; 16-bit components are cut to 8).
// Anything but Read leaves `image` empty; after Failed, `problem` (when given) holds libpng's
// reason or a short one of ours.
PngImageRead ReadPngImage(const std::string& path, PngImage& image, std::string* problem = nullptr);

// As above, but a picture of more than `mostPixels` pixels is not decoded: `image` then holds
// its width and height from the header and no pixels.
PngImageRead ReadPngImageUpTo(const std::string& path, std::int64_t mostPixels, PngImage& image,
                              std::string* problem = nullptr);

}  // namespace tilecore
