#pragma once
// The whole tile editor, started as main() starts it, on real widgets with a scripted user:
// every dialog, message box and file dialog takes the next planned script, and every tile drag
// between windows ends where the test planned it.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiArea>
#include <QMenuBar>
#include <QSettings>
#include <QTest>
#include <cstdlib>
#include <memory>

#include "appframe/child_frame.h"
#include "appframe/command_ids.h"
#include "appframe/document_manager.h"
#include "editorui/format_dialog_ids.h"
#include "editorui/layout_list_dialog.h"
#include "editorui/picture_grid_dialog.h"
#include "editorui/tessel_view.h"
#include "editorui/tile_info_bar.h"
#include "tessel/main_frame.h"
#include "tessel/tessel_app.h"
#include "tessel/tessel_doc.h"
#include "tessel/tessel_ids.h"
#include "tessel/tessel_strings.h"
#include "tile_files.h"
#include "uisupport/modal_scripts.h"
#include "uisupport/scripted_drag_runner.h"
#include "uisupport/scripted_modal_runner.h"

namespace tessel::test {

inline QString Utf8(const char* text) { return QString::fromUtf8(text); }
inline QString Q(const std::string& text) { return QString::fromStdString(text); }

class TesselTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, Q(settingsDir.path()));
    // Recovery files of the program under test go here, never to the user's own state.
    setenv("XDG_STATE_HOME", stateDir.path().c_str(), 1);
  }

  void TearDown() override {
    app.reset();
    Settle();
    EXPECT_EQ(runner.pending(), 0) << "dialogs planned but not shown";
    EXPECT_EQ(runner.unplanned(), 0) << "dialogs shown but not planned";
    EXPECT_EQ(runner.leftOpen(), 0) << "a script left its dialog open";
  }

  // Starts the program with `arguments` (no program name); false when the start ended.
  bool Start(const QStringList& arguments = {}) {
    app = std::make_unique<CTesselApp>(runner, &drags);
    const bool started = app->InitInstance(arguments);
    if (started) {
      Settle();  // the offer of earlier work follows the window
      frame().resize(900, 700);
      frame().activateWindow();
      QApplication::setActiveWindow(&frame());
      EXPECT_TRUE(QTest::qWaitForWindowActive(&frame()));
    }
    return started;
  }

  CMainFrame& frame() { return *app->MainFrame(); }
  appframe::DocumentManager& manager() { return app->manager(); }
  editorui::CTileInfoBar& infoBar() { return app->infoBar(); }

  CTesselDoc* ActiveDoc() { return static_cast<CTesselDoc*>(frame().ActiveDocument()); }
  editorui::CTesselView* ActiveView() {
    appframe::ChildFrame* child = frame().ActiveChild();
    return child ? static_cast<editorui::CTesselView*>(child->View()) : nullptr;
  }
  QStringList MenuTitles() {
    QStringList titles;
    for (QAction* menu : frame().menuBar()->actions()) titles << menu->text();
    return titles;
  }

  // Sends a command as its menu item does; true when something handled it.
  bool Run(int id) {
    const bool ran = frame().Execute(id);
    Settle();
    return ran;
  }
  // Pending deletions and repaints are carried out.
  static void Settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
  }

  // The next format dialog gets `script`.
  void PlanFormat(std::function<void(editorui::CLayoutListDlg&)> script) {
    runner.Plan([script](QDialog& d) { script(dynamic_cast<editorui::CLayoutListDlg&>(d)); });
  }
  // The next format dialog: tile size typed in (unless 0), then OK.
  void PlanFormatOk(int width = 0, int height = 0) {
    PlanFormat([width, height](editorui::CLayoutListDlg& d) {
      if (width) uitest::Retype(d.Control(editorui::kIdWidth), QString::number(width));
      if (height) uitest::Retype(d.Control(editorui::kIdHeight), QString::number(height));
      uitest::Click(d.Control(appframe::kIdOk));
    });
  }
  void PlanCancel() {
    runner.Plan([](QDialog& d) { d.reject(); });
  }
  void PlanAnswer(QMessageBox::StandardButton button) { runner.Plan(uitest::Answer(button, seen)); }
  void PlanPick(const std::string& path) { runner.Plan(uitest::PickFile(Q(path))); }
  // After a picture was chosen for import: its margin and spacing typed in (unless negative),
  // then OK.
  void PlanPictureGrid(int margin = -1, int spacing = -1) {
    runner.Plan([margin, spacing](QDialog& d) {
      auto& dialog = dynamic_cast<appframe::TemplateDialog&>(d);
      if (margin >= 0)
        uitest::Retype(dialog.Control(editorui::kIdPictureMargin), QString::number(margin));
      if (spacing >= 0)
        uitest::Retype(dialog.Control(editorui::kIdPictureSpacing), QString::number(spacing));
      uitest::Click(dialog.Control(appframe::kIdOk));
    });
  }
  // A picture chosen for import, with the margin and spacing it shows.
  void PlanPicture(const std::string& path) {
    PlanPick(path);
    PlanPictureGrid();
  }

  // A new document of w x h tiles through "새 파일(&N)".
  CTesselDoc* NewDocument(int width = 16, int height = 16) {
    PlanFormatOk(width == 16 ? 0 : width, height == 16 ? 0 : height);
    Run(appframe::kFileNew);
    return ActiveDoc();
  }
  CTesselDoc* Open(const std::string& path) {
    return static_cast<CTesselDoc*>(manager().OpenDocumentFile(Q(path)));
  }

  std::vector<QString> SeenTexts() const {
    std::vector<QString> texts;
    for (const auto& m : *seen) texts.push_back(m.text);
    return texts;
  }

  testsupport::TempDir settingsDir;
  testsupport::TempDir stateDir;
  testsupport::TempDir dir;
  uitest::ScriptedModalRunner runner;
  uitest::ScriptedDragRunner drags;
  uitest::SeenMessages seen = uitest::NewLog();
  std::unique_ptr<CTesselApp> app;
};

}  // namespace tessel::test
