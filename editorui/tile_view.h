#pragma once
// The grid of tiles both editors show. Tiles are drawn at their natural size, row after row,
// as many per row as the window is wide; the current tile wears a raised frame. The view
// scrolls vertically only.
//
// Tile editor: the tile set belongs to the document (the owner); the view deletes (61451,
// Delete), duplicates (61452, Insert) and takes tiles dragged from another view.
// Map editor: the view holds the program's tile set itself; Delete removes a tile and tells
// the map through the handler set with SetTileRemovedHandler.

#include <QAbstractScrollArea>
#include <QImage>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "appframe/command_target.h"
#include "editorui/tile_view_ids.h"
#include "tilecore/tile_set.h"

class QPainter;

namespace appframe {
class MessageService;
class PrintSupport;
}  // namespace appframe

namespace editorui {

class CTesselView;
class CTileInfoBar;

enum class TileViewRole { TileEditor, MapEditor };

inline constexpr const char* kAskDeleteTile = "현재 타일을 삭제하시겠습니까?";

// What a view shows and whom it tells about its edits: the tile document in the tile editor.
// Must outlive the view.
class TileViewOwner {
 public:
  virtual ~TileViewOwner() = default;
  virtual tilecore::TileSet& Tiles() = 0;
  // A view or the info bar changed the set (tiles or an attribute).
  virtual void MarkModified() = 0;
  // The text the info bar shows above the tile number (tile editor).
  virtual QString Title() const = 0;
  // Tile `index` was removed; the tiles after it are one lower now.
  virtual void TileRemoved(int index) { (void)index; }
  // `source` added or removed tiles. Other views on the same set should get TilesChanged().
  virtual void TileListChanged(CTesselView& source) { (void)source; }
};

class CTesselView : public QAbstractScrollArea, public appframe::CommandTarget {
  Q_OBJECT

 public:
  // `owner` is the tile editor's document; in the map editor pass null and the view holds its
  // own set (32 x 32, default layout). `bar` and `messages` must outlive the view.
  CTesselView(TileViewRole role, TileViewOwner* owner, CTileInfoBar& bar,
              appframe::MessageService& messages, QWidget* parent = nullptr);
  ~CTesselView() override;

  TileViewRole role() const { return role_; }
  tilecore::TileSet& Tiles() { return owner_->Tiles(); }
  const tilecore::TileSet& Tiles() const { return owner_->Tiles(); }
  TileViewOwner& Owner() const { return *owner_; }
  CTileInfoBar& InfoBar() const { return bar_; }
  // Map editor: called after a tile was removed (renumber the map's cells, redraw the map).
  void SetTileRemovedHandler(std::function<void(int index)> handler);

  // Index of the current tile; may be -1 or name no tile.
  int currentTile() const { return currentTile_; }
  // Tiles per row and the grid's height in pixels, as of the last layout.
  int columns() const { return columns_; }
  int gridHeight() const { return gridHeight_; }
  int TileWidth() const;
  int TileHeight() const;

  // Draws tile `index` into (x, y, w, h); a negative w or h means the tile's own. False, with
  // a 2 x 2 mark in white at the rectangle's centre, when the index names no tile.
  bool DrawTile(QPainter& painter, int index, int x, int y, int w = -1, int h = -1);
  // The tile under a point of the viewport, or -1. On a hit the point becomes the tile's
  // top-left corner, `oldTopLeft` (if given) that of the former current tile, and the tile
  // becomes current.
  int TileFromPoint(QPoint& point, QPoint* oldTopLeft = nullptr);
  // The info bar's way to change an attribute (tile editor).
  void SetTileAttr(int index, std::uint32_t value);
  // Makes `index` current without scrolling (map editor: a double click on the map).
  void SelectTile(int index);
  // Asks "현재 타일을 삭제하시겠습니까?" and removes the current tile after OK.
  void OnDeleteTile();
  // Appends a copy of the current tile (tile editor).
  void OnDuplicateTile();
  // Tiles or palette changed by something other than this view (import, merge, a new set,
  // another view on the same set): drop the drawn images and repaint.
  void TilesChanged();

  // The view's drawing for printing: the grid from its top, rows as wide as the window.
  void DrawPage(QPainter& painter, const QRect& page);
  // Print (57607), print without dialog (57608) and preview (57609) of DrawPage.
  void AttachPrinting(appframe::PrintSupport& printing);

  // The viewport rectangle of slot `index` with its 2-pixel margin.
  QRect SlotRectWithMargin(int index) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  // A quick second click is a click like the first.
  void mouseDoubleClickEvent(QMouseEvent* event) override { mousePressEvent(event); }
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;

 private:
  class OwnTiles;

  void OnCreate();
  void UpdateLayout();
  int ColumnsNow() const;
  int ScrollY() const;
  void PaintGrid(QPainter& painter, const QRect& area, int scrollY);
  void DrawFrame(QPainter& painter, const QRect& rectWithMargin);
  bool MoveTo(int next);
  void AcceptDrop();
  void AfterListChange(int newCurrent);
  const QImage* TileImage(int index);
  void CheckCache();

  TileViewRole role_;
  std::unique_ptr<OwnTiles> ownTiles_;
  TileViewOwner* owner_;
  CTileInfoBar& bar_;
  appframe::MessageService& messages_;
  std::function<void(int)> tileRemoved_;

  int currentTile_ = 0;
  int columns_ = 0;
  int gridHeight_ = 0;

  // Tile images converted for drawing, by index, with the node each was made from.
  std::vector<QImage> images_;
  std::vector<const void*> imageNodes_;
  QList<QRgb> cachePalette_;  // shared by every indexed tile image
  int cacheWidth_ = 0;
  int cacheHeight_ = 0;
};

}  // namespace editorui
