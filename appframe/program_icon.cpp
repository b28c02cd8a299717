#include "appframe/program_icon.h"

namespace appframe {

QIcon ProgramIconFrom(QPixmap (*draw)(int side)) {
  QIcon icon;
  for (int side : kProgramIconSides) icon.addPixmap(draw(side));
  return icon;
}

}  // namespace appframe
