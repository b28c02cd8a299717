#include "carto/carto_toolbar.h"

#include <QColor>
#include <array>

#include "appframe/command_ids.h"
#include "appframe/toolbar_builder.h"
#include "carto/carto_ids.h"

namespace carto {

using namespace appframe;

namespace {

using Picture = std::array<const char*, 15>;  // 15 rows of 16 pixels

// k black, w white, g silver, d grey, y yellow, o dark yellow, b navy, c cyan, G green,
// r red; anything else is transparent.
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

// One row of pixels per line.
// clang-format off
const Picture kNewPicture = {   // a blank map sheet with a folded corner
    "................",
    "..kkkkkkkkk.....",
    "..kwwwwwwwkk....",
    "..kwwwwwwwkwk...",
    "..kwwwwwwwkkkk..",
    "..kwwwwwwwwwwk..",
    "..kwwwwwwwwwwk..",
    "..kwwwwwwwwwwk..",
    "..kwwwwwwwwwwk..",
    "..kwwwwwwwwwwk..",
    "..kwwwwwwwwwwk..",
    "..kwwwwwwwwwwk..",
    "..kkkkkkkkkkkk..",
    "................",
    "................",
};

const Picture kOpenPicture = {  // a folder with a green and cyan map on it
    "................",
    "....kkkkkkkk....",
    "....kGGGcccck...",
    "....kGGGcccck...",
    ".kkkkcccGGGGk...",
    "kyyykcccGGGGk...",
    "kyyyykkkkkkkkk..",
    "kyyyyyyyyyyyk...",
    "kyyykkkkkkkkkkkk",
    "kyykoooooooooook",
    "kykoooooooooook.",
    "kykooooooooooook",
    "kkoooooooooook..",
    "kkkkkkkkkkkkk...",
    "................",
};

const Picture kSavePicture = {  // a disk with a map label
    "kkkkkkkkkkkkkkk.",
    "kbkGGGccccGGGkbk",
    "kbkGGGccccGGGkbk",
    "kbkccccGGGGcckbk",
    "kbkccccGGGGcckbk",
    "kbkwwwwwwwwwwkbk",
    "kbbkkkkkkkkkkbbk",
    "kbbbbbbbbbbbbbbk",
    "kbbbkkkkkkkkbbbk",
    "kbbbkggkkgggbbbk",
    "kbbbkggkkgggbbbk",
    "kbbbkggkkgggbbbk",
    ".kbbkggggggggbbk",
    "..kkkkkkkkkkkkkk",
    "................",
};

const Picture kCopyPicture = {  // a dotted area and a copy of it
    "k.k.k.k.........",
    "........k.......",
    "k.GGcc..........",
    "..GGcc..k.......",
    "k.ccGG..........",
    "..ccGG..k.......",
    "k...............",
    "..k.k.kkkkkkkk..",
    ".......kGGGcck..",
    ".......kGGGcck..",
    ".......kcccGGk..",
    ".......kcccGGk..",
    ".......kkkkkkkk.",
    "................",
    "................",
};

const Picture kPastePicture = {  // an area dropped onto the map at the cursor
    "................",
    "....kkkkkkk.....",
    "....kGGccck.....",
    "....kGGccck.....",
    "....kccGGGk.....",
    "....kkkkkkk.....",
    "......rrr.......",
    "......rrr.......",
    "....rrrrrrr.....",
    ".....rrrrr......",
    "..kkkkrrrkkkkk..",
    "..kwwwwrwwwwwk..",
    "..kwwwwwwwwwwk..",
    "..kkkkkkkkkkkk..",
    "................",
};

const Picture kFillPicture = {  // an area filled with one tile
    "................",
    ".kkkkkkkkkkkkkk.",
    ".kGGGGkGGGGkGGk.",
    ".kGccGkGccGkGck.",
    ".kGGGGkGGGGkGGk.",
    ".kkkkkkkkkkkkkk.",
    ".kGGGGkGGGGkGGk.",
    ".kGccGkGccGkGck.",
    ".kGGGGkGGGGkGGk.",
    ".kkkkkkkkkkkkkk.",
    ".kGGGGkGGGGkGGk.",
    ".kGccGkGccGkGck.",
    ".kkkkkkkkkkkkkk.",
    "................",
    "................",
};

const Picture kAboutPicture = {  // a question mark in a bubble
    "....kkkkkkk.....",
    "..kkwwwwwwwkk...",
    ".kwwwwbbbwwwwk..",
    ".kwwwbbwbbwwwk..",
    "kwwwwwwwbbwwwwk.",
    "kwwwwwwbbwwwwwk.",
    "kwwwwwbbwwwwwwk.",
    "kwwwwwbbwwwwwwk.",
    ".kwwwwwwwwwwwk..",
    ".kwwwwbbwwwwwk..",
    "..kkwwbbwwwkk...",
    "...kwkkkkkkk....",
    "...kk...........",
    "...k............",
    "................",
};
// clang-format on

const std::array<const Picture*, 7> kPictures = {&kNewPicture,  &kOpenPicture,  &kSavePicture,
                                                 &kCopyPicture, &kPastePicture, &kFillPicture,
                                                 &kAboutPicture};

}  // namespace

std::span<const int> ToolbarButtons128() {
  static const int kButtons[] = {kFileNew,   kOpenMap,   kSaveMap,  kSeparator, kEditCopy,
                                 kEditPaste, kSeparator, kFillArea, kSeparator, kAppAbout};
  return kButtons;
}

QImage ToolbarBitmap128() {
  const int w = kToolbarImageSize.width();
  const int h = kToolbarImageSize.height();
  QImage strip(w * static_cast<int>(kPictures.size()), h, QImage::Format_ARGB32);
  for (int i = 0; i < static_cast<int>(kPictures.size()); ++i) {
    const Picture& picture = *kPictures[static_cast<std::size_t>(i)];
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) strip.setPixel(i * w + x, y, ColourOf(picture[y][x]));
    }
  }
  return strip;
}

}  // namespace carto
