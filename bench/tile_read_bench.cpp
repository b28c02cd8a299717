// Reading a full tile file against a plain fread of the same bytes.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench_files.h"
#include "tilecore/user_interface.h"

namespace {

class SilentUser : public tilecore::UserInterface {
 public:
  void Notice(const std::string&) override {}
  bool AskOkCancel(const std::string&) override { return false; }
  bool AskYesNo(const std::string&) override { return false; }
  std::optional<tilecore::FileChoice> ChooseFile(const tilecore::FileDialogRequest&) override { return {}; }
  bool EditTileLayout(tilecore::TileLayoutFields&, bool) override { return false; }
  bool EditMapLayout(tilecore::MapLayoutFields&, bool) override { return false; }
};

std::string TileFile(int count) {
  const std::string path = bench::TempPath("set" + std::to_string(count) + ".til");
  tilecore::TileSet set;
  bench::FillTileSet(set, count);
  set.SaveTileFile(path);
  return path;
}

void BM_ReadTileFile(benchmark::State& state) {
  const std::string path = TileFile(static_cast<int>(state.range(0)));
  SilentUser user;
  tilecore::TileSet set;
  for (auto _ : state) {
    set.format = tilecore::TileFormat::Default();
    set.format.width = set.format.height = -1;
    std::FILE* f = std::fopen(path.c_str(), "rb");
    set.ReadTileFile(f, 0, user);
    std::fclose(f);
    benchmark::DoNotOptimize(set.tiles.GetCount());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ReadTileFile)->Arg(20480)->Arg(40960)->Unit(benchmark::kMillisecond);

void BM_FreadTileFile(benchmark::State& state) {
  const std::string path = TileFile(static_cast<int>(state.range(0)));
  std::vector<char> bytes(8 << 20);
  for (auto _ : state) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    benchmark::DoNotOptimize(std::fread(bytes.data(), 1, bytes.size(), f));
    std::fclose(f);
  }
}
BENCHMARK(BM_FreadTileFile)->Arg(20480)->Arg(40960)->Unit(benchmark::kMillisecond);

}  // namespace
