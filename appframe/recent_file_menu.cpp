/*
 * Builds the menu section listing the recent files, one numbered item per entry up to
 * kFileMruLast, each firing its own command number through the shared actions. The returned filler
 * captures the list and the actions by reference and reads the list each time a menu is filled, so
 * the items follow the current list.
 */
#include "appframe/recent_file_menu.h"

#include <QAction>
#include <QMenu>

#include "appframe/command_actions.h"
#include "appframe/command_ids.h"
#include "appframe/recent_file_list.h"
#include "appframe/table_text.h"

namespace appframe {

namespace {

QString PromptFor(CommandActions& actions, int id) {
  const CommandInfo* info = actions.Info(id);
  // A number with no table entry of its own borrows the prompt of kFileMruFirst.
  if (!info) info = actions.Info(kFileMruFirst);
  return info ? StatusPrompt(info->prompt) : QString();
}

// "&1".."&9", then "1&0": each entry keeps a mnemonic of one digit.
QString NumberLabel(int number) {
  if (number < 10) return QStringLiteral("&%1").arg(number);
  if (number == 10) return QStringLiteral("1&0");
  // From 11 on, the label carries no mnemonic: 10 gives "1&0" (Alt+0), 11 gives plain "11".
  return QString::number(number);
}

}  // namespace

SectionFiller RecentFileSection(const RecentFileList& list, CommandActions& actions) {
  return [&list, &actions](QMenu& menu) {
    if (list.count() == 0) {
      const CommandInfo* info = actions.Info(kFileMruFirst);
      QAction* holder = menu.addAction(info ? TableText(info->menuText) : QString());
      holder->setEnabled(false);
      return;
    }
    // Entries past kFileMruLast's number are not shown, even when the list holds more.
    for (int i = 0; i < list.count() && kFileMruFirst + i <= kFileMruLast; ++i) {
      const int id = kFileMruFirst + i;
      QString name = list.DisplayName(i);
      // "R&D.til" becomes "R&&D.til", which the menu draws as "R&D.til".
      name.replace(QLatin1Char('&'), QLatin1String("&&"));  // a file name has no mnemonic
      QAction* item = menu.addAction(NumberLabel(i + 1) + QLatin1Char(' ') + name);
      item->setStatusTip(PromptFor(actions, id));
      // The connection's context is the actions object, so it ends when the actions are destroyed.
      QObject::connect(item, &QAction::triggered, &actions,
                       [&actions, id] { actions.Execute(id); });
    }
  };
}

}  // namespace appframe
