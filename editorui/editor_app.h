#pragma once
// What both editors' application objects share: the settings, the user seam (message boxes and
// file dialogs) with the data core's side of it, and printing, all running their dialogs through
// one modal runner; the About and grid commands; and the start-up steps around the main window.

#include <QString>
#include <functional>

#include "appframe/app_profile.h"
#include "appframe/command_target.h"
#include "appframe/print_support.h"
#include "appframe/qt_user_prompts.h"
#include "appframe/ui_language.h"
#include "editorui/qt_user_interface.h"

class QWidget;

namespace appframe {
class ModalRunner;
}

namespace editorui {

class EditorApp : public appframe::CommandTarget {
 public:
  // Every dialog and message box runs through `runner`, which must outlive the application.
  EditorApp(const QString& title, tilecore::EditorKind kind, int recentFiles,
            appframe::ModalRunner& runner);
  ~EditorApp() override;

  appframe::AppProfile& profile() { return profile_; }
  QtUserInterface& userInterface() { return ui_; }
  appframe::PrintSupport& printing() { return printing_; }

  // Writes the recent-file list, the preview page count and the view settings.
  void ExitInstance();
  // "격자": the grid over every tile and map view, kept between runs.
  virtual void ShowGrid(bool shown) = 0;
  // About (57664): the About box, modal.
  virtual void OnAppAbout() = 0;
  // "언어": keeps `language` for the next start and says so.
  void ChooseLanguage(appframe::UiLanguage language);
  appframe::UiLanguage NextLanguage() const;

 protected:
  // Dialogs, message boxes and file dialogs open over `window` from now on; file dialogs
  // remember their folders in the settings.
  void AttachWindow(QWidget* window);
  // Shows `window` at three quarters of the screen. The window comes first: `afterShow` (the
  // offer of earlier work) runs once the event loop does.
  static void ShowMainWindow(QWidget& window, std::function<void()> afterShow);

  appframe::ModalRunner& runner_;
  appframe::AppProfile profile_;
  appframe::QtUserPrompts prompts_;  // the one seam to the user; ui_ words the core through it
  QtUserInterface ui_;
  appframe::PrintSupport printing_;
};

}  // namespace editorui
