#pragma once
// The map editor's main window: a static splitter with the map view on the left and the tile
// view on the right, menu 128, toolbar 128, the status bar and the tile info bar docked at the
// right edge. Its command table comes before any view's or the document's handler, so every
// map and tile command reaches the document whichever pane is active; it holds no data.

#include <QPointer>
#include <QSplitter>

#include "appframe/sdi_main_frame.h"
#include "carto/carto_view.h"
#include "editorui/tessel_view.h"

namespace appframe {
class ModalRunner;
class PrintSupport;
}  // namespace appframe

namespace editorui {
class CTileInfoBar;
class DrawingTools;
class QtUserInterface;
}  // namespace editorui

namespace carto {

class CCartoDoc;

class CMainFrame : public appframe::SdiMainFrame {
  Q_OBJECT

 public:
  explicit CMainFrame(QWidget* parent = nullptr);
  // The info bar outlives the frame: it is handed back to its owner here.
  ~CMainFrame() override;

  // Makes the panes on `doc`, the info bar's dock, the toolbar and the menu. `doc`, `ui` and
  // `printing` must outlive the frame. False when a part could not be made; the start then
  // ends.
  bool OnCreate(CCartoDoc& doc, editorui::CTileInfoBar& bar, editorui::QtUserInterface& ui,
                appframe::PrintSupport& printing);

  // Docks the tile drawing and palette panes at the left edge, hidden: a map editor's user
  // asks for them with "타일 그리기 창", and the map keeps its room until then.
  void AddDrawingDocks(editorui::DrawingTools& tools, appframe::ModalRunner& runner,
                       editorui::CTileInfoBar& bar);

  // The panes; null before OnCreate made them.
  CCartoView* GetMapView() const { return mapView_; }
  editorui::CTesselView* GetTileView() const { return tileView_; }
  QSplitter* splitter() const { return splitter_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  bool OnCreateClient(CCartoDoc& doc, editorui::CTileInfoBar& bar, editorui::QtUserInterface& ui);
  void AddDocumentCommands(CCartoDoc& doc);

  QPointer<QSplitter> splitter_;
  QPointer<CCartoView> mapView_;
  QPointer<editorui::CTesselView> tileView_;
  bool panesSized_ = false;
};

}  // namespace carto
