/*
 * Turns letter tables into one ARGB strip: ColourOf maps each letter to an opaque colour or to
 * full transparency. ButtonStrip places picture i at columns i*w to i*w+w-1, so with a width of 16
 * the third picture fills columns 32 to 47.
 */
#include "appframe/button_pictures.h"

#include <QColor>

#include "appframe/toolbar_builder.h"

namespace appframe {
namespace {

QRgb ColourOf(char c) {
  switch (c) {
    case 'k': return qRgba(0, 0, 0, 255);
    case 'w': return qRgba(255, 255, 255, 255);
    case 'g': return qRgba(192, 192, 192, 255);
    case 'd': return qRgba(128, 128, 128, 255);
    case 'y': return qRgba(255, 255, 0, 255);
    case 'o': return qRgba(192, 160, 0, 255);
    case 'b': return qRgba(0, 0, 128, 255);
    case 'c': return qRgba(0, 160, 200, 255);
    case 'G': return qRgba(0, 160, 0, 255);
    case 'r': return qRgba(220, 0, 0, 255);
    default: return qRgba(0, 0, 0, 0);
  }
}

}  // namespace

QImage ButtonStrip(std::span<const ButtonPicture* const> pictures) {
  const int w = kToolbarImageSize.width();
  const int h = kToolbarImageSize.height();
  QImage strip(w * static_cast<int>(pictures.size()), h, QImage::Format_ARGB32);
  for (int i = 0; i < static_cast<int>(pictures.size()); ++i) {
    // Each pointer must be non-null, and its picture must have at least h rows of at least w
    // letters, since the reads are unchecked.
    const ButtonPicture& picture = *pictures[static_cast<std::size_t>(i)];
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) strip.setPixel(i * w + x, y, ColourOf(picture[y][x]));
    }
  }
  return strip;
}

}  // namespace appframe
