// Drawing on tiles: a pencil move on a 32 x 32 tile shown at 16x in the drawing pane, with a
// tile view of 1280 x 1024 showing the set, each redrawn where the tile changed; and a flood
// fill of a whole 256 x 256 tile.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <vector>

#include "appframe/user_prompts.h"
#include "editorui/drawing_tools.h"
#include "editorui/edit_history.h"
#include "editorui/tessel_view.h"
#include "editorui/tile_draw_pane.h"
#include "editorui/tile_set_model.h"
#include "pencil_stroke.h"
#include "tile_owner.h"
#include "tilecore/pixel_tools.h"

namespace {

void BM_PencilMoveAt16(benchmark::State& state) {
  bench::TileOwner doc{32, 256};
  bench::NoAnswers silent;
  editorui::DrawingTools tools;
  editorui::CTileDrawPane pane(tools);
  pane.resize(32 * 16 + 8, 32 * 16 + 8);
  pane.Bind(&doc);
  editorui::CTesselView view(editorui::TileViewRole::TileEditor, doc, silent);
  view.resize(1280 + view.verticalScrollBar()->sizeHint().width(), 1024);
  pane.show();
  view.show();
  QApplication::processEvents();
  QImage paneImage(pane.size(), QImage::Format_RGB32);
  QImage viewImage(1280, 1024, QImage::Format_RGB32);
  const QRect slot = view.SlotRectWithMargin(0);
  bench::PencilStroke pencil(pane);
  for (auto _ : state) {
    pencil.Move();
    pane.render(&paneImage);
    view.viewport()->render(&viewImage, slot.topLeft(), QRegion(slot));
  }
  state.counters["steps"] = doc.history().count();
}
BENCHMARK(BM_PencilMoveAt16)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();

void BM_FloodFill256(benchmark::State& state) {
  std::vector<std::uint8_t> pixels(256 * 256, 0);
  std::uint8_t colour = 1;
  for (auto _ : state) {
    tilecore::FloodFill(tilecore::PixelGrid(pixels, 256, 256), {128, 128}, colour);
    colour = colour == 1 ? 2 : 1;
    benchmark::DoNotOptimize(pixels.data());
  }
}
BENCHMARK(BM_FloodFill256)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();

}  // namespace
