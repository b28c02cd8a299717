/*
 * Clears and refills a toolbar from its button table, giving each command button the next picture
 * cut from the strip and adding the command's shared action.
 */
#include "appframe/toolbar_builder.h"

#include <QAction>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QToolBar>

#include "appframe/command_actions.h"
#include "appframe/command_ids.h"

namespace appframe {

void BuildToolBar(QToolBar& bar, std::span<const int> buttons, const QImage& strip,
                  CommandActions& actions) {
  // Clearing first lets a rebuild replace the buttons instead of adding to them.
  bar.clear();
  bar.setIconSize(kToolbarImageSize);
  bar.setToolButtonStyle(Qt::ToolButtonIconOnly);
  int image = 0;
  for (int id : buttons) {
    if (id == kSeparator) {
      bar.addSeparator();
      continue;
    }
    QAction* action = actions.Action(id);
    // Separators take no picture, so the third button reads from x = 32; a strip 40 wide covers
    // only two buttons.
    const int x = image++ * kToolbarImageSize.width();
    if (x + kToolbarImageSize.width() <= strip.width()) {
      const QImage picture =
          strip.copy(x, 0, kToolbarImageSize.width(), kToolbarImageSize.height());
      action->setIcon(QIcon(QPixmap::fromImage(picture)));
    }
    bar.addAction(action);
  }
}

}  // namespace appframe
