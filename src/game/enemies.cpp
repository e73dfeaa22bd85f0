// The creatures besides the centipede: the flea that drops through the
// field planting mushrooms, the scorpion that bounces about the player's
// area eating them, the gecko that poisons them, and the UFO that blasts
// them and pays into the wave bonus. Their hits are reached through the
// table of kinds (game_hit_object, kinds.cpp).
#include <SDL3/SDL.h>

#include <algorithm>
#include <cstdlib>

#include "game/game.h"
#include "sound/sound.h"

namespace {

// Scans the whole table and stops at the first active object of the kind; it keeps a second flea
// group or scorpion from starting while one is alive.
bool any_alive(int kind) {
  for (const GameObject& o : game_objects)
    if (o.active && o.kind == kind) return true;
  return false;
}

// The next scorpion is due 180 to 539 ticks of run_clock from now, since SDL_rand(360) gives
// 0..359.
void scorpion_gone() { game.scorpion_tick = game.run_clock + 180 + SDL_rand(360); }

// Points for a creature: added, and shown where it was (held to what the
// score can hold).
void pay(const GameObject* o, int64_t points) {
  // The score takes the full 64-bit amount; only the figure shown is held to INT32_MAX.
  game_add_score(points);
  game_show_points(o->x, o->y, (int32_t)std::min<int64_t>(points, INT32_MAX), false);
}

}  // namespace

void game_hit_flea(GameObject* o) {
  // state counts hits from 0 at spawn: the first hit only makes the flea fall 3 px per frame
  // faster, and the second kills it.
  o->state += 1;
  if (o->state == 1) {
    snd_play(138);
    o->dy += fx(3);
    return;
  }
  snd_play(137);
  snd_play(130);
  // flea_value is reset to 200 when a group starts, so with multiplier 1 the fleas of one group
  // pay 200, 400, 800 and so on.
  pay(o, (int64_t)game.flea_value * game.multiplier);
  game_spawn_splat(o->x, o->y, SPLAT_RED);
  // Doubles for each flea of a group; held well below the 32-bit limit.
  if (game.flea_value < (1 << 28)) game.flea_value *= 2;
  // No new flea group can start until 10 ticks (five frames) after this kill.
  game.flea_ready_tick = game.clock + 10;
  o->active = 0;
}

void game_hit_scorpion(GameObject* o) {
  snd_play(146);
  snd_play(130);
  const int d = std::abs(fx_px(game.shooter_x) - fx_px(o->x));
  // d is the horizontal distance in pixels between shooter and scorpion. For example, d 0 gives
  // 15, so 1500 points; d 60 gives 9, so 900; d 125 gives 2, below 3, so 300.
  const int p = (1500 - 10 * d) / 100;
  pay(o, (int64_t)(p < 3 ? 300 : 100 * p) * game.multiplier);
  game_spawn_splat(o->x, o->y, SPLAT_SCORPION);
  o->active = 0;
  // After a kill the next scorpion waits 360 to 719 ticks, longer than when it walks off a side.
  game.scorpion_tick = game.run_clock + 360 + SDL_rand(360);
}

void game_hit_gecko(GameObject* o) {
  snd_play(163);
  pay(o, (int64_t)1000 * game.multiplier);
  game_spawn_splat(o->x, o->y, SPLAT_GECKO);
  o->active = 0;
}

void game_hit_ufo(GameObject* o) {
  // w is one of 500, 1000 and so on up to 3000. It goes into the wave's bonus, not the score, and
  // is shown as bonus points.
  const int32_t w = 500 + 500 * SDL_rand(6);
  game_show_points(o->x, o->y, w, true);
  game_spawn_splat(o->x, o->y, SPLAT_EXPLODE);
  snd_play(162);
  snd_play(156);
  game.bonus += w;
  o->active = 0;
}


void game_flea_threshold() {
  const int32_t s = game.score;
  // Score 130000 gives 15. At 140000 and above the threshold is 16 plus one per 30000, so 200000
  // gives 18.
  game.flea_threshold = s < 20000 ? 5 : s < 120000 ? 9 : s < 140000 ? 15 : (s - 140000) / 30000 + 16;
}

