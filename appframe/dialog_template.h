#pragma once
// A dialog described as data: caption, size and font, and a table of controls with numeric
// ids, positions in dialog units and style flags. Template order is the tab order.

#include <cstdint>
#include <span>

namespace appframe {

inline constexpr int kIdOk = 1;
inline constexpr int kIdCancel = 2;
inline constexpr int kNoId = -1;  // labels and frames nobody looks up

enum class ControlKind {
  PushButton,
  Edit,
  SpinButton,  // steps the number of the control before it (its buddy edit)
  RadioButton,
  CheckBox,
  ListBox,
  DropDownList,  // a combo box without an edit field; its height is that of the closed box
  Label,
  GroupBox,
};

enum ControlStyle : std::uint32_t {
  kTabStop = 1u << 0,
  kGroup = 1u << 1,  // first control of a group, e.g. of radio buttons
  kDisabled = 1u << 2,
  kDefault = 1u << 3,  // the push button that Enter presses
  kNumber = 1u << 4,   // edit: digits only
  kReadOnly = 1u << 5,
  kMultiLine = 1u << 6,  // edit: Enter confirms the dialog, Ctrl+Enter starts a new line
  kVScroll = 1u << 7,
  kNotify = 1u << 8,     // list box: reports double clicks
  kArrowKeys = 1u << 9,  // spin button: Up and Down in the buddy step it
};

struct ControlTemplate {
  int id = kNoId;
  ControlKind kind = ControlKind::Label;
  const char* text = "";                    // UTF-8
  int x = 0, y = 0, width = 0, height = 0;  // dialog units
  std::uint32_t style = 0;
};

struct DialogTemplate {
  int id = 0;
  const char* caption = "";           // UTF-8
  int width = 0, height = 0;          // dialog units
  const char* fontFamily = "System";  // "System": the desktop's default family
  int pointSize = 10;
  std::span<const ControlTemplate> controls;
};

}  // namespace appframe
