// Shared set-up of the gameplay tests: the game headless on the demo
// artwork and the simulated clock, and small builders of game situations.
#pragma once
#include <gtest/gtest.h>

#include <SDL3/SDL.h>

#include <cstring>
#include <string>

#include "files.h"
#include "game/frame.h"
#include "game/game.h"
#include "game_harness.h"
#include "platform/input.h"
#include "settings/options.h"
#include "sound/sound.h"

namespace gt {

// Up once per test process; scores go into a temporary folder.
inline bool up() {
  static int state = 0;
  static vt::TempDir scores;
  if (state == 0) {
    std::string error;
    state = vt::game_headless_up("", scores.path, &error) ? 1 : 2;
    if (state == 2) ADD_FAILURE() << error;
  }
  return state == 1;
}

inline void release_keys() {
  for (int sc = 0; sc < SDL_SCANCODE_COUNT; sc++) plat_input_seam_hold_key(sc, false);
}

// A game at the start of a wave, seeded, with default options (keyboard
// on), every sound stopped, no hooks.
inline void fresh_game(int wave = 1, uint64_t seed = 1) {
  game_hooks = GameHooks{};
  cfg_options = cfg_default_options();
  cfg_options.keyboard = true;
  release_keys();
  snd_stop_all();
  SDL_srand(seed);
  game_reset(wave, 3);
}

// An empty field and table, the clock at 100: a blank stage for a test to
// put things on.
inline void empty_stage(int wave = 1) {
  fresh_game(wave);
  std::memset(&game_field, 0, sizeof game_field);
  std::memset(game_objects, 0, sizeof game_objects);
  game.segments_left = 0;
  game.clock = 100;
  // No creature arrives on its own.
  game.psyche_tick = game.tile_tick = game.ufo_tick = game.gecko_tick = 0;
  game.scorpion_tick = game.run_clock + 1000000;
  game.flea_ready_tick = 1000000;
}

// A live segment at (px, py), a head moving dir, in no chain.
inline GameObject* segment(int px, int py, int dir, bool counted = true) {
  GameObject* o = game_new_object(OBJ_PEDE);
  o->head = 1;
  o->px = px;
  o->py = py;
  o->x = fx(px);
  o->y = fx(py);
  o->dir = (uint8_t)dir;
  o->next_dir = PEDE_DOWN;
  o->counted = counted;
  if (counted) game.segments_left++;
  return o;
}

// The shooter moved, or its trigger read, on what the devices say now: the
// frame's inputs gathered first, as a frame gathers them.
inline void move_shooter() {
  game_read_inputs(false);
  game_move_shooter();
}
inline void fire() {
  game_read_inputs(true);
  game_fire();
}

inline GameObject* object(int kind, int x, int y) {
  GameObject* o = game_new_object(kind);
  o->x = fx(x);
  o->y = fx(y);
  return o;
}

inline int count(int kind) {
  int n = 0;
  for (const GameObject& o : game_objects) n += o.active && o.kind == kind;
  return n;
}

inline int mushrooms() {
  int n = 0;
  for (auto& column : game_field.cell)
    for (uint8_t v : column) n += v != 0;
  return n;
}

}  // namespace gt
