// Start-up to the first paint, each run a whole process (startup_probe): the tile editor, the
// map editor opening a 512 x 512 map, and a bare QMainWindow as the yardstick, also with a
// menu and a status message (the first text drawn loads a font, which the bare window never
// pays and every editor window does). Each process has
// settings and a recovery folder of its own, empty, as on a first start. Offscreen unless the
// environment names a platform.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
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

// Runs the probe and gives its wall time in seconds, or a negative number when it failed.
double RunProbe(std::vector<std::string> words) {
  words.insert(words.begin(), STARTUP_PROBE);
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

void StartUp(benchmark::State& state, std::vector<std::string> words) {
  for (auto _ : state) {
    const double seconds = RunProbe(words);
    if (seconds < 0) {
      state.SkipWithError("the program did not reach its first paint");
      break;
    }
    state.SetIterationTime(seconds);
  }
}

void BM_BareMainWindow(benchmark::State& state) { StartUp(state, {"window"}); }
void BM_MainWindowWithText(benchmark::State& state) { StartUp(state, {"window-text"}); }
void BM_Tessel(benchmark::State& state) { StartUp(state, {"tessel"}); }
void BM_CartoMap512(benchmark::State& state) { StartUp(state, {"carto", Map512()}); }

BENCHMARK(BM_BareMainWindow)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10)
    ->Repetitions(5);
BENCHMARK(BM_MainWindowWithText)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10)
    ->Repetitions(5);
BENCHMARK(BM_Tessel)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10)
    ->Repetitions(5);
BENCHMARK(BM_CartoMap512)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10)
    ->Repetitions(5);

}  // namespace

int main(int argc, char** argv) {
  // Settings and recovery files of the runs go to a scratch folder, never to the user's own.
  setenv("XDG_CONFIG_HOME", bench::ScratchPath("config").c_str(), 1);
  setenv("XDG_STATE_HOME", bench::ScratchPath("state").c_str(), 1);
  setenv("QT_QPA_PLATFORM",
         std::getenv("QT_QPA_PLATFORM") ? std::getenv("QT_QPA_PLATFORM") : "offscreen", 1);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
