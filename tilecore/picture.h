#pragma once
// 256-colour pictures read from PCX and BMP files.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tilecore {

// Pictures above this many pixels are refused like any unreadable picture.
inline constexpr std::int64_t kMaxPicturePixels = std::int64_t{1} << 28;

struct Picture {
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::int32_t pixelCount = 0;
  std::array<std::uint8_t, 768> palette{};  // 256 x (r, g, b), each 0..63
  std::vector<std::uint8_t> pixels;         // rows top first, exactly `width` bytes each
};

// True when the file was read; false (and `picture` empty) otherwise. A byte past the end of
// the file reads as palette index 255.
bool ReadPcx(const std::string& path, Picture& picture);
// 8 bits per pixel uncompressed (read as ReadPcx reads, bytes past the end 255), RLE8 or RLE4.
// A run-length picture is refused when its data runs past the picture or ends before its end
// code; the pixels it skips are index 0, and the palette entries it lacks black. RLE4 pixels
// are one byte each, like the others.
bool ReadBmp(const std::string& path, Picture& picture);
void ReleasePicture(Picture& picture);

}  // namespace tilecore
