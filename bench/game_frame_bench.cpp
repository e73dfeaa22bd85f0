// One play frame (movement, rules, every mover, game_draw and the show of a
// headless present) on a busy mid-game state, beside copying the 307,200
// bytes of the indexed screen in the same run. The frame plus its drawing
// should take at most 1 % of the 33 ms it stands for: the counter
// "percent_of_33ms" should be 1 or less.
#include <SDL3/SDL.h>
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

#include "game/frame.h"
#include "game/game.h"
#include "game_harness.h"
#include "platform/screen.h"
#include "settings/options.h"

namespace {

struct Busy {
  bool ok = false;
  GameState state;
  std::vector<GameObject> objects = std::vector<GameObject>(OBJECT_SLOTS);
  ShroomField field;
  vt::ScriptedPlayer player;
};

// A game of wave 14 a few seconds in: a full centipede, fleas, a scorpion,
// a gecko, UFOs, coins, debris and a shooter that moves and fires.
Busy& busy() {
  static Busy b;
  static bool made = false;
  if (made) return b;
  made = true;
  std::string error;
  if (!vt::game_headless_up("", "", &error)) return b;
  SDL_srand(14);
  cfg_options.cheat[CHEAT_INVINCIBLE] = true;
  cfg_options.cheat[CHEAT_MACHINEGUN] = true;
  game_reset(14, 3);
  game_spawn_fleas();
  game_spawn_scorpion();
  game_spawn_gecko();
  game_spawn_ufos();
  for (int i = 0; i < 8; i++) game_spawn_coins(fx(20 + 50 * i), fx(30 + 10 * i));
  vt::script_start(&b.player, 3);
  for (int f = 0; f < 60; f++) {
    vt::script_step(&b.player);
    game_play_frame();
  }
  b.state = game;
  std::memcpy(b.objects.data(), game_objects, sizeof game_objects);
  b.field = game_field;
  b.ok = true;
  return b;
}

void BM_CopyScreen(benchmark::State& state) {
  static std::vector<uint8_t> src(SCREEN_PIXELS, 7), dst(SCREEN_PIXELS);
  for (auto _ : state) {
    std::memcpy(dst.data(), src.data(), SCREEN_PIXELS);
    benchmark::DoNotOptimize(dst.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * SCREEN_PIXELS);
}
BENCHMARK(BM_CopyScreen);

void BM_PlayFrameAndDraw(benchmark::State& state) {
  Busy& b = busy();
  if (!b.ok) {
    state.SkipWithError("no demo artwork");
    return;
  }
  int live = 0;
  Uint64 spent_ns = 0;
  for (auto _ : state) {
    state.PauseTiming();
    game = b.state;
    std::memcpy(game_objects, b.objects.data(), sizeof game_objects);
    game_field = b.field;
    vt::script_step(&b.player);
    state.ResumeTiming();
    const Uint64 t0 = SDL_GetTicksNS();
    game_play_frame();
    spent_ns += SDL_GetTicksNS() - t0;
    benchmark::DoNotOptimize(plat_screen);
  }
  for (const GameObject& o : game_objects) live += o.active;
  state.counters["objects"] = live;
  if (state.iterations() > 0)
    state.counters["percent_of_33ms"] = (double)spent_ns / (double)state.iterations() / 33e6 * 100;
}
BENCHMARK(BM_PlayFrameAndDraw)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
