// A screenshot of a busy play frame (wave 14 mid-game on the demo
// artwork): the program's own PNG writer beside zlib's deflate of the same
// 307,680 bytes of rows at its fastest level (1) and its usual one (6), in
// the same run. The writer should take at most twice as long as zlib at
// level 1 (about 2 ms against 1.2 here: a screenshot is one frame's work),
// and its file ("bytes") should be no larger than zlib's at level 1.
#include <SDL3/SDL.h>
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <cstring>
#include <string>
#include <vector>

#include "game/frame.h"
#include "game/game.h"
#include "game_harness.h"
#include "platform/png.h"
#include "platform/screen.h"
#include "settings/options.h"

namespace {

struct Frame {
  bool ok = false;
  std::vector<uint8_t> rows;  // each row after its filter byte, as the PNG holds them
  uint8_t palette[768];
};

Frame& frame() {
  static Frame f;
  static bool made = false;
  if (made) return f;
  made = true;
  std::string error;
  if (!vt::game_headless_up("", "", &error)) return f;
  SDL_srand(14);
  cfg_options.cheat[CHEAT_INVINCIBLE] = true;
  game_reset(14, 3);
  game_spawn_fleas();
  game_spawn_scorpion();
  game_spawn_ufos();
  for (int i = 0; i < 60; i++) game_play_frame();
  for (int y = 0; y < SCREEN_H; y++) {
    f.rows.push_back(0);
    f.rows.insert(f.rows.end(), plat_screen + y * SCREEN_W, plat_screen + (y + 1) * SCREEN_W);
  }
  for (int i = 0; i < 256; i++) {
    f.palette[i * 3] = (uint8_t)(plat_shown_palette[i].r >> 8);
    f.palette[i * 3 + 1] = (uint8_t)(plat_shown_palette[i].g >> 8);
    f.palette[i * 3 + 2] = (uint8_t)(plat_shown_palette[i].b >> 8);
  }
  f.ok = true;
  return f;
}

void BM_ScreenshotOurPng(benchmark::State& state) {
  Frame& f = frame();
  if (!f.ok) {
    state.SkipWithError("no demo artwork");
    return;
  }
  size_t size = 0;
  for (auto _ : state) {
    uint8_t* png = plat_png_encode({SCREEN_W, SCREEN_H, 1, plat_screen, f.palette}, &size);
    benchmark::DoNotOptimize(png);
    SDL_free(png);
  }
  state.counters["bytes"] = (double)size;
  state.SetBytesProcessed(state.iterations() * (int64_t)f.rows.size());
}
BENCHMARK(BM_ScreenshotOurPng)->Unit(benchmark::kMillisecond);

void zlib_level(benchmark::State& state, int level) {
  Frame& f = frame();
  if (!f.ok) {
    state.SkipWithError("no demo artwork");
    return;
  }
  std::vector<uint8_t> out(compressBound((uLong)f.rows.size()));
  uLongf size = 0;
  for (auto _ : state) {
    size = (uLongf)out.size();
    compress2(out.data(), &size, f.rows.data(), (uLong)f.rows.size(), level);
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["bytes"] = (double)size;
  state.SetBytesProcessed(state.iterations() * (int64_t)f.rows.size());
}
BENCHMARK_CAPTURE(zlib_level, fastest, 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(zlib_level, usual, 6)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
