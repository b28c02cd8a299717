/*
 * Builds toolbar 128 from two parallel lists. ToolbarButtons128 gives the command numbers, with
 * kSeparator marking gaps. ToolbarBitmap128 passes one small text picture per real button to
 * ButtonStrip, which makes a single image from them. The buttons and pictures are matched by
 * position only. The twelve button entries contain three separators, which leaves nine buttons for
 * the nine pictures. Adding, removing or moving a button therefore needs the same change in
 * kPictures and in its array size. The undo and redo pictures come from editorui rather than being
 * drawn here.
 */
#include "tessel/tessel_toolbar.h"

#include <array>

#include "appframe/button_pictures.h"
#include "appframe/command_ids.h"
#include "appframe/toolbar_builder.h"
#include "editorui/undo_pictures.h"
#include "tessel/tessel_ids.h"

namespace tessel {

using namespace appframe;

namespace {

using Picture = ButtonPicture;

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

// In button order: New, Open, Save, Undo, Redo, Delete tile, Duplicate tile, Print, About.
const std::array<const Picture*, 9> kPictures = {&kNewPicture,
                                                 &kOpenPicture,
                                                 &kSavePicture,
                                                 &editorui::UndoPicture(),
                                                 &editorui::RedoPicture(),
                                                 &kDeletePicture,
                                                 &kDuplicatePicture,
                                                 &kPrintPicture,
                                                 &kAboutPicture};

}  // namespace

std::span<const int> ToolbarButtons128() {
  // Picture i belongs to the i-th entry that is not kSeparator. For example, kDeleteTile is the
  // sixth button, so it takes kPictures[5], kDeletePicture.
  static const int kButtons[] = {kFileNew,       kFileOpen,  kFileSave,  kSeparator,
                                 kEditUndo,      kEditRedo,  kSeparator, kDeleteTile,
                                 kDuplicateTile, kSeparator, kFilePrint, kAppAbout};
  // Static, so the returned span stays valid after the call.
  return kButtons;
}

// kPictures follows the button order without gaps for the separators. Reordering it without
// reordering kButtons puts the wrong picture on a button.
QImage ToolbarBitmap128() { return ButtonStrip(kPictures); }

}  // namespace tessel
