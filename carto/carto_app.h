#pragma once
// The map editor as one object: settings, the one document, the main window with both panes,
// the command line. main() makes one, runs InitInstance and, after the event loop,
// ExitInstance.

#include <QStringList>
#include <memory>

#include "appframe/document_manager.h"
#include "editorui/drawing_tools.h"
#include "editorui/editor_app.h"
#include "editorui/recovery_store.h"

namespace editorui {
class CTileInfoBar;
class RecoveryWriter;
struct RecoveryEntry;
}  // namespace editorui

namespace carto {

class CCartoDoc;
class CMainFrame;

class CCartoApp final : public editorui::EditorApp {
 public:
  // Every dialog and message box runs through `runner`, which must outlive the application.
  explicit CCartoApp(appframe::ModalRunner& runner);
  ~CCartoApp() override;

  // Reads the settings, makes the document and the main window with an empty 64 x 64 map and
  // an empty set of 32 x 32 tiles, and carries out the command line (`arguments` without the
  // program's name): a file name is opened as a map, as "열기" would open it. False ends the
  // start.
  bool InitInstance(const QStringList& arguments);
  // Offers in one dialog the work gone processes left; runs once the window is shown. One map
  // can be recovered: it replaces the map shown (after its question, when modified), and the
  // rest wait for the next start. True when a map was recovered.
  bool OfferRecoveries();
  editorui::RecoveryWriter* Recovery() const;
  void ShowGrid(bool shown) override;
  void OnAppAbout() override;

  CMainFrame* MainFrame() const { return frame_.get(); }
  CCartoDoc* document() const { return doc_; }
  editorui::CTileInfoBar& infoBar() { return *infoBar_; }
  editorui::DrawingTools& drawingTools() { return tools_; }

 private:
  bool Recover(const editorui::RecoveryEntry& entry);

  // Made before the document, whose recovery copies it keeps, and gone after it.
  editorui::RecoveryStore store_{"carto"};
  appframe::DocumentManager manager_;
  editorui::DrawingTools tools_;  // outlives the panes of the frame
  std::unique_ptr<editorui::CTileInfoBar> infoBar_;
  CCartoDoc* doc_ = nullptr;
  std::unique_ptr<CMainFrame> frame_;
};

}  // namespace carto
