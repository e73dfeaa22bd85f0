// The mushroom field: seeding, recolouring, hits, debris, a cell of the
// restore after a death or a wave, the N cheat's clearing, and the
// psychedelic mode's colour cycling.
//
// A cell's value is its "shroom" frame: 0 empty, 1..4 a poisoned mushroom,
// 4c + 5 .. 4c + 8 a mushroom of colour c; value & 3 is the damage stage
// (1 whole, 2, 3, then 0: the last stage, which the next hit destroys).
#include <SDL3/SDL.h>

#include <algorithm>
#include <cstring>

#include "game/game.h"
#include "platform/screen.h"
#include "settings/artwork.h"
#include "settings/scores.h"
#include "sound/sound.h"

bool game_cell_on_field(int column, int row) {
  return column >= 0 && column < FIELD_COLS && row >= 0 && row < FIELD_ROWS;
}

void game_seed_field() {
  std::memset(&game_field, 0, sizeof game_field);
  // The bottom row is never seeded; an occupied cell is drawn again.
  for (int planted = 0; planted < 30;) {
    int c = SDL_rand(FIELD_COLS);
    int r = SDL_rand(FIELD_ROWS - 1);
    if (game_field.cell[c][r]) continue;
    game_field.cell[c][r] = (uint8_t)game_whole_mushroom();
    planted++;
  }
}

void game_clear_start_area() {
  int c0 = fx_px(game.shooter_x) / CELL_PX, r0 = fx_px(game.shooter_y) / CELL_PX;
  for (int c = c0 - 1; c <= c0 + 1; c++)
    for (int r = r0 - 1; r <= r0 + 1; r++)
      if (game_cell_on_field(c, r)) game_field.cell[c][r] = 0;
}

void game_recolour_field() {
  uint8_t whole = (uint8_t)game_whole_mushroom();
  for (auto& column : game_field.cell)
    for (uint8_t& v : column)
      if (v) v = whole;
}

void game_spawn_debris(int32_t x, int32_t y) {
  for (int i = 0; i < 3; i++) {
    GameObject* o = game_new_object(OBJ_DEBRIS);
    if (!o) return;
    o->value = 0;
    o->x = x + fx(6);
    o->y = y + fx(6);
    o->dx = -FX_ONE + SDL_rand(9) * (FX_ONE / 4);
    o->dy = -(1 + SDL_rand(4)) * (FX_ONE / 4);
    o->frame = 1 + game_rand(art.scum.frames);
  }
}

void game_move_debris(GameObject* o) {
  o->x += o->dx;
  o->dy += FX_ONE / 2;
  o->y += o->dy;
  int x = fx_px(o->x), y = fx_px(o->y);
  if (x < 0 || y < 0 || x > 428 || y > 476) o->active = 0;
}

void game_move_ricochet(GameObject* o) {
  o->y += o->dy;
  if (fx_px(o->y) >= 468) o->active = 0;
}

void game_damage_cell(int column, int row, bool by_shot, int32_t shot_x, int32_t shot_y) {
  if (!game_cell_on_field(column, row)) return;
  uint8_t& cell = game_field.cell[column][row];
  int v = cell;
  if (v == 0) return;
  const int32_t cx = fx(column * CELL_PX), cy = fx(row * CELL_PX);
  game_spawn_debris(cx, cy);
  snd_play(129);

  if ((v & 3) == 0) {  // the last stage: destroyed
    if (by_shot && SDL_rand(15) == 0) game_spawn_coins(cx, cy);
    int32_t points = (v < 5 ? 5 : 1) * game.multiplier;
    game_show_points(cx, cy, points, false);
    cell = 0;
    game_add_score(points);
    return;
  }
  if (!by_shot) {  // the shield only eats
    cell = (uint8_t)(v + 1);
    return;
  }
  if ((v & 3) == 1) {  // whole: from wave 12 it may be uprooted
    if (game.wave > 11 && SDL_rand(std::max(10, 50 - game.wave)) == 1) {
      snd_play(149);
      game_spawn_uprooted(column, row);
      cell = 0;
      return;
    }
    cell = (uint8_t)(v + 1);
    return;
  }
  // Damaged: from wave 23, high on the field, the shot may glance off.
  if (game.wave > 22 && row <= 18 && SDL_rand(std::max(20, 70 - game.wave)) == 1) {
    snd_play(155);
    if (GameObject* r = game_new_object(OBJ_RICOCHET)) {
      r->x = shot_x;
      r->y = shot_y;
      r->dy = fx(8 + SDL_rand(6));
    }
    return;
  }
  cell = (uint8_t)(v + 1);
}

bool game_restore_cell(int column, int row) {
  uint8_t& cell = game_field.cell[column][row];
  const uint8_t whole = (uint8_t)game_whole_mushroom();
  if (cell == 0 || cell == whole) return false;
  cell = whole;
  const int32_t cx = fx(column * CELL_PX), cy = fx(row * CELL_PX);
  game_spawn_debris(cx, cy);
  snd_play(131);
  int32_t points = 5 * game.multiplier;
  game_add_score(points);
  game_show_points(cx, cy, points, false);
  return true;
}

void game_clear_around_shooter() {
  int c0 = fx_px(game.shooter_x) / CELL_PX, r0 = fx_px(game.shooter_y) / CELL_PX;
  for (int c = c0 - 4; c <= c0 + 4; c++)
    for (int r = r0 - 4; r <= r0 + 4; r++)
      if (game_cell_on_field(c, r) && game_field.cell[c][r]) {
        game_field.cell[c][r] = 0;
        game_spawn_debris(fx(c * CELL_PX), fx(r * CELL_PX));
      }
  snd_play(162);
}

void game_psyche_step() {
  if (game.psyche_end_tick == 0 || game.clock - game.psyche_step_tick <= 5) return;
  game.psyche_step_tick = game.clock;
  game.psyche_phase = (game.psyche_phase + 1) % 3;
  const bool calm = game_enh(ENH_NO_FLASHING);
  if (calm) game.psyche_phase = 2;
  if (game.clock > game.psyche_end_tick) {
    game.psyche_end_tick = 0;
    game.psyche_phase = 2;
    game.multiplier = 1;
    // A dead shooter's music comes back with the next shooter.
    if (music_on && !game.shooter_dead) snd_start_music();
  }
  if (!calm) game_psyche_palette();
}

void game_psyche_palette() {
  const int phase = game.psyche_phase;
  const bool tint_grey = game_enh(ENH_PSYCHE_GREY) && phase < 2;
  Palette p;
  for (int i = 0; i < 256; i++) {
    PaletteEntry e = game_palette[i];
    // Phase 0 shows (green, blue, red), phase 1 (blue, red, green), 2 plain.
    for (int k = 0; k <= phase; k++) e = {e.g, e.b, e.r};
    if (tint_grey) {
      int32_t hi = std::max({e.r, e.g, e.b}), lo = std::min({e.r, e.g, e.b});
      if (hi - lo <= 6144 && hi != 0) {
        if (phase == 1)
          e.g = e.g * 55 / 100;
        else
          e.r = e.r * 55 / 100;
      }
    }
    p[i] = e;
  }
  plat_set_palette(p, true);
}
