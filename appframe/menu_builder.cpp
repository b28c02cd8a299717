#include "appframe/menu_builder.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "appframe/command_actions.h"

namespace appframe {

namespace {

void FillMenu(QMenu& menu, const std::vector<int>& items, CommandActions& actions,
              const MenuSections& sections) {
  menu.clear();
  for (int id : items) {
    if (id == kSeparator) {
      menu.addSeparator();
    } else if (auto section = sections.find(id); section != sections.end()) {
      section->second(menu);
    } else {
      QAction* action = actions.Action(id);
      actions.Update(action);
      menu.addAction(action);
    }
  }
}

}  // namespace

void BuildMenuBar(QMenuBar& bar, MenuBarDescription description, CommandActions& actions,
                  const MenuSections& sections) {
  // The old menus may be the ones whose command is running now: let them go afterwards.
  for (QMenu* old : bar.findChildren<QMenu*>(Qt::FindDirectChildrenOnly)) old->deleteLater();
  bar.clear();
  for (const MenuDescription& entry : description) {
    QMenu* menu = bar.addMenu(QString::fromUtf8(entry.title));
    auto refill = [menu, items = entry.items, &actions, sections] {
      FillMenu(*menu, items, actions, sections);
    };
    refill();
    QObject::connect(menu, &QMenu::aboutToShow, menu, refill);
  }
}

void RefreshMenu(QMenu& menu) { emit menu.aboutToShow(); }

}  // namespace appframe
