/*
 * Builds the drawing and palette panes and puts each one in a dock at the left edge. Both are tied
 * to the info bar: they rebind whenever the bar's owner changes, and they bind once right away to
 * the current owner. The palette's status texts go to the status bar.
 */
#include "editorui/drawing_docks.h"

#include <QCoreApplication>
#include <QDockWidget>
#include <QMainWindow>

#include "appframe/status_bar.h"
#include "editorui/palette_pane.h"
#include "editorui/tile_draw_panel.h"
#include "editorui/tile_info_bar.h"

namespace editorui {
namespace {

// The object name gives QMainWindow's state saving a stable key for this dock. `title` is a
// translation key that is translated here.
QDockWidget* Dock(QMainWindow& window, const char* name, const char* title, QWidget* content) {
  auto* dock = new QDockWidget(QCoreApplication::translate("editorui", title), &window);
  dock->setObjectName(QString::fromUtf8(name));
  dock->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
  // No close button, as for the info bar: nothing in the menus would bring a pane back.
  dock->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
  dock->setWidget(content);
  window.addDockWidget(Qt::LeftDockWidgetArea, dock);
  return dock;
}

}  // namespace

QList<QDockWidget*> AddDrawingDocks(QMainWindow& window, DrawingTools& tools,
                                    appframe::ModalRunner& runner, CTileInfoBar& bar,
                                    appframe::StatusBar& status) {
  auto* panel = new CTileDrawPanel(tools);
  auto* palette = new CPalettePane(tools, runner);
  const QList<QDockWidget*> docks = {
      Dock(window, "drawDock", QT_TRANSLATE_NOOP("editorui", "타일 그리기"), panel),
      Dock(window, "paletteDock", QT_TRANSLATE_NOOP("editorui", "팔레트"), palette)};
  QObject::connect(&bar, &CTileInfoBar::ownerChanged, panel, &CTileDrawPanel::Bind);
  QObject::connect(&bar, &CTileInfoBar::ownerChanged, palette, &CPalettePane::Bind);
  QObject::connect(palette, &CPalettePane::statusText, &status,
                   [&status](const QString& text) { status.showMessage(text); });
  // The signals only cover later changes, so each pane is bound here to the owner shown now.
  panel->Bind(bar.owner());
  palette->Bind(bar.owner());
  return docks;
}

}  // namespace editorui