void game_flea_check() {
  // Only rows 18..29 are counted. A flea group starts when they hold fewer mushrooms than the
  // threshold, its wait is over, colour_index is not 0 and no flea is alive.
  int mushrooms = 0;
  for (int c = 0; c < FIELD_COLS; c++)
    for (int r = 18; r < FIELD_ROWS; r++)
      if (game_field.cell[c][r]) mushrooms++;
  if (mushrooms < game.flea_threshold && game.flea_ready_tick < game.clock &&
      game.colour_index != 0 && !any_alive(OBJ_FLEA)) {
    game.flea_value = 200;
    game_spawn_fleas();
  }
}

void game_spawn_fleas() {
  int n = 1;
  // After wave 10, one call in 100 makes a group of 3 to 12 fleas.
  if (SDL_rand(100) == 1 && game.wave > 10) n = 3 + SDL_rand(10);
  for (int i = 0; i < n; i++) {
    GameObject* o = game_new_object(OBJ_FLEA);
    // A full table ends the group here, and the arrival sound is not played.
    if (!o) return;
    o->x = fx(CELL_PX * SDL_rand(FIELD_COLS));
    o->y = 0;
    o->state = 0;
    o->dy = SDL_rand(10) == 0 ? fx(8) : fx(5);
    if (game.wave > 5 && SDL_rand(15) == 1) {
      // One flea in 15 after wave 5 drifts sideways at 1.25 + k/16 px per frame, where k is 0..49,
      // so 1.25 to 4.3125 px, in either direction.
      o->dx = fx(1) + FX_ONE / 4 + SDL_rand(50) * (FX_ONE / 16);
      if (SDL_rand(2) == 0) o->dx = -o->dx;
    }
  }
  snd_play(140);
}

void game_move_flea(GameObject* o) {
  // A drifting flea gains 0.5 px of downward speed each frame, up to 16.
  if (o->dx != 0) o->dy = std::min(o->dy + FX_ONE / 2, fx(16));
  o->x += o->dx;
  o->y += o->dy;
  const int row = fx_px(o->y) / CELL_PX;
  // value holds the row last seen plus one, so each row is dealt with once.
  if (row != o->value - 1) {
    // A new row: now and then a mushroom is planted.
    o->value = row + 1;
    // On one new row in four, never the bottom one, a whole mushroom is planted if the cell is
    // empty; the sound plays either way.
    if (SDL_rand(4) == 0 && row < FIELD_ROWS - 1) {
      snd_play(160);
      const int column = fx_px(o->x) / CELL_PX;
      if (game_cell_on_field(column, row) && game_field.cell[column][row] == 0)
        game_field.cell[column][row] = (uint8_t)game_whole_mushroom();
      if (SDL_rand(10) == 0 && o->dx == 0) o->dy = fx(8);
    }
  }
  if (fx_px(o->y) > 464) {
    if (o->dx == 0) {
      o->active = 0;
      return;
    }
    // A drifting flea that falls past y 464 at 10 px or more bounces back up at 2 minus its speed,
    // so 16 becomes -14. If it falls slower, it leaves the field.
    if (o->dy > 0 && fx_px(o->dy) >= 10) {
      o->y = fx(464);
      o->dy = fx(2 - fx_px(o->dy));
      snd_play(158);
    } else if (o->dy > 0) {
      o->active = 0;
      return;
    }
  }
  if (o->y < 0) o->y = 0;
  if (game_bounce_off_sides(o)) snd_play(158);
}

void game_scorpion_schedule() {
  if (any_alive(OBJ_SCORPION)) return;
  // The warning plays once, in the 30 ticks before the scorpion is due.
  if (game.run_clock > game.scorpion_tick - 30 && !game.scorpion_warned) {
    game.scorpion_warned = 1;
    snd_play(147);
  }
  // With the table full the scorpion waits for a slot, its warning given.
  if (game.run_clock > game.scorpion_tick) {
    game_spawn_scorpion();
    // The flag is cleared only once a scorpion exists, so a full table makes this retry each frame
    // without warning again.
    if (any_alive(OBJ_SCORPION)) game.scorpion_warned = 0;
  }
}

void game_spawn_scorpion() {
  GameObject* o = game_new_object(OBJ_SCORPION);
  if (!o) return;
  // The row runs from shooter_speed to 27. For example, speed 20 gives rows 20..27, the same band
  // move_scorpion keeps it in.
  const int row = game.shooter_speed + SDL_rand(28 - game.shooter_speed);
  o->y = fx(CELL_PX * row);
  // On odd waves it comes from the left three times in four; on even waves, once in four.
  const bool from_left = game.wave % 2 == 1 ? SDL_rand(4) != 0 : SDL_rand(4) == 0;
  const int v = game.score < 5000 ? 3 : 4;
  o->x = from_left ? 0 : fx(408);
  o->dx = from_left ? fx(v) : -fx(v);
  o->dy = fx(v);
}

