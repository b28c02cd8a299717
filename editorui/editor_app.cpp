/*
 * Sets up the commands both editors share and the start-up steps around the main window. The
 * constructor builds the profile, prompts, core user interface and printing, then registers the
 * About, grid and two language commands. A language choice goes straight into the settings and
 * takes effect only at the next start.
 */
#include "editorui/editor_app.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QTimer>
#include <QWidget>
#include <utility>

#include "appframe/command_ids.h"
#include "appframe/modal_runner.h"
#include "editorui/view_commands.h"
#include "editorui/view_settings.h"

namespace editorui {

using appframe::UiLanguage;

// ui_ is given prompts_, and printing_ uses runner_ and profile_. Members are built in declaration
// order, so each of these must stay declared after what it uses.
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
  // Each language command shows a check on the language NextLanguage returns: the stored choice,
  // or the running language when none is stored.
  for (const auto& [id, language] :
       {std::pair{appframe::kViewLanguageKorean, UiLanguage::Korean},
        std::pair{appframe::kViewLanguageEnglish, UiLanguage::English}}) {
    OnCommand(id, [this, language = language] { ChooseLanguage(language); });
    OnUpdate(id, [this, language = language](appframe::CommandState& state) {
      state.checkable = true;
      state.checked = NextLanguage() == language;
    });
  }
}

// The language the next start takes unless its command line says otherwise.
UiLanguage EditorApp::NextLanguage() const {
  return appframe::LanguageSetting(*profile_.OpenSettings()).value_or(appframe::CurrentLanguage());
}

void EditorApp::ChooseLanguage(UiLanguage language) {
  appframe::SetLanguageSetting(*profile_.OpenSettings(), language);
  // Choosing the running language still stores it, but nothing is said because no restart is
  // needed.
  if (language == appframe::CurrentLanguage()) return;
  prompts_.Show(
      QCoreApplication::translate("editorui", "고른 언어는 프로그램을 다시 시작하면 적용됩니다."),
      appframe::MessageButtons::Ok, appframe::MessageIcon::Information);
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
    // Example: an available area of 1920×1040 gives a 1440×780 window.
    window.resize(area.width() * 3 / 4, area.height() * 3 / 4);
  }
  window.show();
  // The zero-delay single shot runs `afterShow` from the event loop, after the window is shown. Qt
  // skips the call if the window is destroyed first.
  QTimer::singleShot(0, &window, std::move(afterShow));
}

}  // namespace editorui
