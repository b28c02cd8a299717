#pragma once
// What both kinds of main window share: the program's commands as actions, the router, the
// menu bar, toolbar and status bar from tables, the dock for the tile info bar, the show/hide
// commands for the bars (59392, 59393) and Exit (57665), which closes the window.

#include <QMainWindow>
#include <functional>
#include <span>
#include <vector>

#include "appframe/command_router.h"
#include "appframe/command_table.h"
#include "appframe/command_target.h"
#include "appframe/menu_builder.h"

class QDockWidget;
class QImage;
class QToolBar;

namespace appframe {

class CommandActions;
class StatusBar;

class MainFrame : public QMainWindow, public CommandTarget {
  Q_OBJECT

 public:
  MainFrame(const QString& appTitle, CommandTable commands, QWidget* parent = nullptr);
  ~MainFrame() override;

  const QString& AppTitle() const { return appTitle_; }
  CommandRouter& router() { return router_; }
  CommandActions& Actions() { return *actions_; }
  StatusBar* Status() const { return statusBar_; }
  QToolBar* ToolBar() const { return toolBar_; }
  QDockWidget* InfoDock() const { return infoDock_; }

  // The last links of the chain: the application's handlers (About, Print Setup, ...).
  void SetApplicationTarget(CommandTarget* target) { appTarget_ = target; }
  CommandTarget* ApplicationTarget() const { return appTarget_; }

  // Builds the toolbar, docked at the top, movable to any edge and floatable.
  void CreateToolBar(std::span<const int> buttons, const QImage& strip);
  // Puts `bar` in a dock at the right edge; it may move to the left edge or float.
  void CreateInfoDock(QWidget* bar);

  // Asked in order before the window closes; any false keeps it open.
  void AddCloseGuard(std::function<bool()> guard);

  // Sends a command as its menu item would.
  bool Execute(int id);
  // Brings every action's enabled and checked state up to date.
  void UpdateCommandUI();

 protected:
  void closeEvent(QCloseEvent* event) override;
  // The frame's own part of closing, after the guards: documents are asked about here.
  virtual bool QueryClose() { return true; }
  void RebuildMenuBar(MenuBarDescription description, const MenuSections& sections);

 private:
  void AddBarToggle(int id, std::function<QWidget*()> bar);

  QString appTitle_;
  CommandRouter router_;
  CommandActions* actions_;
  StatusBar* statusBar_;
  QToolBar* toolBar_ = nullptr;
  QDockWidget* infoDock_ = nullptr;
  CommandTarget* appTarget_ = nullptr;
  std::vector<std::function<bool()>> closeGuards_;
};

}  // namespace appframe
