#pragma once
// Fills a menu bar from its table. Each menu is rebuilt whenever it opens, so command states
// and the variable sections (recent files, child windows) are current when the user sees them.

#include <functional>
#include <map>

#include "appframe/menu_description.h"

class QMenu;
class QMenuBar;

namespace appframe {

class CommandActions;

// Puts the items of a variable section into `menu` at the current end.
using SectionFiller = std::function<void(QMenu& menu)>;
// Keyed by the marker in the table that the section replaces.
using MenuSections = std::map<int, SectionFiller>;

// Replaces whatever `bar` held. `actions` must outlive the menus.
void BuildMenuBar(QMenuBar& bar, MenuBarDescription description, CommandActions& actions,
                  const MenuSections& sections = {});

// Brings one menu's items up to date, as happens when it opens.
void RefreshMenu(QMenu& menu);

}  // namespace appframe
