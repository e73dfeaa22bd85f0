// The game record, the object table and the small helpers every part of
// the game shares.
#include <SDL3/SDL.h>

#include <cstring>

#include "game/game.h"
#include "game/recording.h"
#include "settings/options.h"

// Builds a zeroed record with only the fields whose starting value is not zero set; the global
// game below starts from it.
GameState game_fresh_state() {
  GameState g{};
  g.attract_firing = 1;
  g.pilot_duration = 1.0f;
  g.shooter_frame = 1;
  g.black_index = -1;
  return g;
}
GameState game = game_fresh_state();
GameInputs game_input;
GameObject game_objects[OBJECT_SLOTS];
ShroomField game_field;
GameHooks game_hooks;

// Takes the first inactive slot and clears it whole, so nothing from its last object survives;
// returns nullptr once all OBJECT_SLOTS are active, which every caller must check.
GameObject* game_new_object(int kind) {
  for (GameObject& o : game_objects) {
    if (o.active) continue;
    std::memset(&o, 0, sizeof o);
    o.kind = kind;
    o.active = 1;
    o.frame = 1;
    o.behind = -1;
    o.ahead = -1;
    return &o;
  }
  return nullptr;
}

void game_remove_kind(int kind) {
  for (GameObject& o : game_objects)
    if (o.active && o.kind == kind) o.active = 0;
}

// Counts only active, pending icons of icon_kind; a negative value counts them whatever their
// value.
int game_count_icons(int icon_kind, int value) {
  int n = 0;
  for (const GameObject& o : game_objects)
    if (o.active && o.kind == OBJ_ICON && o.state == icon_kind && o.pending &&
        (value < 0 || o.value == value))
      n++;
  return n;
}

int game_slot(const GameObject* o) { return (int)(o - game_objects); }

// Edges that only touch do not overlap: a box at x 0, width 16 and one at x 16 give 16 < 16,
// false.
bool game_boxes_overlap(int ax, int ay, int aw, int ah, int bx, int by, int bw, int bh) {
  return ax < bx + bw && bx < ax + aw && ay < by + bh && by < ay + ah;
}

// An object past either side is put back at 0 or 416 pixels and its dx reversed; true only when
// that happened.
bool game_bounce_off_sides(GameObject* o) {
  constexpr int RIGHT = FIELD_W - CELL_PX;  // 416
  if (fx_px(o->x) >= 0 && fx_px(o->x) <= RIGHT) return false;
  o->x = fx_px(o->x) < 0 ? 0 : fx(RIGHT);
  o->dx = -o->dx;
  return true;
}

int game_whole_mushroom() { return game.colour_index * 4 + 5; }

// For n of zero or less it gives 0 without calling SDL_rand; otherwise a value from 0 to n - 1.
int32_t game_rand(int32_t n) { return n > 0 ? SDL_rand(n) : 0; }

bool game_cheat(int index) { return cfg_options.cheat[index]; }
bool game_enh(int index) { return cfg_options.enh[index]; }
