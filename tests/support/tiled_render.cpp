/*
 * Runs tmxrasterizer through the shell and turns its PNG, and 8-bit BMPs, into RgbPicture values
 * of top-down (r, g, b) pixels, so that two pictures can be compared with ==.
 */
#include "tiled_render.h"

#include <cstdlib>

#include "tilecore/png_image.h"

namespace testsupport {
namespace {

// Single quotes keep the shell from splitting a path that holds spaces into several words.
std::string Quoted(const std::string& text) { return "'" + text + "'"; }

}  // namespace

bool HaveTmxRasterizer() { return std::system("command -v tmxrasterizer >/dev/null 2>&1") == 0; }

RgbPicture BmpPicture(const Bytes& bmp) {
  RgbPicture picture;
  // 1078 is the 14-byte file header, the 40-byte info header and the 1024-byte palette; anything
  // shorter gives an empty 0 x 0 picture.
  if (bmp.size() < 1078) return picture;
  const auto le32 = [&](std::size_t at) {
    return static_cast<std::int32_t>(bmp[at] | bmp[at + 1] << 8 | bmp[at + 2] << 16 |
                                     bmp[at + 3] << 24);
  };
  picture.width = le32(18);
  picture.height = le32(22);
  const std::size_t stride = (static_cast<std::size_t>(picture.width) + 3) & ~std::size_t{3};
  for (int y = 0; y < picture.height; ++y) {
    // Rows are read as stored bottom-up, so picture row 0 comes from the last stored row; each
    // palette entry at 54 + 4 * index is (b, g, r, 0), hence the reversed order below.
    const std::size_t row = 1078 + static_cast<std::size_t>(picture.height - 1 - y) * stride;
    for (int x = 0; x < picture.width; ++x) {
      const std::size_t quad = 54 + 4 * std::size_t{bmp.at(row + static_cast<std::size_t>(x))};
      picture.pixels.push_back({bmp[quad + 2], bmp[quad + 1], bmp[quad]});
    }
  }
  return picture;
}

std::optional<RgbPicture> RenderTmx(const std::string& tmx, const std::string& png,
                                    std::array<std::uint8_t, 3> background,
                                    const std::string& options) {
  const std::string command = "QT_QPA_PLATFORM=offscreen tmxrasterizer " + options + " " +
                              Quoted(tmx) + " " + Quoted(png) + " >/dev/null 2>&1";
  if (std::system(command.c_str()) != 0) return std::nullopt;
  tilecore::PngImage image;
  if (tilecore::ReadPngImage(png, image) != tilecore::PngImageRead::Read || image.indexed)
    return std::nullopt;
  RgbPicture picture{image.width, image.height, {}};
  for (std::size_t i = 0; i + 3 < image.pixels.size(); i += 4) {
    // Only an alpha of 0 takes the background; any other alpha keeps the pixel's color without
    // blending.
    const bool clear = image.pixels[i + 3] == 0;
    picture.pixels.push_back(clear
                                 ? background
                                 : std::array<std::uint8_t, 3>{image.pixels[i], image.pixels[i + 1],
                                                               image.pixels[i + 2]});
  }
  return picture;
}

}  // namespace testsupport
