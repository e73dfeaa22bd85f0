// A frame's inputs, gathered once before any part runs: the keys, the
// gamepad, the mouse and touch as the options allow (or the pilot in a
// demonstration), each passed through the recording's seam, which writes it
// down or, in a playback, puts the recorded value in its place. The parts
// read only game_input.
#include <SDL3/SDL.h>

#include "game/frame.h"
#include "game/game.h"
#include "game/recording.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "platform/touch.h"
#include "settings/options.h"

namespace {

bool held(int a, int b) { return plat_key_held(a) || plat_key_held(b); }

// The movement the devices ask for; a playback reads none.
void read_movement(GameInputs* in) {
  if (game_rec_playing()) return;
  in->pad = plat_pad_direction(&in->pad_x, &in->pad_y);
  if (cfg_options.keyboard) {
    in->key_x = (int8_t)((int)held(SDL_SCANCODE_RIGHT, SDL_SCANCODE_D) -
                         (int)held(SDL_SCANCODE_LEFT, SDL_SCANCODE_A));
    in->key_y = (int8_t)((int)held(SDL_SCANCODE_DOWN, SDL_SCANCODE_S) -
                         (int)held(SDL_SCANCODE_UP, SDL_SCANCODE_W));
  }
  if (cfg_options.mouse || plat_touch_active()) {
    float mouse_x, mouse_y, touch_x, touch_y;
    plat_mouse_motion(&mouse_x, &mouse_y);
    if (plat_touch_motion(&touch_x, &touch_y)) {
      in->motion_x = touch_x;
      in->motion_y = touch_y;
    } else if (cfg_options.mouse) {
      in->motion_x = mouse_x;
      in->motion_y = mouse_y;
    }
  }
}

// The debug spawn keys: the first of F1..F8 held.
uint8_t read_spawn_key() {
  int live = 0;
  for (int k = 0; k < 8 && !live; k++)
    if (plat_key_held(SDL_SCANCODE_F1 + k)) live = k + 1;
  return (uint8_t)live;
}

// The trigger: Space, Select, a pad's face button or the touch fire button
// (the pilot's trigger instead in a demonstration), and Ctrl or a mouse
// button for anyone watching one too.
bool read_trigger(bool pilot_fires) {
  if (game_rec_playing()) return pilot_fires;
  const bool live = game.attract_mode ? pilot_fires
                                      : plat_pad_face_held() || plat_touch_fire_held() ||
                                            plat_key_held(SDL_SCANCODE_SPACE) ||
                                            plat_key_held(SDL_SCANCODE_SELECT);
  return live || plat_key_held(SDL_SCANCODE_LCTRL) || plat_key_held(SDL_SCANCODE_RCTRL) ||
         plat_mouse_held();
}

}  // namespace

void game_read_inputs(bool play_frame) {
  GameInputs in{};
  if (game.shooter_dead) {
    // No shooter to move: what the mouse did meanwhile is forgotten.
    float dx, dy;
    plat_mouse_motion(&dx, &dy);
    game_input = in;
    return;
  }
  // The pilot plays in a playback of a demonstration too: its choices are
  // part of the game's state, though the recording's movement is the one
  // that counts.
  if (game.attract_mode)
    game_pilot_inputs(&in, play_frame);
  else
    read_movement(&in);
  game_rec_move(&in);
  if (play_frame) {
    if (cfg_options.debug) in.spawn_key = game_rec_spawn_key(read_spawn_key());
    if (game_cheat(CHEAT_M_ENDS_WAVE)) in.key_m = game_rec_key_m(plat_key_held(SDL_SCANCODE_M));
    if (game_cheat(CHEAT_N_CLEARS)) in.key_n = game_rec_key_n(plat_key_held(SDL_SCANCODE_N));
    in.fire = game_rec_fire(read_trigger(in.fire));
  }
  game_input = in;
}

bool game_demonstration_ends() {
  constexpr uint64_t ATTRACT_MS = 75000;
  char c;
  if (plat_take_char(&c)) {
    while (plat_take_char(&c)) {
    }
    return true;
  }
  return plat_take_click_any() || plat_key_held(SDL_SCANCODE_RETURN) ||
         plat_key_held(SDL_SCANCODE_SPACE) || plat_now_ms() - game.attract_start_ms > ATTRACT_MS;
}
