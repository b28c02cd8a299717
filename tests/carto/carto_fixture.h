#pragma once
// The whole map editor, started as main() starts it, on real widgets with a scripted user:
// every dialog, message box and file dialog takes the next planned script.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMenuBar>
#include <QMouseEvent>
#include <QSettings>
#include <QTest>
#include <cstdlib>
#include <memory>

#include "appframe/command_ids.h"
#include "bytes.h"
#include "carto/carto_app.h"
#include "carto/carto_doc.h"
#include "carto/carto_ids.h"
#include "carto/carto_view.h"
#include "carto/main_frame.h"
#include "editorui/format_dialog_ids.h"
#include "editorui/layout_list_dialog.h"
#include "editorui/tessel_view.h"
#include "editorui/tile_info_bar.h"
#include "map_model_access.h"
#include "temp_dir.h"
#include "tile_set_fixture.h"
#include "uisupport/modal_scripts.h"
#include "uisupport/scripted_modal_runner.h"

namespace carto::test {

using testsupport::Bytes;

inline QString Utf8(const char* text) { return QString::fromUtf8(text); }
inline QString Q(const std::string& text) { return QString::fromStdString(text); }

// The default tile layout: SizeByte, CountWord, TileData, AttrData, PaletteRgb.
inline const std::vector<std::uint8_t> kDefaultTileItems = {0, 4, 6, 7, 9};

class CartoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, Q(settingsDir.path()));
    // Recovery files of the program under test go here, never to the user's own state.
    setenv("XDG_STATE_HOME", stateDir.path().c_str(), 1);
  }

  void TearDown() override {
    if (app) document().SetModifiedFlag(false);  // the quit question is tested on its own
    app.reset();
    Settle();
    EXPECT_EQ(runner.pending(), 0) << "dialogs planned but not shown";
    EXPECT_EQ(runner.unplanned(), 0) << "dialogs shown but not planned";
    EXPECT_EQ(runner.leftOpen(), 0) << "a script left its dialog open";
  }

  bool Start(const QStringList& arguments = {}) {
    app = std::make_unique<CCartoApp>(runner);
    const bool started = app->InitInstance(arguments);
    if (started) {
      Settle();  // the offer of earlier work follows the window
      frame().resize(900, 700);
      frame().activateWindow();
      QApplication::setActiveWindow(&frame());
      EXPECT_TRUE(QTest::qWaitForWindowActive(&frame()));
      map().setFocus();
      Settle();
    }
    return started;
  }

  CMainFrame& frame() { return *app->MainFrame(); }
  CCartoDoc& document() { return *app->document(); }
  CCartoView& map() { return *frame().GetMapView(); }
  editorui::CTesselView& tiles() { return *frame().GetTileView(); }
  editorui::CTileInfoBar& infoBar() { return app->infoBar(); }
  mapcore::MapDocument& doc() { return MapModelAccess::Doc(document().map()); }
  QWidget* port() { return map().viewport(); }
  std::uint16_t Cell(int c, int r) { return doc().grid.At(c, r); }

  bool Run(int id) {
    const bool ran = frame().Execute(id);
    Settle();
    return ran;
  }
  static void Settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
  }

  // `count` tiles of w x h in the tile view; tile k is filled with the byte k + 1.
  void LoadTiles(int count, int w = 16, int h = 16) {
    std::vector<std::uint32_t> attrs(static_cast<std::size_t>(count), 0);
    document().model().Load([&](tilecore::TileSet& set) {
      testsupport::MakeSet(set, w, h, kDefaultTileItems, attrs);
      return true;
    });
    Settle();
  }
  void PickTile(int index) {
    tiles().SelectTile(index);
    ASSERT_EQ(infoBar().tileNumber(), index);
  }

  // Mouse input on the map's drawing area. Moves carry the buttons held.
  void Press(QPoint at, Qt::MouseButton button = Qt::LeftButton,
             Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::mousePress(port(), button, modifiers, at);
  }
  void Release(QPoint at, Qt::MouseButton button = Qt::LeftButton,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::mouseRelease(port(), button, modifiers, at);
  }
  void Move(QPoint at, Qt::MouseButtons buttons = Qt::LeftButton,
            Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(port()->mapToGlobal(at)), Qt::NoButton,
                     buttons, modifiers);
    QApplication::sendEvent(port(), &move);
  }
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(&map(), key, modifiers);
  }

  // The map property dialog (or the tile format dialog): size typed in unless 0, then OK.
  void PlanLayoutOk(int width = 0, int height = 0) {
    runner.Plan([width, height](QDialog& d) {
      auto& dialog = dynamic_cast<editorui::CLayoutListDlg&>(d);
      if (width) uitest::Retype(dialog.Control(editorui::kIdWidth), QString::number(width));
      if (height) uitest::Retype(dialog.Control(editorui::kIdHeight), QString::number(height));
      uitest::Click(dialog.Control(appframe::kIdOk));
    });
  }
  void PlanCancel() {
    runner.Plan([](QDialog& d) { d.reject(); });
  }
  void PlanAnswer(QMessageBox::StandardButton button) { runner.Plan(uitest::Answer(button, seen)); }
  void PlanPick(const std::string& path) { runner.Plan(uitest::PickFile(Q(path))); }

  std::vector<QString> SeenTexts() const {
    std::vector<QString> texts;
    for (const auto& m : *seen) texts.push_back(m.text);
    return texts;
  }

  testsupport::TempDir settingsDir;
  testsupport::TempDir stateDir;
  testsupport::TempDir dir;
  uitest::ScriptedModalRunner runner;
  uitest::SeenMessages seen = uitest::NewLog();
  std::unique_ptr<CCartoApp> app;
};

}  // namespace carto::test
