#pragma once
// The map editor as one object: settings, the one document, the main window with both panes,
// the command line. main() makes one, runs InitInstance and, after the event loop,
// ExitInstance.

#include <QStringList>
#include <memory>

#include "appframe/app_profile.h"
#include "appframe/command_target.h"
#include "appframe/document_manager.h"
#include "appframe/file_dialogs.h"
#include "appframe/print_support.h"
#include "appframe/qt_document_prompts.h"
#include "editorui/qt_user_interface.h"
#include "editorui/recovery_store.h"

namespace appframe {
class ModalRunner;
}

namespace editorui {
class CTileInfoBar;
class RecoveryWriter;
}  // namespace editorui

namespace carto {

class CCartoDoc;
class CMainFrame;

class CCartoApp : public appframe::CommandTarget {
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
  // Writes the recent-file list, the preview page count and the view settings.
  void ExitInstance();
  // "격자": the grid over both panes.
  void ShowGrid(bool shown);

  CMainFrame* MainFrame() const { return frame_.get(); }
  CCartoDoc* Document() const { return doc_; }
  appframe::AppProfile& Profile() { return profile_; }
  editorui::CTileInfoBar& InfoBar() { return *infoBar_; }
  editorui::QtUserInterface& UserInterface() { return ui_; }

  // About (57664): the About box, modal.
  void OnAppAbout();

 private:
  appframe::ModalRunner& runner_;
  appframe::AppProfile profile_;
  editorui::QtUserInterface ui_;
  appframe::FileDialogs files_;
  appframe::QtDocumentPrompts prompts_;
  // Made before the document, whose recovery copies it keeps, and gone after it.
  editorui::RecoveryStore store_{"carto"};
  appframe::DocumentManager manager_;
  appframe::PrintSupport printing_;
  std::unique_ptr<editorui::CTileInfoBar> infoBar_;
  CCartoDoc* doc_ = nullptr;
  std::unique_ptr<CMainFrame> frame_;
  bool Recover(const editorui::RecoveryEntry& entry);
};

}  // namespace carto
