#pragma once
// The program's title and its document strings.

namespace tessel {

// Title of the main window and caption of every message box; also names the settings section.
// Two blanks between "Tile" and "Editor".
inline constexpr char kAppTitle[] = "Brix - Zoref's Tile  Editor Ver 1.0";

// Window title (none), document name, name for new files, filter, extension, type id and name.
inline constexpr char kDocStrings[] =
    "\nTessel\nTessel\n*.til\n.til\nTessel.Document\nTessel Document";

inline constexpr int kRecentFileCount = 10;

}  // namespace tessel
