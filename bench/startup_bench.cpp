// Start-up to the first paint of the real programs, each run a whole process started as a user
// starts it: the tile editor, and the map editor opening a 512 x 512 map. Each run of an editor
// is paired with a run of the yardstick, a bare QMainWindow (startup_bare), and one of the same
// window with a menu and a status message (the first text drawn loads a font, which the bare
// window never pays and every editor window does), in turns, so that a machine whose speed
// drifts moves both sides of a ratio alike. Every process carries the same preloaded library
// that ends it after its first paint, and has settings and a recovery folder of its own, empty,
// as on a first start. Offscreen unless the environment names a platform.
// Counters: vs_bare and vs_text are the editor's time over the yardstick's in the same turn
// (their median over the repetitions is the figure to quote); bare_ms and text_ms are the
// yardsticks' own times.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench_files.h"
#include "mapcore/map_document.h"

extern char** environ;

namespace {

// 512 x 512 cells of 256 tiles of 16 x 16, the tile set in the map file.
std::string Map512() {
  static const std::string path = [] {
    const std::string file = bench::ScratchPath("start512.map");
    tilecore::TileSet tiles;
    bench::MakeTiles(tiles, 16, 16, 256);
    mapcore::MapDocument map;
    map.format.header.clear();
    const std::uint8_t items[] = {mapcore::MapSizeWord, mapcore::MapCellsWord,
                                  mapcore::MapTileFile};
    map.format.itemCount = 3;
    std::copy(std::begin(items), std::end(items), map.format.items.begin());
    map.grid.SetSize(512, 512);
    map.grid.AllocateCells();
    std::uint16_t n = 0;
    for (std::uint16_t& cell : map.grid.cells()) cell = n++ % 256;
    return map.SaveMapTo(file, tiles) ? file : std::string();
  }();
  return path;
}

// Runs a program and gives its wall time in seconds, or a negative number when it failed.
double Run(std::vector<std::string> words) {
  // A run ends without its normal clean-up, which would leave its recovery lock for the next
  // run to clear as a killed editor's: every run finds no recovery folder, as on a first start.
  std::error_code ignored;
  std::filesystem::remove_all(bench::ScratchPath("state"), ignored);
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
  int status = 0;
  waitpid(pid, &status, 0);
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? took.count() : -1;
}

void StartUp(benchmark::State& state, const std::vector<std::string>& program) {
  const std::vector<std::vector<std::string>> contenders = {
      program, {STARTUP_BARE}, {STARTUP_BARE, "--text"}};
  // Who starts first in a turn changes from turn to turn: none always finds the caches as
  // the one before it left them.
  static std::size_t turn = 0;
  for (auto _ : state) {
    double seconds[3] = {};
    for (std::size_t k = 0; k < contenders.size(); ++k) {
      const std::size_t who = (turn + k) % contenders.size();
      seconds[who] = Run(contenders[who]);
    }
    ++turn;
    if (seconds[0] < 0 || seconds[1] < 0 || seconds[2] < 0) {
      state.SkipWithError("a program did not reach its first paint");
      break;
    }
    state.SetIterationTime(seconds[0]);
    state.counters["bare_ms"] = seconds[1] * 1e3;
    state.counters["text_ms"] = seconds[2] * 1e3;
    state.counters["vs_bare"] = seconds[0] / seconds[1];
    state.counters["vs_text"] = seconds[0] / seconds[2];
  }
}

void BM_Tessel(benchmark::State& state) { StartUp(state, {TESSEL_PROGRAM}); }
void BM_CartoMap512(benchmark::State& state) { StartUp(state, {CARTO_PROGRAM, Map512()}); }

// One turn a repetition: the median of the repetitions is the median turn.
BENCHMARK(BM_Tessel)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(21)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_CartoMap512)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(21)
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
  // Settings and recovery files of the runs go to a scratch folder, never to the user's own.
  setenv("XDG_CONFIG_HOME", bench::ScratchPath("config").c_str(), 1);
  setenv("XDG_STATE_HOME", bench::ScratchPath("state").c_str(), 1);
  // Every program started ends itself after its first paint.
  setenv("LD_PRELOAD", FIRST_PAINT_LIBRARY, 1);
  setenv("QT_QPA_PLATFORM",
         std::getenv("QT_QPA_PLATFORM") ? std::getenv("QT_QPA_PLATFORM") : "offscreen", 1);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