void game_move_scorpion(GameObject* o) {
  // Each frame a one in 30 chance (one in 18 from score 5000) may flip its vertical way and, one
  // time in four, set value to 1. That stops its sideways motion until the next roll.
  if (SDL_rand(game.score < 5000 ? 30 : 18) == 1) {
    if (SDL_rand(2) == 0) o->dy = -o->dy;
    o->value = SDL_rand(4) == 0 ? 1 : 0;
  }
  if (o->value != 1) o->x += o->dx;
  o->y += o->dy;
  // It leaves by either side, as it is 24 px wide, and the next one is scheduled then.
  if (fx_px(o->x) < 0 || fx_px(o->x) + 24 >= FIELD_W) {
    o->active = 0;
    scorpion_gone();
    return;
  }
  const int band_top = CELL_PX * game.shooter_speed;
  if (fx_px(o->y) < band_top) {
    o->y = fx(band_top);
    o->dy = -o->dy;
  }
  if (fx_px(o->y) + 24 > 480) {
    o->y = fx(456);
    o->dy = -o->dy;
  }
  // Any mushroom in the cell under its middle (12 px in) is eaten whole.
  const int c = std::clamp((fx_px(o->x) + 12) / CELL_PX, 0, FIELD_COLS - 1);
  const int r = std::clamp((fx_px(o->y) + 12) / CELL_PX, 0, FIELD_ROWS - 1);
  if (game_field.cell[c][r]) {
    game_field.cell[c][r] = 0;
    snd_play(SDL_rand(2) != 0 ? 142 : 141);
  }
}

void game_schedule_arrivals() {
  // Each arrival is 0 for none, or a tick of game.clock. Psyche (one in 10), tile and UFO (one in
  // 3 each) arrive at 120 to 1860 ticks; a gecko (one in 4) at 120 to 1260.
  game.psyche_tick = game.tile_tick = game.ufo_tick = game.gecko_tick = 0;
  if (SDL_rand(10) == 1) game.psyche_tick = 120 + 60 * SDL_rand(30);
  if (SDL_rand(3) == 1) game.tile_tick = 120 + 60 * SDL_rand(30);
  if (SDL_rand(3) == 1) game.ufo_tick = 120 + 60 * SDL_rand(30);
  if (SDL_rand(4) == 1) game.gecko_tick = 120 + 60 * SDL_rand(20);
  // Below colour 3 the drawn gecko time is dropped. The gecko and the UFO then always get a time:
  // 120 to 660 and 120 to 960.
  if (game.colour_index < 3) game.gecko_tick = 0;
  if (game.gecko_tick == 0) game.gecko_tick = 120 + 60 * SDL_rand(10);
  if (game.ufo_tick == 0) game.ufo_tick = 120 + 60 * SDL_rand(15);
}

void game_timed_arrivals() {
  struct Arrival {
    int32_t* tick;
    void (*spawn)();
  };
  const Arrival arrivals[] = {{&game.psyche_tick, game_spawn_psyche},
                              {&game.tile_tick, game_spawn_tile},
                              {&game.ufo_tick, game_spawn_ufos},
                              {&game.gecko_tick, game_spawn_gecko}};
  // Each tick is zeroed before its spawn, so each arrival fires once; the fixed order keeps the
  // random calls in the same sequence.
  for (const Arrival& a : arrivals)
    if (*a.tick != 0 && game.clock > *a.tick) {
      *a.tick = 0;
      a.spawn();
    }
}

void game_spawn_gecko() {
  GameObject* o = game_new_object(OBJ_GECKO);
  if (!o) return;
  o->x = fx(390);
  o->y = fx(CELL_PX * SDL_rand(17));
  // The gecko moves 3 px per frame up to score 20000; above that it moves 5 px, except one time in
  // four.
  o->dx = (game.score <= 20000 || SDL_rand(4) == 1) ? fx(3) : fx(5);
  snd_play(165);
}

