// The whole extraction of the stand-in download (tools/standin/demo_download.h:
// every fork, every pack) into an artwork folder, beside `unzip -p` of the
// same archive to /dev/null in the same run: reading and inflating every
// entry is the floor any extraction stands on, and the rest is converting
// and writing a few hundred files. The goal: the whole conversion in well
// under a second. The zip is written once to a temporary folder; every
// iteration makes a new artwork folder, as a first start does (the last one
// is removed outside the timing: rewriting files that exist costs ext4 a
// flush per file, which a real first start never pays).
#include <SDL3/SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "demo_download.h"
#include "extract/artwork.h"
#include "extract/run.h"
#include "files.h"

namespace {

struct Setup {
  vt::TempDir dir;
  std::string zip = dir.file(DEMO_ZIP_NAME);
  std::string art = dir.file("artwork");
  std::string unzip = "unzip -p '" + zip + "' >/dev/null 2>&1";
  Setup() {
    // Progress lines would go to the log; only the timings matter here.
    SDL_SetLogPriority(SDL_LOG_CATEGORY_APPLICATION, SDL_LOG_PRIORITY_WARN);
    vt::write_file(zip, demo_download_zip());
  }
};

Setup& setup() {
  static Setup s;
  return s;
}

void clear_artwork(Setup& s) { vt::remove_tree(s.art); }

bool extract(Setup& s, std::string* error) {
  char text[XTR_ERROR_TEXT_SIZE];
  bool ok = xtr_make_artwork(s.zip.c_str(), s.art.c_str(), nullptr, nullptr, text, sizeof text);
  if (!ok) *error = text;
  return ok;
}

bool unzip(Setup& s) { return std::system(s.unzip.c_str()) == 0; }

void BM_ExtractDemoDownload(benchmark::State& state) {
  Setup& s = setup();
  std::string error;
  for (auto _ : state) {
    state.PauseTiming();
    clear_artwork(s);
    state.ResumeTiming();
    if (!extract(s, &error)) {
      state.SkipWithError(error.c_str());
      break;
    }
  }
}

void BM_UnzipToDevNull(benchmark::State& state) {
  Setup& s = setup();
  for (auto _ : state)
    if (!unzip(s)) {
      state.SkipWithError("unzip -p failed");
      break;
    }
}

// Both in turn on each iteration; the counters give each one's time in
// milliseconds and the ratio extraction / unzip. (The iteration's own time
// includes removing the last folder; the counters do not.)
void BM_ExtractVersusUnzip(benchmark::State& state) {
  Setup& s = setup();
  using Clock = std::chrono::steady_clock;
  double extract_s = 0, unzip_s = 0;
  std::string error;
  for (auto _ : state) {
    clear_artwork(s);
    auto t0 = Clock::now();
    bool ok = extract(s, &error);
    auto t1 = Clock::now();
    ok = ok && unzip(s);
    auto t2 = Clock::now();
    if (!ok) {
      state.SkipWithError(error.empty() ? "unzip -p failed" : error.c_str());
      break;
    }
    extract_s += std::chrono::duration<double>(t1 - t0).count();
    unzip_s += std::chrono::duration<double>(t2 - t1).count();
  }
  double n = (double)state.iterations();
  if (n > 0 && unzip_s > 0) {
    state.counters["extract_ms"] = 1000 * extract_s / n;
    state.counters["unzip_ms"] = 1000 * unzip_s / n;
    state.counters["ratio"] = extract_s / unzip_s;
  }
}

}  // namespace

BENCHMARK(BM_ExtractDemoDownload)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UnzipToDevNull)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExtractVersusUnzip)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
