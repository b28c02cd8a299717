#pragma once
// The tile editor as one object: settings, the document kind, the main window, the command
// line. main() makes one, runs InitInstance and, after the event loop, ExitInstance.

#include <QStringList>
#include <memory>

#include "appframe/document_manager.h"
#include "editorui/drawing_tools.h"
#include "editorui/editor_app.h"
#include "editorui/recovery_store.h"
#include "editorui/tile_drag.h"

namespace appframe {
class ModalRunner;
}

namespace editorui {
class CTileInfoBar;
}

namespace tessel {

class CMainFrame;

class CTesselApp final : public editorui::EditorApp {
 public:
  // Every dialog and message box runs through `runner`, and every tile drag between windows
  // through `drags` (null: the platform's own); both must outlive the application.
  explicit CTesselApp(appframe::ModalRunner& runner, editorui::TileDragRunner* drags = nullptr);
  ~CTesselApp() override;

  // Reads the settings, makes the main window and carries out the command line (`arguments`
  // without the program's own name): a file name opens that tile file, otherwise the start-up
  // request for a new document is made (and declined). False ends the start.
  bool InitInstance(const QStringList& arguments);
  // Offers in one dialog the work gone processes left; runs once the window is shown.
  void OfferRecoveries();
  // "격자": the grid over every tile window.
  void ShowGrid(bool shown) override;

  CMainFrame* MainFrame() const { return frame_.get(); }
  appframe::DocumentManager& manager() { return manager_; }
  editorui::CTileInfoBar& infoBar() { return *infoBar_; }
  editorui::DrawingTools& drawingTools() { return tools_; }

  void OnAppAbout() override;

 private:
  std::unique_ptr<appframe::Document> MakeDocument();
  QWidget* MakeView(appframe::Document& document);
  // Opens the entry's work as a document whose own entry replaces it once written.
  bool Recover(const editorui::RecoveryEntry& entry);

  editorui::ExecTileDragRunner execDrags_;
  editorui::TileDragRunner& drags_;
  std::unique_ptr<editorui::RecoveryStore> recovery_;  // outlives every document
  bool startUp_ = true;  // the first new-document request of this run is declined
  appframe::DocumentManager manager_;
  editorui::DrawingTools tools_;  // outlives the panes of the frame
  std::unique_ptr<editorui::CTileInfoBar> infoBar_;
  std::unique_ptr<CMainFrame> frame_;
};

}  // namespace tessel
