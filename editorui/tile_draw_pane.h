#pragma once
// The tile drawing pane: the current tile of one document, enlarged to fit the pane in whole
// steps up to 32x, with a pixel grid from 4x on. It draws with the program's tools through a
// PixelStroke, and follows whatever changes the tile or which tile is current.

#include <QMetaObject>
#include <QPointer>
#include <QWidget>
#include <vector>

#include "editorui/pixel_stroke.h"

namespace editorui {

class CurrentTile;
class DrawingTools;
class TileViewOwner;

class CTileDrawPane : public QWidget {
  Q_OBJECT

 public:
  explicit CTileDrawPane(DrawingTools& tools, QWidget* parent = nullptr);
  ~CTileDrawPane() override;

  // Shows `owner`'s current tile from now on; null shows nothing.
  void Bind(TileViewOwner* owner);
  TileViewOwner* owner() const { return selection_ ? owner_ : nullptr; }
  // The pixel size of the tile in the pane now (0 without a tile), and where pixel (0, 0) is.
  int zoom() const;
  QPoint origin() const;
  const PixelStroke& stroke() const { return stroke_; }

  QSize sizeHint() const override { return {256, 256}; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  int Tile() const;
  QSize TileSize() const;
  tilecore::PixelPoint PixelAt(QPoint position) const;
  QImage Shown() const;

  DrawingTools& tools_;
  TileViewOwner* owner_ = nullptr;
  QPointer<CurrentTile> selection_;
  std::vector<QMetaObject::Connection> followed_;
  PixelStroke stroke_;
};

}  // namespace editorui
