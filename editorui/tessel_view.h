#pragma once
// The grid of tiles both editors show. Tiles are drawn at their natural size times the zoom
// level, row after row, as many per row as the window is wide or a fixed number; the current
// tile wears a raised frame. The view scrolls vertically, and sideways with a fixed count. The tile
// under the pointer is reported for the status bar.
//
// The tiles are the owner's tile set model: the tile editor's document, or the map editor's
// main window, which keeps the program's one set for this view. Every edit the view makes
// (delete, duplicate, a tile dropped from another view) is a step in the owner's history; the
// view repaints from the model's announcements, whoever made the change. The current tile is
// the owner's selection, shared by every view of the owner: the view writes it on a click, a
// key or a drop, and repaints from its announcements. The view knows no other window; it says
// when the user has used it (`used`), and the program decides who follows.

#include <QAbstractScrollArea>
#include <QByteArray>
#include <QImage>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>

#include "appframe/command_target.h"
#include "editorui/pixel_stroke.h"
#include "editorui/tile_drag.h"
#include "editorui/tile_view_ids.h"
#include "editorui/tile_view_owner.h"
#include "editorui/zoomable_view.h"
#include "tilecore/tile_set.h"

class QMimeData;
class QPainter;

namespace appframe {
class UserPrompts;
class PrintSupport;
}  // namespace appframe

namespace editorui {

class DrawingTools;
class EditHistory;
class EditStep;
class TileSetModel;
struct TileChange;

inline constexpr const char* kAskDeleteTile =
    QT_TRANSLATE_NOOP("editorui", "현재 타일을 삭제하시겠습니까?");

class CTesselView : public ZoomableView {
  Q_OBJECT

 public:
  // `owner` and `messages` must outlive the view.
  CTesselView(TileViewRole role, TileViewOwner& owner, appframe::UserPrompts& messages,
              QWidget* parent = nullptr);
  ~CTesselView() override;

  TileViewRole role() const { return role_; }
  TileSetModel& model() const { return model_; }
  const tilecore::TileSet& tileSet() const;
  TileViewOwner& owner() const { return owner_; }

  // Index of the current tile, the owner's selection; may be -1 or name no tile.
  int currentTile() const;
  // Tiles per row and the grid's height in pixels, as of the last layout.
  int columns() const { return columns_; }
  int gridHeight() const { return gridHeight_; }
  // The tiles' own size, and the size of a slot on the screen (times the zoom level).
  int TileWidth() const;
  int TileHeight() const;
  int SlotWidth() const { return TileWidth() * zoom_; }
  int SlotHeight() const { return TileHeight() * zoom_; }

  // A fixed number of tiles per row, kept whatever the window's width (it then scrolls
  // sideways); 0 fits the rows to the window, as by default.
  void SetFixedColumns(int columns);
  int fixedColumns() const { return fixedColumns_; }

  // Without an anchor the current tile keeps its row's place.
  void SetZoom(int level, std::optional<QPoint> anchor = std::nullopt) override;

  // Draws tile `index` into (x, y, w, h); a negative w or h means the tile's own. False, with
  // a 2 x 2 mark in white at the rectangle's centre, when the index names no tile.
  bool DrawTile(QPainter& painter, int index, int x, int y, int w = -1, int h = -1);
  // The tile under a point of the viewport, or -1. On a hit the point becomes the tile's
  // top-left corner, `oldTopLeft` (if given) that of the former current tile, and the tile
  // becomes current.
  int TileFromPoint(QPoint& point, QPoint* oldTopLeft = nullptr);
  // Makes `index` current without scrolling (map editor: a double click on the map).
  void SelectTile(int index);
  // Asks "현재 타일을 삭제하시겠습니까?" and removes the current tile after OK.
  void OnDeleteTile();
  // Appends a copy of the current tile (tile editor).
  void OnDuplicateTile();

  // The view's drawing for printing: the grid from its top, rows as wide as the window.
  void DrawPage(QPainter& painter, const QRect& page);
  // Print (57607), print without dialog (57608) and preview (57609) of DrawPage.
  void AttachPrinting(appframe::PrintSupport& printing);

  // The viewport rectangle of slot `index` with its 2-pixel margin.
  QRect SlotRectWithMargin(int index) const;
  // The tile under a viewport point, or -1; nothing changes.
  int TileAt(QPoint point) const;

  // Tile editor: a left-button drag from a tile runs through `runner` (null: no drag starts),
  // which must outlive the view. The map editor's views neither drag nor take drops.
  void SetDragRunner(TileDragRunner* runner) { dragRunner_ = runner; }
  // What a drag from this view carries: the current tile; null when there is none.
  std::unique_ptr<QMimeData> DragData() const;
  // With tools whose "draw in views" is on, the buttons draw on the tiles at 4x and above, as
  // in the drawing pane; otherwise they choose and drag tiles. `tools` must outlive the view.
  void SetDrawingTools(DrawingTools* tools);

 signals:
  // The user chose with this view: a click (also beside the tiles), an accepted key move, a
  // selection, a deletion, a duplicate or a drop. What shows "the view used last" follows.
  void used();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  // A quick second click is a click like the first.
  void mouseDoubleClickEvent(QMouseEvent* event) override { mousePressEvent(event); }
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void OnCreate();
  void OnTilesChanged(const TileChange& change);
  void OnSelectionChanged(int index);
  void Select(int index);
  void UpdateLayout();
  int ColumnsNow() const;
  int ScrollX() const;
  int ScrollY() const;
  void PaintGrid(QPainter& painter, const QRect& area, QPoint scroll);
  bool MoveTo(int next);
  void StartDrag();
  // The tile a drop would append here, if this view takes it.
  std::optional<TileDrag> Acceptable(const QMimeData* data) const;
  void BecomeActive();
  bool Draws() const;
  // The pixel of tile `index` under a viewport point; outside the tile for a point beside it.
  tilecore::PixelPoint PixelIn(int index, QPoint point) const;
  bool DrawPress(QMouseEvent* event);
  // Map editor: Shift+click, or a drag from a tile, picks the rectangle of slots from `from` to
  // `to` as the pane shows them, as a stamp.
  bool PickPress(QMouseEvent* event);
  void PickBlock(int from, int to);
  void PaintStamp(QPainter& painter, const QRect& area, QPoint scroll);
  // False when the set could not take the tile.
  bool PushInsert(const char* stepName, const std::uint8_t* pixels, std::uint32_t attr);
  // The tile under the pointer and its attribute, for the status bar.
  void ReportPointer(QPoint point) override;

  TileViewRole role_;
  TileViewOwner& owner_;
  TileSetModel& model_;
  appframe::UserPrompts& messages_;
  TileDragRunner* dragRunner_ = nullptr;
  DrawingTools* tools_ = nullptr;
  std::unique_ptr<PixelStroke> stroke_;
  const QByteArray dragSource_;  // names this view in the drags it starts

  int framed_ = 0;  // the slot whose frame was drawn last, repainted when the selection moves
  std::optional<QPoint> dragFrom_;  // a left press on a tile that a move may turn into a drag
  std::optional<int> blockFrom_;    // map editor: the tile a block pick runs from
  int pickAnchor_ = -1;             // map editor: the tile a Shift+click extends from
  int columns_ = 0;
  int fixedColumns_ = 0;
  int gridHeight_ = 0;
};

}  // namespace editorui
