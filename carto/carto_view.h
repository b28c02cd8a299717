#pragma once
// The map view, left pane of the main window: shows the map model with the tiles of the tile
// set model, and repaints what their announcements name. Mouse, keys and the auto-scroll timer
// become painting, selecting, panning, scrolling and tile picking; each edit is a step in the
// history (a painting stroke is one step from its start to its end). The frame forwards the
// map commands here. The current tile, for painting and filling, is the tile view's, found
// through a lookup each time it is needed.
//
// Coordinates: "client" points are in the viewport. Map pixels are the map's own, at 1:1 (the
// selection and the copied area are kept in them); on the screen each is zoom x zoom pixels,
// and the scroll position is in screen pixels. The cell under the pointer, or the size of the
// selection being dragged, is reported for the status bar.

#include <QAbstractScrollArea>
#include <QTimer>
#include <cstdint>
#include <functional>

#include "carto/cell_canvas.h"
#include "editorui/zoomable_view.h"
#include "mapcore/map_document.h"

class QPainter;

namespace appframe {
class MessageService;
class PrintSupport;
enum class Answer;
}  // namespace appframe

namespace editorui {
class CTesselView;
class EditHistory;
class TileSetModel;
struct TileChange;
}  // namespace editorui

namespace mapcore {
class MapUserInterface;
}

namespace carto {

class MapModel;
class PaintStrokeCommand;

class CCartoView : public editorui::ZoomableView {
  Q_OBJECT

 public:
  enum class Mode { Idle, Painting, Selecting, Panning };
  using TileViewLookup = std::function<editorui::CTesselView*()>;
  // After an open or a save: whether the map's file should be remembered (it succeeded).
  using FileHandler = std::function<void(const mapcore::MapDocument&, bool succeeded)>;

  static constexpr int kAutoScrollMs = 10;
  static constexpr int kAutoScrollBand = 10;
  static constexpr int kCursorMargin = 2;

  // `ui`, `messages`, the models and the history must outlive the view. The map starts as an
  // empty 64 x 64 map in the default layout.
  CCartoView(mapcore::MapUserInterface& ui, appframe::MessageService& messages, MapModel& map,
             editorui::TileSetModel& tiles, editorui::EditHistory& history, TileViewLookup tileView,
             QWidget* parent = nullptr);
  ~CCartoView() override;

  mapcore::MapDocument& Map() { return map_; }
  const mapcore::MapDocument& Map() const { return map_; }
  MapModel& Model() const { return model_; }
  Mode mode() const { return mode_; }
  void SetFileHandler(FileHandler handler) { fileHandler_ = std::move(handler); }

  // The map commands. Without a tile view they do nothing and give false. New and open first
  // ask about unsaved work as the end of the program does; saving a map whose cells depend on a
  // tile file it does not carry asks about that file too.
  bool NewMap();
  bool OpenMap();
  // Opens the map at `path` as "열기" would after its file dialog (the command line).
  bool OpenMapFrom(const std::string& path);
  bool SaveMap();
  bool SaveMapAs();
  // Unsaved work brought back after a crash: the map at `mapPath` (with the tile set at
  // `tilePath` when the map does not carry it) becomes the map of `originalPath` (bytes; empty
  // for an untitled map), modified. False when it could not be read: the map is then a fresh
  // untitled one.
  bool RecoverMap(const std::string& mapPath, const std::string& tilePath,
                  const std::string& originalPath);
  void ExportMapBitmap();
  void ChangeMapFormat();
  void CopyArea();
  void PasteArea();
  void FillArea();
  // Ends a painting stroke in progress: it becomes its step in the history.
  void EndStroke();
  // The map's size or the tile size may have changed: new scroll extent, whole view repainted.
  void Redraw();

  // The end of the program: asks "변경된 파일을 저장할까요?" (Yes, No, Cancel) when the map
  // has cells and changes, or its tile file is not saved. False for Cancel, and when the user
  // chose to save and the save did not happen, so nothing is lost without being asked.
  bool AskSaveOnClose();

  // Whether the map's cells depend on a tile file (the map does not carry its tiles) whose
  // tiles differ from the set here.
  bool TilesUnsaved() const;
  // The tile set as it is now is the one on disk: new, read whole from a file, or written to
  // `path` (remembered for the next save when given).
  void KeepTilesAsSaved(const std::string& path = {});
  // "타일 저장": asks for a path and writes the tile file and its ".tfx"; a failure says why.
  bool SaveTilesAs();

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

 private:
  editorui::CTesselView* TileView() const { return tileView_ ? tileView_() : nullptr; }
  int CurrentTileNumber() const;
  int TileWidth() const;
  int TileHeight() const;
  // A cell on the screen.
  int CellWidth() const { return TileWidth() * zoom_; }
  int CellHeight() const { return TileHeight() * zoom_; }
  bool Usable() const;
  std::int64_t CurrentInside();
  enum class Tiles { Ask, Save, Leave };

  void AfterFileCommand(bool succeeded);
  void StartOver();
  void ForgetFile();
  void AfterOpen(bool ok);
  bool SaveMapWith(bool as, Tiles tiles);
  appframe::Answer AskAboutTiles();
  // To the tile file last written, or as SaveTilesAs when there is none.
  bool SaveTiles();
  bool SaveTilesTo(const std::string& path);
  void OnCellsChanged(const mapcore::MapRect& cells);
  void OnTilesChanged(const editorui::TileChange& change);

  // Drawing (carto_view_paint.cpp).
  void DrawCells(QPainter& painter, const QRect& area);
  QRect ClientRectOfMap(const mapcore::MapRect& pixels) const;
  QRect SelectionArea() const;
  void UpdateExtent();

  // Input (carto_view_input.cpp).
  bool ShiftHeld(Qt::KeyboardModifiers modifiers) const;
  bool LeftHeld() const;
  void LeftDown(QPoint point, bool paint);
  void MoveSelection(QPoint point);
  void PaintCell(std::int64_t index, std::int64_t oldCurrent);
  void InvalidateCursor(std::int64_t oldCurrent, std::int64_t index);
  void EndDrag();
  void SetSelection(const std::optional<mapcore::MapRect>& selection);
  void ArrowMove(std::int64_t next);
  void JumpMove(std::int64_t next);
  void EnsureVisible(std::int64_t index, bool vertical);
  // The cell under the pointer and its tile, or the size of the selection being dragged.
  void ReportPointer(QPoint point) override;
  QPoint KeyZoomAnchor() const;

  mapcore::MapUserInterface& ui_;
  appframe::MessageService& messages_;
  MapModel& model_;
  mapcore::MapDocument& map_;
  editorui::TileSetModel& tiles_;
  editorui::EditHistory& history_;
  TileViewLookup tileView_;
  FileHandler fileHandler_;
  PaintStrokeCommand* stroke_ = nullptr;  // the stroke in progress, pushed when it ends
  std::uint64_t savedTiles_ = 0;          // the fingerprint of the tiles as on disk
  std::string tileFilePath_;              // where the tiles were last written; empty: nowhere
  Mode mode_ = Mode::Idle;
  mapcore::MapPoint anchor_;  // map pixels: top-left of the cell where the selection began
  QPoint lastPoint_;          // panning: the pointer on the screen
  bool enterHeld_ = false;
  bool leftHeld_ = false;
  CellCanvas canvas_;
  QTimer autoScroll_;
};

}  // namespace carto
