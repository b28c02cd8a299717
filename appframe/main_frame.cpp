/*
 * Builds the main window shared by both frame kinds: command actions bound to the router, status
 * bar, optional toolbar and info dock, and the bar toggle and Exit commands. Closing runs the
 * close guards first, then the subclass's QueryClose; only when all of them agree does the window
 * close.
 */
#include "appframe/main_frame.h"

#include <QAction>
#include <QCloseEvent>
#include <QDockWidget>
#include <QImage>
#include <QMenuBar>
#include <QToolBar>

#include "appframe/command_actions.h"
#include "appframe/command_ids.h"
#include "appframe/status_bar.h"
#include "appframe/toolbar_builder.h"

namespace appframe {

MainFrame::MainFrame(const QString& appTitle, CommandTable commands, QWidget* parent)
    : QMainWindow(parent),
      appTitle_(appTitle),
      actions_(new CommandActions(commands, router_, this)),
      statusBar_(new StatusBar(this)) {
  setWindowTitle(appTitle_);
  setStatusBar(statusBar_);
  setDockOptions(dockOptions() | QMainWindow::AllowNestedDocks);
  // The toolbar is created later, so the lambda reads toolBar_ when the command runs; until
  // CreateToolBar is called the command stays disabled.
  AddBarToggle(kViewToolbar, [this]() -> QWidget* { return toolBar_; });
  AddBarToggle(kViewStatusBar, [this]() -> QWidget* { return statusBar_; });
  OnCommand(kAppExit, [this] { close(); });
}

MainFrame::~MainFrame() = default;

void MainFrame::AddBarToggle(int id, std::function<QWidget*()> bar) {
  OnCommand(id, [this, bar] {
    // Flips visibility. The refresh afterwards moves the check mark at once rather than at the
    // next update pass.
    if (QWidget* widget = bar()) widget->setVisible(widget->isHidden());
    UpdateCommandUI();
  });
  OnUpdate(id, [bar](CommandState& state) {
    QWidget* widget = bar();
    state.enabled = widget != nullptr;
    state.checkable = true;
    state.checked = widget && !widget->isHidden();
  });
}

// The bar itself is created only on the first call; every call passes it to BuildToolBar with the
// new buttons and strip.
void MainFrame::CreateToolBar(std::span<const int> buttons, const QImage& strip) {
  if (!toolBar_) {
    toolBar_ = new QToolBar(this);
    toolBar_->setObjectName(QStringLiteral("toolBar"));
    toolBar_->setAllowedAreas(Qt::AllToolBarAreas);
    toolBar_->setMovable(true);
    toolBar_->setFloatable(true);
    // The bar's own hide entry would bypass the toggle command and its check mark.
    toolBar_->toggleViewAction()->setVisible(false);
    addToolBar(Qt::TopToolBarArea, toolBar_);
  }
  BuildToolBar(*toolBar_, buttons, strip, *actions_);
  UpdateCommandUI();
}

void MainFrame::CreateInfoDock(QWidget* bar) {
  if (!infoDock_) {
    infoDock_ = new QDockWidget(this);
    infoDock_->setObjectName(QStringLiteral("infoDock"));
    infoDock_->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    // No close button: nothing in the menus would bring the bar back.
    infoDock_->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    // The dock's own view toggle is hidden, so only the frame's commands control it.
    infoDock_->toggleViewAction()->setVisible(false);
    addDockWidget(Qt::RightDockWidgetArea, infoDock_);
  }
  // A later call replaces the widget shown in the same dock.
  infoDock_->setWidget(bar);
}

void MainFrame::AddCloseGuard(std::function<bool()> guard) {
  closeGuards_.push_back(std::move(guard));
}

bool MainFrame::Execute(int id) { return actions_->Execute(id); }

void MainFrame::UpdateCommandUI() { actions_->UpdateAll(); }

void MainFrame::RebuildMenuBar(MenuBarDescription description, const MenuSections& sections) {
  BuildMenuBar(*menuBar(), description, *actions_, sections);
}

void MainFrame::closeEvent(QCloseEvent* event) {
  // The first guard that returns false stops the close; later guards and QueryClose are not asked.
  for (const auto& guard : closeGuards_) {
    if (!guard()) {
      event->ignore();
      return;
    }
  }
  if (!QueryClose()) {
    event->ignore();
    return;
  }
  QMainWindow::closeEvent(event);
}

}  // namespace appframe