void game_move_gecko(GameObject* o) {
  o->x -= o->dx;
  const int c = (fx_px(o->x) + 10) / CELL_PX, r = (fx_px(o->y) + 10) / CELL_PX;
  // A coloured mushroom under its middle becomes 1, a whole poisoned one; empty and already
  // poisoned cells are left alone.
  if (game_cell_on_field(c, r) && game_field.cell[c][r] > 4) {
    game_field.cell[c][r] = 1;
    snd_play(160);
  }
  if (fx_px(o->x) <= 0) {
    o->active = 0;
    // The next gecko comes 150 to 449 ticks after one leaves on the left.
    game.gecko_tick = game.clock + 150 + SDL_rand(300);
  }
}

void game_spawn_ufos() {
  // One call in 50 makes 2 to 9 UFOs. Each gets row 0..22 and a speed of 2 to 5 px from its chosen
  // side.
  const int n = SDL_rand(50) == 1 ? 2 + SDL_rand(8) : 1;
  for (int i = 0; i < n; i++) {
    GameObject* o = game_new_object(OBJ_UFO);
    if (!o) return;
    const int row = SDL_rand(23);
    const int s = SDL_rand(4);
    const int side = SDL_rand(2);
    o->dy = 0;
    o->x = side == 1 ? fx(412) : 0;
    o->dx = side == 1 ? -fx(s + 2) : fx(s + 2);
    o->y = fx(CELL_PX * row);
  }
  snd_play(161);
}

void game_move_ufo(GameObject* o) {
  o->x += o->dx;
  o->y += o->dy;
  // Never the last column: the UFO's middle is ten pixels in.
  const int c = (fx_px(o->x) + 10) / CELL_PX, r = (fx_px(o->y) + 10) / CELL_PX;
  // A mushroom under the UFO's middle is blown up with no points paid.
  if (c >= 0 && c <= FIELD_COLS - 2 && r >= 0 && r < FIELD_ROWS && game_field.cell[c][r]) {
    game_spawn_splat(fx(c * CELL_PX), fx(r * CELL_PX), SPLAT_EXPLODE);
    game_field.cell[c][r] = 0;
    snd_play(162);
  }
  if (SDL_rand(10) == 1) {
    const int r3 = SDL_rand(3);
    // One frame in 10 the UFO picks a new vertical speed: up 3 px, none, or down 3 px.
    o->dy = r3 == 0 ? -fx(3) : r3 == 1 ? 0 : fx(3);
  }
  if (fx_px(o->x) + 20 > FIELD_W || fx_px(o->x) < 0) {
    snd_play(148);
    o->active = 0;
    // After a UFO leaves by a side, the next is due 300 to 899 ticks later.
    game.ufo_tick = game.clock + 300 + SDL_rand(600);
    return;
  }
  // Vertical drift stops at the top or at y 460, the lowest its 20 px height allows.
  if (fx_px(o->y) < 0) {
    o->y = 0;
    o->dy = 0;
  } else if (fx_px(o->y) + 20 > 480) {
    o->y = fx(460);
    o->dy = 0;
  }
}

// The debug spawn keys put their kind at a random cell of the top rows;
// the kinds that choose their own place ignore it.
void game_key_spawn_fleas(int, int) { game_spawn_fleas(); }
void game_key_spawn_scorpion(int, int) { game_spawn_scorpion(); }
void game_key_spawn_gecko(int, int) { game_spawn_gecko(); }
void game_key_spawn_ufos(int, int) { game_spawn_ufos(); }
void game_key_spawn_coins(int column, int row) { game_spawn_coins(fx(column * CELL_PX), fx(row * CELL_PX)); }
void game_key_spawn_tile(int, int) { game_spawn_tile(); }
void game_key_spawn_psyche(int, int) { game_spawn_psyche(); }
void game_key_spawn_uprooted(int column, int row) { game_spawn_uprooted(column, row); }

void game_spawn_by_key(int key) {
  // A kind spawns only when the key differs from last frame's, so a held key spawns once and
  // releasing it (0) arms it again. The cell is column 0..26, row 0..5.
  if (key != 0 && key != game.last_spawn_key) {
    const int column = SDL_rand(FIELD_COLS);
    const int row = SDL_rand(6);
    if (const auto spawn = game_kind(game_kind_of_spawn_key(key)).spawn) spawn(column, row);
  }
  game.last_spawn_key = key;
}
