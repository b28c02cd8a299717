// tilekit import of a 2048 x 2048 picture into 8 x 8 tiles (65,536 candidates, half of them
// repeats), timed as a whole process from start to exit, and in-process for comparison.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "bench_files.h"
#include "tilekit/tilekit.h"
#include "tilekit_process.h"

namespace {

// Picture side in pixels; with 8 x 8 tiles that is 256 x 256 = 65,536 tile cells.
constexpr int kSide = 2048;

// Writes the low `bytes` bytes of value, least significant first, as BMP fields need; for example
// 1078 with bytes 4 goes out as 36 04 00 00.
void Put(std::FILE* f, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) std::fputc(static_cast<int>((value >> (8 * i)) & 0xFF), f);
}

void WriteBmp(const std::string& path, const tilecore::Picture& picture) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  const auto w = static_cast<std::uint32_t>(picture.width);
  const auto h = static_cast<std::uint32_t>(picture.height);
  // Each BMP row is padded to a multiple of 4 bytes: width 2048 needs no padding, while width 2050
  // would give a stride of 2052.
  const std::uint32_t stride = (w + 3) & ~3u;
  std::fwrite("BM", 1, 2, f);
  // File size and pixel offset: the 14-byte file header, the 40-byte info header and 256 four-byte
  // palette entries come to 1078 bytes before the pixels.
  Put(f, 1078 + stride * h, 4);
  Put(f, 0, 4);
  Put(f, 1078, 4);
  for (const std::uint32_t v : {40u, w, h}) Put(f, v, 4);
  Put(f, 1, 2);
  Put(f, 8, 2);
  for (const std::uint32_t v : {0u, stride * h, 0u, 0u, 0u, 0u}) Put(f, v, 4);
  // Grey ramp palette: entry i has blue, green and red all equal to i.
  for (int i = 0; i < 256; ++i) Put(f, static_cast<std::uint32_t>(i * 0x010101), 4);
  const std::vector<std::uint8_t> padding(stride - w, 0);
  // Rows go bottom-up, as BMP with a positive height expects; the post-decrement test visits h-1
  // down to 0 without wrapping the unsigned counter.
  for (std::uint32_t row = h; row-- > 0;) {
    std::fwrite(picture.pixels.data() + std::size_t{row} * w, 1, w, f);
    std::fwrite(padding.data(), 1, padding.size(), f);
  }
  std::fclose(f);
}

void WritePcx(const std::string& path, const tilecore::Picture& picture) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  std::uint8_t header[128] = {10, 5, 1, 8};
  const auto put16 = [&](int at, int v) {
    header[at] = static_cast<std::uint8_t>(v);
    header[at + 1] = static_cast<std::uint8_t>(v >> 8);
  };
  // The 16-bit fields at 8 and 10 hold the last column and row, so width and height minus one; 66
  // holds bytes per row, and 65 the single plane.
  put16(8, picture.width - 1);
  put16(10, picture.height - 1);
  header[65] = 1;
  put16(66, picture.width);
  std::fwrite(header, 1, sizeof header, f);
  const std::vector<std::uint8_t>& p = picture.pixels;
  // Run-length coding: a run stops at 63, the most a count byte holds, at a change of value, or at
  // a row end, since (i + run) % width is 0 at the first pixel of the next row.
  for (std::size_t i = 0; i < p.size();) {
    std::size_t run = 1;
    while (i + run < p.size() && p[i + run] == p[i] && run < 63 && (i + run) % picture.width) ++run;
    // A count byte is 0xC0 plus the run; a single pixel whose top two bits are set must also go
    // out with a count of 1, or a reader would take it for a count.
    if (run > 1 || (p[i] & 0xC0) == 0xC0) std::fputc(static_cast<int>(0xC0 | run), f);
    std::fputc(p[i], f);
    i += run;
  }
  // The byte 12 introduces the 768-byte palette at the end of the file; each palette byte is its
  // own index mod 256.
  std::fputc(12, f);
  for (int i = 0; i < 768; ++i) std::fputc(i & 0xFF, f);
  std::fclose(f);
}

// Both statics are initialised on the first call, whichever format it asks for, since control
// passes both declarations; each file is written once per process. The third MakePicture argument
// comes to 256 * 256 / 2 = 32,768.
const std::string& Picture(bool pcx) {
  static const std::string bmp = [] {
    const std::string path = bench::ScratchPath("import.bmp");
    WriteBmp(path, bench::MakePicture(kSide, kSide, kSide / 8 * (kSide / 8) / 2));
    return path;
  }();
  static const std::string pcxPath = [] {
    const std::string path = bench::ScratchPath("import.pcx");
    WritePcx(path, bench::MakePicture(kSide, kSide, kSide / 8 * (kSide / 8) / 2));
    return path;
  }();
  return pcx ? pcxPath : bmp;
}

void BM_ImportProcess(benchmark::State& state) {
  const std::string& picture = Picture(state.range(0) != 0);
  const std::string out = bench::ScratchPath("process.til");
  double cpuSeconds = 0;
  // cpuSeconds sums every child run, and kAvgIterations divides it by the iteration count, so the
  // counter is CPU per import. Real time is used because the work happens in a child process, not
  // in this one.
  for (auto _ : state) {
    if (bench::RunTilekit({"import", picture, "--tile", "8x8", "-o", out}, cpuSeconds) != 0)
      state.SkipWithError("import failed");
  }
  state.counters["process_cpu_ms"] =
      benchmark::Counter(cpuSeconds * 1000, benchmark::Counter::kAvgIterations);
  state.SetLabel(state.range(0) ? "pcx" : "bmp");
}
BENCHMARK(BM_ImportProcess)->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_ImportInProcess(benchmark::State& state) {
  const std::string& picture = Picture(state.range(0) != 0);
  const std::string out = bench::ScratchPath("inprocess.til");
  for (auto _ : state) {
    // A fresh stream per iteration keeps captured output from piling up across runs.
    std::ostringstream text;
    if (tilekit::Run({"import", picture, "--tile", "8x8", "-o", out}, text, text) != 0)
      state.SkipWithError("import failed");
  }
  state.SetLabel(state.range(0) ? "pcx" : "bmp");
}
BENCHMARK(BM_ImportInProcess)->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
