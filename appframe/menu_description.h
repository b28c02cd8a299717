#pragma once
// A menu bar as a table: top-level menus, each a list of command numbers and separators.

#include <span>
#include <vector>

#include "appframe/command_ids.h"

namespace appframe {

// Marks where an MDI frame lists its child windows.
inline constexpr int kWindowList = -1;
// Marks the "언어" submenu (kViewLanguageKorean, kViewLanguageEnglish).
inline constexpr int kLanguageMenu = -2;

struct MenuDescription {
  const char* title;       // UTF-8, "&" marks the mnemonic
  std::vector<int> items;  // command numbers, kSeparator, or a section marker
};

using MenuBarDescription = std::span<const MenuDescription>;

}  // namespace appframe
