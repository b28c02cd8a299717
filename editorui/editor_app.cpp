#include "editorui/editor_app.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include "appframe/command_ids.h"
#include "appframe/modal_runner.h"
#include "editorui/view_commands.h"
#include "editorui/view_settings.h"

namespace editorui {

EditorApp::EditorApp(const QString& title, tilecore::EditorKind kind, int recentFiles,
                     appframe::ModalRunner& runner)
    : runner_(runner),
      profile_(title, recentFiles),
      prompts_(title, runner),
      ui_(prompts_, kind, runner),
      printing_([this](QDialog& dialog) { return runner_.Run(dialog); }, &profile_) {
  OnCommand(appframe::kAppAbout, [this] { OnAppAbout(); });
  AddGridCommand(
      *this, [this] { return GridKept(profile_); }, [this](bool shown) { ShowGrid(shown); });
}

EditorApp::~EditorApp() = default;

void EditorApp::ExitInstance() { profile_.Save(); }

void EditorApp::AttachWindow(QWidget* window) {
  prompts_.SetParent(window);
  prompts_.SetFileDialogMemory(&profile_.FileDialogPlaces());
  ui_.SetParentWindow(window);
}

void EditorApp::ShowMainWindow(QWidget& window, std::function<void()> afterShow) {
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    window.resize(area.width() * 3 / 4, area.height() * 3 / 4);
  }
  window.show();
  QTimer::singleShot(0, &window, std::move(afterShow));
}

}  // namespace editorui
