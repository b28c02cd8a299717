// Writes both editors' program icons into an hicolor tree (<n>x<n>/apps/<program>.png) for the
// install, drawn by the very code that gives the windows their icon.
#include <QDir>
#include <QGuiApplication>
#include <QPixmap>
#include <cstdio>

#include "appframe/program_icon.h"
#include "carto/carto_icons.h"
#include "tessel/tessel_icons.h"

namespace {

struct Program {
  const char* name;
  QPixmap (*draw)(int side);
};

const Program kPrograms[] = {{"tessel", &tessel::ProgramPixmap}, {"carto", &carto::ProgramPixmap}};

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication application(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: write_icons HICOLOR_FOLDER\n");
    return 2;
  }
  const QString top = QString::fromLocal8Bit(argv[1]);
  for (int side : appframe::kProgramIconSides) {
    const QString folder = QStringLiteral("%1/%2x%2/apps").arg(top).arg(side);
    if (!QDir().mkpath(folder)) {
      std::fprintf(stderr, "write_icons: cannot make %s\n", qPrintable(folder));
      return 1;
    }
    for (const Program& program : kPrograms) {
      const QString path = QStringLiteral("%1/%2.png").arg(folder, program.name);
      if (!program.draw(side).save(path, "PNG")) {
        std::fprintf(stderr, "write_icons: cannot write %s\n", qPrintable(path));
        return 1;
      }
    }
  }
  return 0;
}
