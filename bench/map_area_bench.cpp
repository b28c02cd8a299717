// Area paste and fill of n x n cells on a 2048 x 2048 map: the time per cell must stay flat.
#include <benchmark/benchmark.h>

#include "mapcore/map_grid.h"

namespace {

mapcore::MapGrid& Map() {
  static mapcore::MapGrid grid = [] {
    mapcore::MapGrid g;
    g.SetSize(2048, 2048);
    g.AllocateCells();
    for (std::size_t i = 0; i < g.cells().size(); ++i) g.cells()[i] = static_cast<std::uint16_t>(i);
    return g;
  }();
  return grid;
}

void BM_PasteAreaOverlapping(benchmark::State& state) {
  const std::int64_t n = state.range(0);
  mapcore::MapGrid& grid = Map();
  // One cell right and down of the source: the walk must run backwards in both directions.
  for (auto _ : state) grid.PasteArea({100, 100, 100 + n - 1, 100 + n - 1}, 101, 101);
  state.SetItemsProcessed(state.iterations() * n * n);
  state.SetComplexityN(n * n);
}
BENCHMARK(BM_PasteAreaOverlapping)->RangeMultiplier(2)->Range(128, 1024)->Complexity(benchmark::oN);

void BM_PasteAreaDisjoint(benchmark::State& state) {
  const std::int64_t n = state.range(0);
  mapcore::MapGrid& grid = Map();
  for (auto _ : state) grid.PasteArea({0, 0, n - 1, n - 1}, 1024, 1024);
  state.SetItemsProcessed(state.iterations() * n * n);
  state.SetComplexityN(n * n);
}
BENCHMARK(BM_PasteAreaDisjoint)->RangeMultiplier(2)->Range(128, 1024)->Complexity(benchmark::oN);

void BM_FillArea(benchmark::State& state) {
  const std::int64_t n = state.range(0);
  mapcore::MapGrid& grid = Map();
  std::uint16_t value = 0;
  for (auto _ : state) grid.FillArea({10, 10, 10 + n - 1, 10 + n - 1}, ++value);
  state.SetItemsProcessed(state.iterations() * n * n);
  state.SetComplexityN(n * n);
}
BENCHMARK(BM_FillArea)->RangeMultiplier(2)->Range(128, 1024)->Complexity(benchmark::oN);

}  // namespace
