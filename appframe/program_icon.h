#pragma once
// A program's icon at every size the desktop's icon theme gets (hicolor PNGs, installed), so the
// windows and the menu entry show the same picture.

#include <QIcon>
#include <QPixmap>
#include <array>

namespace appframe {

inline constexpr std::array<int, 6> kProgramIconSides = {16, 32, 48, 64, 128, 256};

// `draw` paints the icon as a square pixmap of the given side. The pictures are drawn when the
// icon is first used, not when it is made: a main window gets its icon before it first shows,
// and the drawing (the largest sides above all) need not delay that.
QIcon ProgramIconFrom(QPixmap (*draw)(int side));

}  // namespace appframe
