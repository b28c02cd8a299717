/*
 * Builds a menu bar from its table and keeps it current: BuildMenuBar makes one QMenu per table
 * entry, fills it at once and refills it on every aboutToShow, and RefreshMenu triggers that same
 * refill by hand. FillMenu walks the item list in order and turns each number into a separator, a
 * section filled by a caller's filler, the language submenu or the action that CommandActions
 * keeps for a command, updated before it is added. Each refill starts from an empty menu, so
 * nothing piles up across refills.
 */
#include "appframe/menu_builder.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>

#include "appframe/command_actions.h"
#include "appframe/table_text.h"

namespace appframe {

namespace {

// The submenu outlives the refills of its menu, which clear only the actions.
void AddLanguageMenu(QMenu& menu, CommandActions& actions) {
  // The submenu is a child object of `menu`, and menu.clear() drops only actions, so the submenu
  // from an earlier refill is found here by name and reused rather than made again.
  auto* languages = menu.findChild<QMenu*>(QStringLiteral("languageMenu"));
  if (!languages) {
    languages = new QMenu(QCoreApplication::translate("appframe", "언어(&L)"), &menu);
    languages->setObjectName(QStringLiteral("languageMenu"));
  }
  languages->clear();
  menu.addMenu(languages);
  for (int id : {kViewLanguageKorean, kViewLanguageEnglish}) {
    QAction* action = actions.Action(id);
    actions.Update(action);
    languages->addAction(action);
  }
}

// Markers are tested in order: separator, then the caller's sections, then the language marker,
// then plain commands, so a section keyed by kLanguageMenu would take its place.
void FillMenu(QMenu& menu, const std::vector<int>& items, CommandActions& actions,
              const MenuSections& sections) {
  menu.clear();
  for (int id : items) {
    if (id == kSeparator) {
      menu.addSeparator();
    } else if (auto section = sections.find(id); section != sections.end()) {
      section->second(menu);
    } else if (id == kLanguageMenu) {
      AddLanguageMenu(menu, actions);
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
    QMenu* menu = bar.addMenu(TableText(entry.title));
    // The items and the section map are copied into the lambda, so the table and the caller's map
    // need not outlive this call; only `actions` is held by reference.
    auto refill = [menu, items = entry.items, &actions, sections] {
      FillMenu(*menu, items, actions, sections);
    };
    refill();
    // The menu is the connection's context object, so the refill stops when the menu is deleted.
    QObject::connect(menu, &QMenu::aboutToShow, menu, refill);
  }
}

void RefreshMenu(QMenu& menu) { emit menu.aboutToShow(); }

}  // namespace appframe
