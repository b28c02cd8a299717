#pragma once
// What the editors remember between runs about files, by their absolute paths, in the
// program's settings: how many tiles a row of a tile pane shows for a tile file, and which
// tile file a map was last used with. Read when asked, never at start.

#include <string>

class QSettings;

namespace editorui {

// The column count for the tile file at `tilePath`: the user's choice, else the set's natural
// count (its source picture's tiles per row), else 0, which fits the rows to the window.
int RememberedColumns(QSettings& settings, const std::string& tilePath);
// The user's choice; 0 ("fit the window") also outranks a natural count.
void RememberColumns(QSettings& settings, const std::string& tilePath, int columns);
// For the picture import: the source picture's tiles per row, the set's natural count. A
// count below 1 is not kept.
void RememberNaturalColumns(QSettings& settings, const std::string& tilePath, int columns);

// The tile file last used with the map at `mapPath`; empty when none is remembered.
std::string RememberedTileFile(QSettings& settings, const std::string& mapPath);
void RememberTileFile(QSettings& settings, const std::string& mapPath, const std::string& tilePath);

// The absolute, normalised form of `path` that the memory is keyed by.
std::string AbsolutePath(const std::string& path);

}  // namespace editorui
