#pragma once
// The program's title and its document strings.

namespace carto {

// Caption of every message box; names the settings section and ends the window title.
inline constexpr char kAppTitle[] = "carto";

// Window title, no document name (the title is "제목없음" until a map has a file), name for
// new files, filter, extension, type id and name.
inline constexpr char kDocStrings[] = "carto\n\nCarto\n*.map\n.map\nCarto.Document\nCarto Document";

inline constexpr int kRecentFileCount = 4;

}  // namespace carto
