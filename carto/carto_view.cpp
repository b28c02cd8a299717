#include "carto/carto_view.h"

#include <QScrollBar>
#include <algorithm>
#include <limits>

#include "appframe/print_support.h"
#include "editorui/tile_info_bar.h"
#include "editorui/tile_view.h"
#include "mapcore/map_user_interface.h"
#include "tilecore/message_id.h"

namespace carto {

namespace {

int ClampToInt(std::int64_t value) {
  return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min() / 2,
                                                   std::numeric_limits<int>::max() / 2));
}

}  // namespace

CCartoView::CCartoView(mapcore::MapUserInterface& ui, TileViewLookup tileView, QWidget* parent)
    : QAbstractScrollArea(parent), ui_(ui), tileView_(std::move(tileView)) {
  setFrameShape(QFrame::NoFrame);
  setFocusPolicy(Qt::StrongFocus);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  // Every pixel is painted by the view: tiles inside the map, black outside it.
  viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
  viewport()->setMouseTracking(false);
  // The timer only runs while a drag may need it: an idle editor wakes nobody up.
  autoScroll_.setInterval(kAutoScrollMs);
  connect(&autoScroll_, &QTimer::timeout, this, [this] { AutoScrollTick(); });
}

CCartoView::~CCartoView() { autoScroll_.stop(); }

int CCartoView::TileWidth() const {
  const editorui::CTesselView* tiles = Tiles();
  return tiles ? tiles->TileWidth() : 0;
}

int CCartoView::TileHeight() const {
  const editorui::CTesselView* tiles = Tiles();
  return tiles ? tiles->TileHeight() : 0;
}

// Hit testing and moves need cells, a width to divide by and a tile size.
bool CCartoView::Usable() const {
  return Tiles() && map_.grid.HasCells() && map_.grid.width() > 0 && TileWidth() > 0 &&
         TileHeight() > 0;
}

std::int64_t CCartoView::CurrentInside() {
  if (map_.current < 0 || map_.current >= map_.grid.CellCount()) map_.current = 0;
  return map_.current;
}

QSize CCartoView::PixelExtent() const {
  if (!Tiles() || !map_.grid.HasCells()) return {};
  return QSize(ClampToInt(std::int64_t{map_.grid.width()} * TileWidth()),
               ClampToInt(std::int64_t{map_.grid.height()} * TileHeight()));
}

QPoint CCartoView::ScrollPosition() const {
  return QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
}

void CCartoView::ScrollTo(QPoint position) {
  horizontalScrollBar()->setValue(position.x());
  verticalScrollBar()->setValue(position.y());
}

void CCartoView::UpdateExtent() {
  const QSize extent = PixelExtent();
  const QSize client = viewport()->size();
  // Page a tenth of the extent, line a tenth of a page.
  const auto setUp = [](QScrollBar* bar, int extent, int client) {
    bar->setRange(0, std::max(0, extent - client));
    bar->setPageStep(std::max(1, extent / 10));
    bar->setSingleStep(std::max(1, extent / 100));
  };
  setUp(horizontalScrollBar(), extent.width(), client.width());
  setUp(verticalScrollBar(), extent.height(), client.height());
}

void CCartoView::Redraw() {
  UpdateExtent();
  viewport()->update();
}

void CCartoView::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  UpdateExtent();
}

void CCartoView::scrollContentsBy(int dx, int dy) { viewport()->scroll(dx, dy); }

std::int64_t CCartoView::CellFromPoint(QPoint& point, bool moveCursor, std::int64_t* oldCurrent) {
  if (!Usable()) return -1;
  const int tw = TileWidth();
  const int th = TileHeight();
  const QPoint scroll = ScrollPosition();
  const std::int64_t index = map_.CellFromPoint(
      {point.x() + std::int64_t{scroll.x()}, point.y() + std::int64_t{scroll.y()}}, tw, th);
  if (index < 0) return -1;
  const mapcore::MapPoint corner = map_.CellTopLeft(index, tw, th);
  point = QPoint(ClampToInt(corner.x - scroll.x()), ClampToInt(corner.y - scroll.y()));
  if (moveCursor) {
    if (oldCurrent) *oldCurrent = CurrentInside();
    map_.current = index;
  }
  return index;
}

