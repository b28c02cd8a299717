#pragma once
// The menu section that shows a recent-file list: "&1 /home/.../a.til" and so on, each item
// sending its own command number from kFileMruFirst on; a disabled place holder (the table's
// text for kFileMruFirst) while the list is empty.

#include "appframe/menu_builder.h"

namespace appframe {

class CommandActions;
class RecentFileList;

// Both must outlive the menus built with the section.
SectionFiller RecentFileSection(const RecentFileList& list, CommandActions& actions);

}  // namespace appframe
