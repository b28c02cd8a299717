#pragma once
// The "보기" items both editors add for seeing the tiles: zoom in (Ctrl+=, Ctrl++), zoom out
// (Ctrl+-), back to 1:1 (Ctrl+0) and the cell grid. Zoom acts on the active view; the grid is
// one switch for all of a program's views.

#include <functional>
#include <span>
#include <vector>

#include "appframe/command_table.h"

namespace appframe {
class CommandTarget;
}

namespace editorui {

inline constexpr int kViewZoomIn = 32900;
inline constexpr int kViewZoomOut = 32901;
inline constexpr int kViewZoomReset = 32902;
inline constexpr int kViewGrid = 32903;
// "타일 열 수...": a fixed number of tiles per row for the active tile view, or fit the window.
inline constexpr int kViewTileColumns = 32930;

// Menu text, keys and prompt of these, for the programs' command tables.
std::span<const appframe::CommandInfo> ViewCommandRows();
// `rows` with these added.
std::vector<appframe::CommandInfo> WithViewCommands(std::vector<appframe::CommandInfo> rows);

// Zoom handlers on a view: `level` reads the view's level, `zoomTo` sets it.
void AddZoomCommands(appframe::CommandTarget& target, std::function<int()> level,
                     std::function<void(int)> zoomTo);

// The grid switch, checked while `shown` says so.
void AddGridCommand(appframe::CommandTarget& target, std::function<bool()> shown,
                    std::function<void(bool)> show);

}  // namespace editorui
