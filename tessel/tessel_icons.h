#pragma once
// Icon 128 (the program: main window and About box) and icon 129 (a tile document's windows).

#include <QIcon>
#include <QPixmap>

namespace tessel {

QPixmap ProgramPixmap(int side = 32);
QIcon ProgramIcon();
QIcon DocumentIcon();

}  // namespace tessel
