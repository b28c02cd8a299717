#pragma once
// What the map view and the tile views share about seeing their tiles: a zoom level, set by the
// "보기" commands and by Ctrl+wheel about the pointer; the grid switch; and reports of what is
// under the pointer for the status bar, which is nothing once the pointer has left.

#include <QAbstractScrollArea>
#include <QString>
#include <optional>

#include "appframe/command_target.h"
#include "editorui/view_zoom.h"

namespace editorui {

class ZoomableView : public QAbstractScrollArea, public appframe::CommandTarget {
  Q_OBJECT

 public:
  explicit ZoomableView(QWidget* parent = nullptr);

  int zoom() const { return zoom_; }
  // One of kZoomLevels (anything else is 1). What is at `anchor` (viewport coordinates) keeps
  // its place on the screen as far as the view can scroll; without one, each view says what does.
  virtual void SetZoom(int level, std::optional<QPoint> anchor = std::nullopt) = 0;
  bool gridShown() const { return grid_; }
  void SetGrid(bool shown);

 signals:
  void zoomChanged(int level);
  // What is under the pointer; empty when nothing is, or the pointer has left.
  void pointerText(const QString& text);

 protected:
  void wheelEvent(QWheelEvent* event) override;
  bool viewportEvent(QEvent* event) override;
  // Reports what is under a point of the viewport.
  virtual void ReportPointer(QPoint point) = 0;
  // The view moved under a pointer that stayed (keys scrolled or zoomed): what is under it
  // now. Nothing while the pointer is elsewhere.
  void RefreshPointer();

  int zoom_ = 1;  // set by SetZoom, which announces it with zoomChanged

 private:
  bool grid_ = false;
  WheelZoom wheel_;
};

}  // namespace editorui
