// What rewards the player: coins and their seven prizes, multiplier tiles,
// the psychedelic mushroom, the uprooted mushroom; and the two visual
// helpers of the game, splats and the icons that fly to the score panel.
#include <SDL3/SDL.h>

#include <algorithm>

#include "game/game.h"
#include "settings/artwork.h"
#include "sound/sound.h"

namespace {

// Up and away: 5..14.5 pixels up, and 0.625 pixels plus up to span / 16
// more to either side.
void knock_up(GameObject* o, int span) {
  o->dy = -(fx(5) + SDL_rand(20) * (FX_ONE / 2));
  const int s = SDL_rand(2);
  const int32_t m = FX_ONE * 5 / 8 + SDL_rand(span) * (FX_ONE / 16);
  o->dx = s != 0 ? m : -m;
}

// The cell for a tile or a psychedelic mushroom: the first empty one of up
// to 200 draws in rows 0..19, else the last draw.
void place_in_upper_field(GameObject* o) {
  int c = 0, r = 0;
  for (int tries = 0; tries < 200; tries++) {
    c = SDL_rand(FIELD_COLS);
    r = SDL_rand(20);
    if (game_field.cell[c][r] == 0) break;
  }
  o->x = fx(c * CELL_PX);
  o->y = fx(r * CELL_PX);
}

const SpriteSheet* splat_sheet(int kind) {
  switch (kind) {
    case SPLAT_EXPLODE: return &art.explode_shooter;
    case SPLAT_SCORPION: return &art.scorpsplat;
    case SPLAT_GECKO: return &art.geckosplat;
    case SPLAT_RED: return &art.splat_red;
    default: return &art.splat;
  }
}

void coin_gone(GameObject* o) {
  snd_play(148);
  o->active = 0;
}

// The weapon index of a prize, or -1.
int prize_weapon(int prize) {
  static const int WEAPON_OF_PRIZE[7] = {WEAPON_CURVE, WEAPON_FREEMOVE, -1, WEAPON_MACHINEGUN,
                                         WEAPON_SHIELD, -1, WEAPON_LOCK};
  return WEAPON_OF_PRIZE[prize];
}

}  // namespace

const SpriteSheet* game_splat_sheet(int kind) { return splat_sheet(kind); }

void game_spawn_coins(int32_t x, int32_t y) {
  const int b = SDL_rand(7);
  const bool spray = SDL_rand(20) == 1;
  const int n = spray ? 3 + SDL_rand(13) : 1;
  const bool bouncing = spray || b == 1;
  for (int i = 0; i < n; i++) {
    GameObject* o = game_new_object(OBJ_COIN);
    if (!o) return;
    o->x = x;
    o->y = y;
    o->age = game_rand(art.coin.frames);
    if (bouncing) {
      o->dx = SDL_rand(70) * (FX_ONE / 16);
      if (SDL_rand(2) == 0) o->dx = -o->dx;
      o->dy = -(fx(5) + SDL_rand(20) * (FX_ONE / 2));
    } else {
      o->dx = 0;
      o->dy = fx(4);
      o->state = 1;  // falls straight, until a shot knocks it up
    }
  }
  snd_play(134);
}

// A coin falls straight (state 1) or bounces; decided when it is made, as a
// bouncing coin with no sideways speed stands still at the top of its arc.
void game_move_coin(GameObject* o) {
  const bool straight = o->state == 1;
  if (!straight) o->dy += FX_ONE;
  o->y += o->dy;
  o->x += o->dx;
  if (fx_px(o->y) + 16 >= 480) {
    o->y = fx(464);
    const int whole = fx_px(o->dy);
    if (straight || (whole >= 0 && whole <= 3)) return coin_gone(o);
    o->dy = fx(1 - whole);
    snd_play(157);
  }
  if (o->y < 0) {
    o->y = 0;
    o->dy = std::abs(o->dy);
    o->dx = FX_ONE;
  }
  if (fx_px(o->x) < 0 || fx_px(o->x) > 416) coin_gone(o);
}

void game_hit_coin(GameObject* o) {
  snd_play(157);
  o->state = 0;
  knock_up(o, 40);
}

void game_collect_coin(GameObject* coin) {
  coin->active = 0;
  const int prize = SDL_rand(7);
  if (prize != 2) snd_play(136);
  const bool flies = game_enh(ENH_WEAPON_FLIES);
  const int w = prize_weapon(prize);
  if (w >= 0) {
    const bool was_held = game.weapon_frames[w] > 0;
    if (flies) game_launch_icon(ICON_WEAPON, w, coin->x, coin->y, !was_held);
    game.weapon_frames[w] = WEAPON_FRAMES;
  } else if (prize == 2) {
    if (game.lives <= 7) {
      game.lives += 1;
      snd_play(135);
      if (flies) game_launch_icon(ICON_LIFE, 0, coin->x, coin->y, true);
    } else {
      snd_play(148);
    }
  } else {  // prize 5: the player's area is blasted clear
    for (int c = 0; c < FIELD_COLS; c++)
      for (int r = 19; r < FIELD_ROWS; r++)
        if (game_field.cell[c][r]) {
          game_spawn_splat(fx(c * CELL_PX), fx(r * CELL_PX), SPLAT_EXPLODE);
          game_field.cell[c][r] = 0;
          snd_play(162);
        }
  }
}

