#pragma once
// The dock content for drawing tiles: a tool bar (the tools with their keys, flips and the
// quarter turn of the current tile, and the "draw in views" switch) over the drawing pane.

#include <QWidget>
#include <functional>

#include "tilecore/pixel_tools.h"

class QAction;
class QActionGroup;

namespace editorui {

class CTileDrawPane;
class DrawingTools;
class TileViewOwner;

// Applies a whole-tile change to `owner`'s current tile as one step; false when it changed
// nothing (no tile, or a turn of a tile that is not square).
bool TransformCurrentTile(TileViewOwner& owner,
                          const std::function<bool(tilecore::PixelGrid)>& transform,
                          const char* stepName);

class CTileDrawPanel : public QWidget {
  Q_OBJECT

 public:
  explicit CTileDrawPanel(DrawingTools& tools, QWidget* parent = nullptr);

  CTileDrawPane& pane() const { return *pane_; }
  void Bind(TileViewOwner* owner);
  // The action of a tool or command by its object name ("pencil", "flipHorizontal", ...).
  QAction* Action(const QString& name) const;

 private:
  void AddTools();
  void AddCommands();

  DrawingTools& tools_;
  CTileDrawPane* pane_;
  QActionGroup* toolGroup_;
};

}  // namespace editorui
