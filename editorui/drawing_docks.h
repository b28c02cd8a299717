#pragma once
// The tile drawing pane and the palette pane, docked at the left edge of an editor's window.
// Both follow the document the info bar shows.

#include <QList>

class QDockWidget;
class QMainWindow;

namespace appframe {
class ModalRunner;
class StatusBar;
}  // namespace appframe

namespace editorui {

class CTileInfoBar;
class DrawingTools;

// The docks made: the drawing pane's, then the palette's.
QList<QDockWidget*> AddDrawingDocks(QMainWindow& window, DrawingTools& tools,
                                    appframe::ModalRunner& runner, CTileInfoBar& bar,
                                    appframe::StatusBar& status);

}  // namespace editorui