void game_spawn_tile() {
  GameObject* o = game_new_object(OBJ_TILE);
  if (!o) return;
  place_in_upper_field(o);
  o->value = 2 + SDL_rand(4);
  snd_play(154);
}

void game_spawn_psyche() {
  GameObject* o = game_new_object(OBJ_PSYCHE);
  if (!o) return;
  place_in_upper_field(o);
  o->frame = 5;
  snd_play(153);
}

void game_move_still(GameObject* o) {
  o->timer += 1;
  if (o->timer >= 300) {
    snd_play(148);
    o->active = 0;
  }
}

void game_hit_tile(GameObject* o) {
  snd_play(151);
  game.multiplier = o->value;
  o->active = 0;
  if (game_enh(ENH_WEAPON_FLIES)) game_launch_icon(ICON_MULTIPLIER, o->value, o->x, o->y, true);
}

void game_hit_psyche(GameObject* o) {
  snd_play(166);
  game.multiplier = 10;
  game.psyche_step_tick = game.clock;
  game.psyche_phase = 0;
  game.psyche_end_tick = game.clock + 900;
  snd_stop_music();
  o->active = 0;
}

void game_spawn_uprooted(int column, int row) {
  GameObject* o = game_new_object(OBJ_UPROOTED);
  if (!o) return;
  o->x = fx(column * CELL_PX);
  o->y = fx(row * CELL_PX);
  o->state = 0;
  const int s = SDL_rand(2);
  const int32_t m = FX_ONE * 5 / 8 + SDL_rand(30) * (FX_ONE / 16);
  o->dx = s != 0 ? m : -m;
  o->dy = -(fx(5) + SDL_rand(20) * (FX_ONE / 2));
  o->frame = game_whole_mushroom();
}

void game_move_uprooted(GameObject* o) {
  o->dy += FX_ONE;
  o->y += o->dy;
  o->x += o->dx;
  if (fx_px(o->y) > 464) {
    o->active = 0;
    return;
  }
  if (o->y < 0) o->y = 0;
  game_bounce_off_sides(o);
}

void game_hit_uprooted(GameObject* o) {
  o->state += 1;
  if (o->state < 3) {
    snd_play(131);
    snd_play(164);
    o->dy = -fx(5);
    const int s = SDL_rand(2);
    const int32_t m = FX_ONE * 5 / 8 + SDL_rand(30) * (FX_ONE / 16);
    o->dx = s != 0 ? m : -m;
    return;
  }
  snd_play(152);
  const int32_t points = 3000 * game.multiplier;
  game_add_score(points);
  game_show_points(o->x, o->y, points, false);
  o->active = 0;
}

void game_spawn_splat(int32_t x, int32_t y, int kind) {
  GameObject* o = game_new_object(OBJ_SPLAT);
  if (!o) return;
  o->x = x;
  o->y = y;
  o->value = kind;
  o->frame = 1;
}

void game_move_splat(GameObject* o) {
  o->frame += 1;
  if (o->frame > splat_sheet(o->value)->frames) o->active = 0;
}

void game_move_icon(GameObject* o) {
  o->timer += 1;
  if (o->timer > 20) {
    if (o->state == ICON_RESPAWN) {
      game.shooter_x = o->x;
      game.shooter_y = o->y;
      game.shooter_dead = 0;
      game.respawn_pending = 0;
    } else {
      snd_play(129);
    }
    o->active = 0;
    return;
  }
  int tx, ty;
  switch (o->state) {
    case ICON_LIFE: tx = 617 - 20 * std::clamp(game.lives, 1, 8), ty = 340; break;
    case ICON_MULTIPLIER: tx = 492, ty = 382; break;
    case ICON_RESPAWN: tx = 208, ty = 448; break;
    default: tx = 507 + 15 * o->value, ty = 382; break;
  }
  // An arc that rises up to 28 pixels above the straight line.
  const double s = o->timer / 20.0;
  const double sx = o->dx / (double)FX_ONE, sy = o->dy / (double)FX_ONE;
  o->x = (int32_t)((sx + (tx - sx) * s) * FX_ONE);
  o->y = (int32_t)((sy + (ty - sy) * s - 4 * 28 * s * (1 - s)) * FX_ONE);
}
