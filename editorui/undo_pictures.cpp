/*
 * Two fixed 15-row, 16-column button pictures, each built once as a function-local static on first
 * call and returned by reference, so every caller shares one object for the rest of the run.
 */
#include "editorui/undo_pictures.h"

namespace editorui {

// clang-format off
// An arrow that turns back to the left, and its mirror image.
const appframe::ButtonPicture& UndoPicture() {
  static const appframe::ButtonPicture kPicture = {
      "................",
      "................",
      "....b...........",
      "...bb...........",
      "..bbbbbbbbb.....",
      ".bbbbbbbbbbbb...",
      "..bbbbbbbbbbbb..",
      "...bb......bbb..",
      "....b.......bb..",
      "............bb..",
      "...........bbb..",
      "..........bbb...",
      "........bbbb....",
      "................",
      "................",
  };
  return kPicture;
}

// Each row here is the matching row of UndoPicture reversed left to right, so a change to one
// picture needs the mirrored change in the other.
const appframe::ButtonPicture& RedoPicture() {
  static const appframe::ButtonPicture kPicture = {
      "................",
      "................",
      "...........b....",
      "...........bb...",
      ".....bbbbbbbbb..",
      "...bbbbbbbbbbbb.",
      "..bbbbbbbbbbbb..",
      "..bbb......bb...",
      "..bb.......b....",
      "..bb............",
      "..bbb...........",
      "...bbb..........",
      "....bbbb........",
      "................",
      "................",
  };
  return kPicture;
}
// clang-format on

}  // namespace editorui
