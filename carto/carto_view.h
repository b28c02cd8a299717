#pragma once
// The map view, left pane of the main window: shows the document's map with the tiles of its
// tile set, and repaints what their announcements name. Mouse, keys and the auto-scroll timer
// become painting, selecting, panning, scrolling and tile picking, each a call to the document
// (a painting stroke is one step from its start to its end); the view keeps no data of its own
// but the cursor's and the selection's place on the screen.
//
// Coordinates: "client" points are in the viewport. Map pixels are the map's own, at 1:1 (the
// selection and the copied area are kept in them); on the screen each is zoom x zoom pixels,
// and the scroll position is in screen pixels. The cell under the pointer, or the size of the
// selection being dragged, is reported for the status bar.

#include <QAbstractScrollArea>
#include <QTimer>
#include <cstdint>

#include "carto/cell_canvas.h"
#include "editorui/zoomable_view.h"
#include "mapcore/map_document.h"

class QPainter;

namespace appframe {
class PrintSupport;
}

namespace editorui {
struct TileChange;
}

namespace carto {

class CCartoDoc;

class CCartoView : public editorui::ZoomableView {
  Q_OBJECT

 public:
  enum class Mode { Idle, Painting, Selecting, Panning };

  static constexpr int kAutoScrollMs = 10;
  static constexpr int kAutoScrollBand = 10;
  static constexpr int kCursorMargin = 2;

  // `doc` must outlive the view.
  explicit CCartoView(CCartoDoc& doc, QWidget* parent = nullptr);
  ~CCartoView() override;

  CCartoDoc& GetDocument() const { return doc_; }
  Mode mode() const { return mode_; }

  // The map's size or the tile size may have changed: new scroll extent, whole view repainted.
  void Redraw();

  // The cell under a client point (clamped into the map), or -1. The point becomes the cell's
  // top-left corner in client coordinates; with `moveCursor` the cell becomes current and
  // `oldCurrent` (if given) gets the former one.
  std::int64_t CellFromPoint(QPoint& point, bool moveCursor, std::int64_t* oldCurrent = nullptr);
  // The cursor rectangle of a cell in client coordinates: the cell grown by 2 pixels.
  QRect CursorRect(std::int64_t index) const;
  QPoint ScrollPosition() const;
  void ScrollTo(QPoint position);
  // Map size in screen pixels at the zoom level; empty without cells or tiles.
  QSize PixelExtent() const;

  // Without an anchor the map point at the view's centre stays there.
  void SetZoom(int level, std::optional<QPoint> anchor = std::nullopt) override;

  // One tick of the auto-scroll timer; acts only while painting or selecting.
  void AutoScrollTick();
  bool AutoScrollRunning() const { return autoScroll_.isActive(); }

  // The map from its top-left corner onto a page (printing).
  void DrawPage(QPainter& painter, const QRect& page);
  void AttachPrinting(appframe::PrintSupport& printing);

 signals:
  // A word for the status bar (a map whose tile file was read although it was short).
  void statusMessage(const QString& text);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  int TileWidth() const;
  int TileHeight() const;
  // A cell on the screen.
  int CellWidth() const { return TileWidth() * zoom_; }
  int CellHeight() const { return TileHeight() * zoom_; }
  bool Usable() const;
  std::int64_t CurrentInside();
  void OnCellsChanged(const mapcore::MapRect& cells);
  void OnTilesChanged(const editorui::TileChange& change);
  void RepaintCellsShowing(int tile);

  // Drawing (carto_view_paint.cpp).
  void DrawCells(QPainter& painter, const QRect& area);
  QRect ClientRectOfMap(const mapcore::MapRect& pixels) const;
  QRect SelectionArea() const;
  void UpdateExtent();
  // The stamp's translucent preview with its top-left corner at cell `corner`, clipped to the
  // map; nothing without a stamp or a corner.
  QRect StampArea(std::int64_t corner) const;
  void DrawStampPreview(QPainter& painter, const QRegion& region);
  // The preview follows the cell under a client point inside the map (none elsewhere).
  void MovePreview(std::optional<QPoint> point);

  // Input (carto_view_input.cpp).
  bool ShiftHeld(Qt::KeyboardModifiers modifiers) const;
  bool LeftHeld() const;
  void LeftDown(QPoint point, bool paint);
  void MoveSelection(QPoint point);
  void PaintCell(std::int64_t index, std::int64_t oldCurrent);
  void InvalidateCursor(std::int64_t oldCurrent, std::int64_t index);
  void EndDrag();
  void EndStroke();
  void SetSelection(const std::optional<mapcore::MapRect>& selection);
  void ArrowMove(std::int64_t next);
  void JumpMove(std::int64_t next);
  void EnsureVisible(std::int64_t index, bool vertical);
  // The cell under the pointer and its tile, or the size of the selection being dragged.
  void ReportPointer(QPoint point) override;
  QPoint KeyZoomAnchor() const;

  CCartoDoc& doc_;
  const mapcore::MapDocument& map_;  // read here; cursor and selection change through the model
  Mode mode_ = Mode::Idle;
  mapcore::MapPoint anchor_;  // map pixels: top-left of the cell where the selection began
  QPoint lastPoint_;          // panning: the pointer on the screen
  bool enterHeld_ = false;
  bool leftHeld_ = false;
  std::int64_t previewCorner_ = -1;  // the cell the stamp's preview starts at; -1: none
  CellCanvas canvas_;
  QTimer autoScroll_;
};

}  // namespace carto
