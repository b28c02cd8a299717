#pragma once
// Icon 128: the program, in the main window and the About box.

#include <QIcon>
#include <QPixmap>

namespace carto {

QPixmap ProgramPixmap(int side = 32);
QIcon ProgramIcon();

}  // namespace carto
