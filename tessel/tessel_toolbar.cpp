#include "tessel/tessel_toolbar.h"

#include <QColor>
#include <array>

#include "appframe/command_ids.h"
#include "appframe/toolbar_builder.h"
#include "tessel/tessel_ids.h"

namespace tessel {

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
const Picture kNewPicture = {
    "................",
    "...kkkkkkk......",
    "...kwwwwwkk.....",
    "...kwwwwwkwk....",
    "...kwwwwwkwwk...",
    "...kwwwwwkkkkk..",
    "...kwwwwwwwwwk..",
    "...kwwwwwwwwwk..",
    "...kwwwwwwwwwk..",
    "...kwwwwwwwwwk..",
    "...kwwwwwwwwwk..",
    "...kwwwwwwwwwk..",
    "...kwwwwwwwwwk..",
    "...kkkkkkkkkkk..",
    "................",
};

const Picture kOpenPicture = {
    "................",
    "..........kkk...",
    ".........k...k.k",
    "..............kk",
    ".kkk.........kkk",
    "kyyyk...........",
    "kyyyykkkkkkk....",
    "kyyyyyyyyyyk....",
    "kyyykkkkkkkkkkkk",
    "kyykoooooooooook",
    "kykoooooooooook.",
    "kykooooooooooook",
    "kkoooooooooook..",
    "kkkkkkkkkkkkk...",
    "................",
};

const Picture kSavePicture = {
    "kkkkkkkkkkkkkkk.",
    "kbkwwwwwwwwwkbk.",
    "kbkwwwwwwwwwkbk.",
    "kbkwdddddddwkbk.",
    "kbkwwwwwwwwwkbk.",
    "kbkwdddddddwkbk.",
    "kbbkkkkkkkkkbbk.",
    "kbbbbbbbbbbbbbk.",
    "kbbbkkkkkkkkbbk.",
    "kbbbkggkkggkbbk.",
    "kbbbkggkkggkbbk.",
    "kbbbkggkkggkbbk.",
    ".kbbkggggggkbbk.",
    "..kkkkkkkkkkkkk.",
    "................",
};

const Picture kDeletePicture = {
    "................",
    "kkkkkkkkkk......",
    "kcccckGGGk......",
    "kcccckGGGk......",
    "kcccckGGGk......",
    "kkkkkkkkkk......",
    "kGGGkcccck......",
    "kGGGkcccck.r...r",
    "kGGGkcccckrrr.rr",
    "kkkkkkkkkk.rrrr.",
    "............rr..",
    "...........rrrr.",
    "..........rrr.rr",
    "..........rr...r",
    "................",
};

const Picture kDuplicatePicture = {
    "kkkkkkkkk.......",
    "kccckGGGk.......",
    "kccckGGGk.......",
    "kccckGGGk.......",
    "kkkkkkkkk.......",
    "kGGGkkkkkkkkk...",
    "kGGGkccckGGGk...",
    "kGGGkccckGGGk...",
    "kkkkkccckGGGk...",
    "....kkkkkkkkk...",
    "....kGGGkccck.k.",
    "....kGGGkccck.k.",
    "....kGGGkccckkkk",
    "....kkkkkkkkk.k.",
    "..............k.",
};

const Picture kPrintPicture = {
    "................",
    "....kkkkkkkkk...",
    "....kwwwwwwwk...",
    "....kwkkkkkwk...",
    "....kwwwwwwwk...",
    "..kkkkkkkkkkkkk.",
    ".kgggggggggggggk",
    ".kgggggggggggyyk",
    ".kgggggggggggggk",
    ".kkkkkkkkkkkkkkk",
    ".kdddkwwwwwkdddk",
    "....kwkkkkwk....",
    "....kwwwwwwk....",
    "....kkkkkkkk....",
    "................",
};

const Picture kAboutPicture = {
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

// In button order: New, Open, Save, Delete tile, Duplicate tile, Print, About.
const std::array<const Picture*, 7> kPictures = {
    &kNewPicture,       &kOpenPicture,  &kSavePicture, &kDeletePicture,
    &kDuplicatePicture, &kPrintPicture, &kAboutPicture};

}  // namespace

std::span<const int> ToolbarButtons128() {
  static const int kButtons[] = {kFileNew,       kFileOpen,  kFileSave,  kSeparator, kDeleteTile,
                                 kDuplicateTile, kSeparator, kFilePrint, kAppAbout};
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

}  // namespace tessel
