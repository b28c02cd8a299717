/*
 * Supplies the main toolbar: a list of command numbers, and one image strip holding a picture for
 * each button. Each picture is drawn as rows of characters, one row per line of pixels. The
 * pictures in kPictures are kept in the same order as the non-separator entries of
 * ToolbarButtons128, so the two must change together. The undo and redo pictures come from
 * editorui; the rest are defined here.
 */
#include "carto/carto_toolbar.h"

#include <array>

#include "appframe/button_pictures.h"
#include "appframe/command_ids.h"
#include "appframe/toolbar_builder.h"
#include "carto/carto_ids.h"
#include "editorui/undo_pictures.h"

namespace carto {

using namespace appframe;

namespace {

using Picture = ButtonPicture;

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

// Second in kPictures, so it is drawn on the kOpenMap button.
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

// Third in kPictures; it belongs to kSaveMap, the map menu's save, not the tile save.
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

// Sixth in kPictures, after the undo and redo pictures, for kEditCopy.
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

// Seventh in kPictures, for kEditPaste.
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

// Eighth in kPictures, for kFillArea.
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

// Last in kPictures, matching kAppAbout, the last toolbar button.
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

// In button order.
const std::array<const Picture*, 9> kPictures = {&kNewPicture,
                                                 &kOpenPicture,
                                                 &kSavePicture,
                                                 &editorui::UndoPicture(),
                                                 &editorui::RedoPicture(),
                                                 &kCopyPicture,
                                                 &kPastePicture,
                                                 &kFillPicture,
                                                 &kAboutPicture};

}  // namespace

// The returned span views a static array, so it stays valid after the call.
std::span<const int> ToolbarButtons128() {
  // There are 13 entries, and four are separators, which leaves 9 buttons. That equals the 9
  // entries of kPictures, matched by position. A button added or moved here needs its picture
  // added or moved at the same place in kPictures.
  static const int kButtons[] = {kFileNew,  kOpenMap,   kSaveMap,  kSeparator, kEditUndo,
                                 kEditRedo, kSeparator, kEditCopy, kEditPaste, kSeparator,
                                 kFillArea, kSeparator, kAppAbout};
  return kButtons;
}

// The strip is built from kPictures in order, so picture i goes with the i-th non-separator button
// in ToolbarButtons128.
QImage ToolbarBitmap128() { return ButtonStrip(kPictures); }

}  // namespace carto
