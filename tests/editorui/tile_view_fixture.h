#pragma once
// What the tile view and info bar suites share: a document stand-in, views shown side by side
// in one window (as child windows share the main window), the bar following the document of the
// view used last (as the tile editor wires it), message boxes and drags answered by script, and
// reading back what a view drew.

#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>
#include <memory>
#include <vector>

#include "appframe/qt_user_prompts.h"
#include "editorui/edit_history.h"
#include "editorui/edit_step.h"
#include "editorui/tessel_view.h"
#include "editorui/tile_info_bar.h"
#include "editorui/tile_set_model.h"
#include "tile_set_fixture.h"
#include "uisupport/modal_scripts.h"
#include "uisupport/scripted_drag_runner.h"
#include "uisupport/scripted_modal_runner.h"

namespace editorui::test {

// The set itself, for fixtures that build it in place and then announce it with Reset().
inline tilecore::TileSet& SetOf(TileSetModel& model) {
  tilecore::TileSet* set = nullptr;
  model.Load([&set](tilecore::TileSet& loaded) {
    set = &loaded;
    return true;
  });
  return *set;
}

// The tile editor's document as a view sees it. A test that changes `set` itself announces it
// with model().Reset(), as the documents do.
struct FakeDocument : TileViewOwner {
  TileSetModel model_;
  EditHistory history_;
  tilecore::TileSet& set = SetOf(model_);
  QString title_ = QStringLiteral("Tessel1");
  std::vector<int> removed;
  CurrentTile selection_;  // last: destroyed before the model, as the documents' is

  TileSetModel& model() override { return model_; }
  EditHistory& history() override { return history_; }
  CurrentTile& selection() override { return selection_; }
  QString title() const override { return title_; }
  std::unique_ptr<EditStep> RemoveTileStep(int index) override {
    removed.push_back(index);
    return TileViewOwner::RemoveTileStep(index);
  }
  // The edits made: each is a step.
  int steps() const { return history_.count(); }
};

// The colour a palette entry of `set` is drawn in.
inline QRgb Colour(const tilecore::TileSet& set, int entry) {
  const tilecore::RgbQuad& c = set.bmi.colors[static_cast<std::size_t>(entry)];
  return qRgb(c.red, c.green, c.blue);
}

inline QRgb PixelAt(const QImage& image, int x, int y) { return image.pixel(x, y) | 0xFF000000u; }

class ViewWindow : public ::testing::Test {
 protected:
  static constexpr int kViewGap = 20;

  uitest::ScriptedModalRunner runner;
  uitest::ScriptedDragRunner drags;
  appframe::QtUserPrompts messages{QStringLiteral("Tessel"), runner};
  TileViewRole role = TileViewRole::TileEditor;
  std::unique_ptr<CTileInfoBar> bar;
  std::vector<std::unique_ptr<FakeDocument>> docs;
  QWidget window;
  std::vector<CTesselView*> views;  // owned by the window

  void SetUp() override { bar = std::make_unique<CTileInfoBar>(role); }

  // A document of `count` tiles (tile k filled with byte k + 1, attribute attrs[k] or 0).
  FakeDocument& AddDocument(int w, int h, int count, int attrWidth = 0,
                            std::vector<std::uint32_t> attrs = {}) {
    attrs.resize(static_cast<std::size_t>(count), 0);
    docs.push_back(std::make_unique<FakeDocument>());
    testsupport::MakeSet(
        docs.back()->set, w, h,
        {tilecore::SizeByte, tilecore::CountWord, tilecore::TileData, tilecore::AttrData}, attrs,
        attrWidth);
    docs.back()->model().Reset();
    return *docs.back();
  }

  // A view whose drawing area is width x height pixels, right of the views made before. Without
  // an owner it gets a document of its own, as the map editor's one view does.
  CTesselView& AddView(TileViewOwner* owner, int width, int height) {
    int x = 0;
    for (CTesselView* v : views) x = std::max(x, v->geometry().right() + 1 + kViewGap);
    if (!owner) {
      docs.push_back(std::make_unique<FakeDocument>());
      owner = docs.back().get();
    }
    auto* view = new CTesselView(role, *owner, messages, &window);
    view->SetDragRunner(&drags);
    QObject::connect(view, &CTesselView::used, bar.get(),
                     [bar = bar.get(), owner] { bar->Bind(*owner); });
    view->setGeometry(x, 0, width, height);
    view->show();  // also when the window is already shown
    views.push_back(view);
    return *view;
  }

  void Show() {
    window.resize(views.empty() ? 100 : views.back()->geometry().right() + 1, 400);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // The bar is a window of its own here; it must not cover the views.
    bar->move(window.frameGeometry().right() + 50, 0);
    bar->show();
    QCoreApplication::processEvents();  // scroll bars settle after range changes
  }

  static QImage Grab(CTesselView& view) {
    view.viewport()->repaint();
    return view.viewport()->grab().toImage();
  }

  static void Click(CTesselView& view, QPoint at) {
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, at);
  }
  static void Key(CTesselView& view, Qt::Key key) { QTest::keyClick(&view, key); }

  // Drag events with `data` sent to `view`'s drawing area as the platform sends them: the
  // enter, then the drop. Whether each was taken.
  struct DropTaken {
    bool enter = false;
    bool drop = false;
  };
  static DropTaken SendDrop(CTesselView& view, const QMimeData& data) {
    const QPoint at(5, 5);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    enter.setAccepted(false);
    QApplication::sendEvent(view.viewport(), &enter);
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    drop.setAccepted(false);
    QApplication::sendEvent(view.viewport(), &drop);
    return {enter.isAccepted(), drop.isAccepted()};
  }

  // The top-left corner of slot `index` in a grid of `columns` columns of w x h tiles.
  static QPoint Slot(int index, int columns, int w, int h) {
    return {index % columns * w, index / columns * h};
  }
};

}  // namespace editorui::test