QRect CCartoView::CursorRect(std::int64_t index) const {
  const int tw = TileWidth();
  const int th = TileHeight();
  if (!Usable() || index < 0 || index >= map_.grid.CellCount()) return {};
  const mapcore::MapPoint corner = map_.CellTopLeft(index, tw, th);
  const QPoint scroll = ScrollPosition();
  return QRect(ClampToInt(corner.x - scroll.x()), ClampToInt(corner.y - scroll.y()), tw, th)
      .adjusted(-kCursorMargin, -kCursorMargin, kCursorMargin, kCursorMargin);
}

// --- commands -----------------------------------------------------------------------------

void CCartoView::AfterFileCommand(bool succeeded) {
  if (fileHandler_) fileHandler_(map_, succeeded);
  Redraw();
}

bool CCartoView::NewMap() {
  editorui::CTesselView* tiles = Tiles();
  if (!tiles) return false;
  const bool ok = map_.NewMap(tiles->Tiles(), ui_);
  if (ok) AfterFileCommand(false);
  return ok;
}

bool CCartoView::OpenMap() {
  editorui::CTesselView* tiles = Tiles();
  if (!tiles) return false;
  const bool ok = map_.OpenMap(tiles->Tiles(), ui_);
  AfterFileCommand(ok);
  return ok;
}

bool CCartoView::OpenMapFrom(const std::string& path) {
  editorui::CTesselView* tiles = Tiles();
  if (!tiles) return false;
  const bool ok = map_.OpenMapFrom(path, tiles->Tiles(), ui_);
  AfterFileCommand(ok);
  return ok;
}

bool CCartoView::SaveMap() {
  editorui::CTesselView* tiles = Tiles();
  if (!tiles) return false;
  const bool ok = map_.SaveMap(tiles->Tiles(), ui_);
  AfterFileCommand(ok);
  return ok;
}

bool CCartoView::SaveMapAs() {
  editorui::CTesselView* tiles = Tiles();
  if (!tiles) return false;
  const bool ok = map_.SaveMapAs(tiles->Tiles(), ui_);
  AfterFileCommand(ok);
  return ok;
}

void CCartoView::ExportMapBitmap() {
  if (editorui::CTesselView* tiles = Tiles()) map_.ExportMapBitmap(tiles->Tiles(), ui_);
}

void CCartoView::ChangeMapFormat() { map_.ChangeMapFormat(ui_); }

void CCartoView::CopyArea() {
  if (Tiles()) map_.CopyArea(TileWidth(), TileHeight());
}

void CCartoView::PasteArea() {
  if (Tiles() && map_.PasteArea()) Redraw();
}

void CCartoView::FillArea() {
  editorui::CTesselView* tiles = Tiles();
  if (tiles && map_.FillArea(TileWidth(), TileHeight(), tiles->InfoBar().tileNumber)) Redraw();
}

void CCartoView::TileRemoved(int index) {
  map_.RenumberCells(index);
  Redraw();
}

bool CCartoView::AskSaveOnClose() {
  if (!map_.grid.HasCells() || !map_.modified) return true;
  if (!ui_.AskYesNo(tilecore::MessageId::SaveMapChanges)) return true;
  return SaveMap();
}

// --- printing -----------------------------------------------------------------------------

void CCartoView::DrawPage(QPainter& painter, const QRect& page) {
  editorui::CTesselView* tiles = Tiles();
  if (!tiles || !Usable()) return;
  const int tw = TileWidth();
  const int th = TileHeight();
  const std::int64_t columns = std::min<std::int64_t>(map_.grid.width(), page.width() / tw + 1);
  const std::int64_t rows = std::min<std::int64_t>(map_.grid.height(), page.height() / th + 1);
  const auto cells = map_.grid.cells();
  for (std::int64_t r = 0; r < rows; ++r) {
    for (std::int64_t c = 0; c < columns; ++c) {
      const auto at = static_cast<std::size_t>(r * map_.grid.width() + c);
      tiles->DrawTile(painter, cells[at], page.left() + static_cast<int>(c) * tw,
                      page.top() + static_cast<int>(r) * th);
    }
  }
}

void CCartoView::AttachPrinting(appframe::PrintSupport& printing) {
  printing.AddViewCommands(
      *this, this, [this](QPainter& painter, const QRect& page) { DrawPage(painter, page); });
}

}  // namespace carto
