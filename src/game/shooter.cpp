// The shooter: moving it by the frame's inputs (keys, pad, or the motion of
// mouse, touch or pilot); firing; the shots' flight; the weapon timers, the
// shield, the shooter's collisions, its death and the way back into play.
#include <SDL3/SDL.h>

#include <algorithm>
#include <cstdlib>

#include "game/game.h"
#include "platform/screen.h"
#include "settings/artwork.h"
#include "settings/scores.h"
#include "sound/sound.h"

namespace {

// The player's area in pixels: the shooter's corner stays within x 0..416 and y 368..464.
constexpr int AREA_TOP = 368, AREA_BOTTOM = 464, AREA_RIGHT = 416;

// The place is judged where the shooter would end up: held to the player's
// area, so that a step past the right wall still meets the last column.
bool may_go(int32_t x, int32_t y) {
  x = std::clamp(x, 0, fx(AREA_RIGHT));
  y = std::clamp(y, fx(AREA_TOP), fx(AREA_BOTTOM));
  // While the WEAPON_FREEMOVE timer runs, no cell blocks the move.
  return game.weapon_frames[WEAPON_FREEMOVE] > 0 || !game_shooter_blocked(fx_px(x), fx_px(y));
}

// Float pixels to 16.16, truncated, then held to +-limit pixels.
int32_t to_fixed_clamped(float v, int limit) {
  double f = (double)v * FX_ONE;
  double l = (double)fx(limit);
  // The clamp is done in double before the cast, so a huge motion cannot overflow int32. For
  // example, 3.7 with limit 18 becomes 3.7 * FX_ONE, truncated.
  return (int32_t)std::clamp(f, -l, l);
}

void shot_gone(GameObject* o) {
  // Frees the slot and the count that game_fire limits.
  o->active = 0;
  game.shots_in_flight -= 1;
}

}  // namespace

bool game_shooter_blocked(int x, int y) {
  // Tests only pixels 3..12 of the 16-pixel sprite, so its edges may overlap cells.
  for (int c = (x + 3) / CELL_PX; c <= (x + 12) / CELL_PX; c++)
    for (int r = (y + 3) / CELL_PX; r <= (y + 12) / CELL_PX; r++)
      if (game_cell_on_field(c, r) && game_field.cell[c][r]) return true;
  return false;
}

void game_shooter_speed() {
  const int32_t s = game.score;
  // Below 80000 the speed is 18. From 80000 it is 19, rising one per 20000, so 179999 gives 23.
  // From 180000 it is 18 again.
  game.shooter_speed = s < 80000 ? 18 : s >= 180000 ? 18 : 19 + (s - 80000) / 20000;
}

void game_move_shooter() {
  const int32_t old_x = game.shooter_x;
  int32_t& x = game.shooter_x;
  int32_t& y = game.shooter_y;

  const GameInputs& in = game_input;
  const int kx = in.key_x, ky = in.key_y;
  if (kx != 0 || ky != 0) {
    // Keys move half the speed, 9 pixels at speed 18. Each axis is tried on its own, so a blocked
    // one still lets the other slide.
    const int32_t step = fx(game.shooter_speed / 2);
    if (kx != 0 && may_go(x + kx * step, y)) x += kx * step;
    if (ky != 0 && may_go(x, y + ky * step)) y += ky * step;
  }

  // Pad moves only when no key is held; the step is speed times the pad value, truncated.
  if (in.pad && kx == 0 && ky == 0) {
    const float step = (float)game.shooter_speed;
    const int32_t tx = x + (int32_t)((double)step * in.pad_x * FX_ONE);
    const int32_t ty = y + (int32_t)((double)step * in.pad_y * FX_ONE);
    if (may_go(tx, y)) x = tx;
    if (may_go(x, ty)) y = ty;
  }

  const float mx = in.motion_x, my = in.motion_y;
  // Motion counts only without keys or pad, and each axis is held to ±speed pixels. y is tried
  // after x has moved, or alone if x is blocked.
  if ((mx != 0 || my != 0) && kx == 0 && ky == 0 && !in.pad) {
    const int32_t ix = to_fixed_clamped(mx, game.shooter_speed);
    const int32_t iy = to_fixed_clamped(my, game.shooter_speed);
    if (may_go(x + ix, y)) {
      x += ix;
      if (may_go(x, y + iy)) y += iy;
    } else if (may_go(x, y + iy)) {
      y += iy;
    }
  }

  // The sprite turns as the shooter moves sideways.
  const int u = std::clamp(fx_px(x - old_x), -13, 13);
  const int n = std::max(1, art.shooter.frames);
  // Frames run 1..n, stepping u/2 - 1 with wraparound. For example, with n = 8 and frame 3, u = 0
  // keeps frame 3, u = 6 gives 6 and u = -6 gives 8. The max keeps the modulus nonzero.
  game.shooter_frame = ((game.shooter_frame + u / 2 - 1) % n + n) % n + 1;

  // The steps above were judged at clamped places but applied unclamped, so they are held here.
  x = std::clamp(x, 0, fx(AREA_RIGHT));
  y = std::clamp(y, fx(AREA_TOP), fx(AREA_BOTTOM));
}

void game_fire() {
  // Needs the fire input, fewer than max_shots in flight and at least shot_interval clock ticks
  // since the last shot.
  if (!game_input.fire || game.shots_in_flight >= game.max_shots ||
      game.clock - game.last_shot_tick < game.shot_interval)
    return;
  GameObject* o = game_new_object(OBJ_SHOT);
  // With no free slot, no shot is counted and no sound plays.
  if (!o) return;
  // The shot starts 6 pixels right and 5 pixels above the shooter, rising 16 pixels a frame.
  o->x = game.shooter_x + fx(6);
  o->y = game.shooter_y - fx(5);
  o->dy = -fx(16);
  game.shots_in_flight += 1;
  game.last_shot_tick = game.clock;
  // With value 1 (curve), game_move_shot keeps the shot at shooter_x + 8 each frame.
  o->value = game.weapon_frames[WEAPON_CURVE] > 0 ? 1 : 0;
  snd_play(game.weapon_frames[WEAPON_MACHINEGUN] > 0 ? 167 : 133);
}

void game_move_shot(GameObject* o) {
  if (o->value) o->x = game.shooter_x + fx(8);
  // One step per pixel of upward speed, and at least one, so thin targets are not jumped over.
  const int steps = std::max(1, fx_px(-o->dy));
  const int sx = fx_px(o->x);
  const int y_start = fx_px(o->y);
  // The objects this shot can reach in its steps, found once: nothing else
  // moves while it flies, and the first hit ends it.
  int reach[OBJECT_SLOTS];
  int reach_count = 0;
  for (int i = 0; i < OBJECT_SLOTS; i++) {
    const GameObject& t = game_objects[i];
    if (!t.active || !game_kind(t.kind).hit) continue;
    int w, h;
    game_shot_box(t.kind, &w, &h);
    // The box spans the whole path swept this frame by the 4x12 shot.
    if (game_boxes_overlap(sx, y_start - steps, 4, 12 + steps, fx_px(t.x), fx_px(t.y), w, h))
      reach[reach_count++] = i;
  }
  for (int step = 0; step < steps; step++) {
    o->y -= FX_ONE;
    const int y = fx_px(o->y);
    // Gone once the whole shot is above the top edge.
    if (y < -12) return shot_gone(o);
    // The column is taken from the shot's middle pixel; a cell is tested before the objects at
    // each step.
    const int column = (sx + 2) / CELL_PX, row = y / CELL_PX;
    if (game_cell_on_field(column, row) && game_field.cell[column][row]) {
      game_damage_cell(column, row, true, o->x, o->y);
      return shot_gone(o);
    }
    for (int k = 0; k < reach_count; k++) {
      GameObject& t = game_objects[reach[k]];
      int w, h;
      game_shot_box(t.kind, &w, &h);
      if (game_boxes_overlap(sx, y, 4, 12, fx_px(t.x), fx_px(t.y), w, h)) {
        game_hit_object(&t);
        return shot_gone(o);
      }
    }
  }
}

void game_weapon_timers() {
  for (int w = 0; w < WEAPON_COUNT; w++) {
    int32_t& f = game.weapon_frames[w];
    if (f <= 0) continue;
    f -= 1;
    // A warning sound plays while 1..90 frames remain, and is not restarted while it plays.
    // Reaching 0 plays the end sound.
    if (f >= 1 && f <= 90 && !snd_is_playing(168)) snd_play(168);
    if (f == 0) snd_play(148);
  }
  static const struct {
    int cheat, weapon;
  } HELD_BY_CHEAT[] = {{CHEAT_INVINCIBLE, WEAPON_SHIELD},
                       {CHEAT_CURVE, WEAPON_CURVE},
                       {CHEAT_MACHINEGUN, WEAPON_MACHINEGUN},
                       {CHEAT_LOCK, WEAPON_LOCK},
                       {CHEAT_PASS_MUSHROOMS, WEAPON_FREEMOVE}};
  // Cheats refill their weapons after the countdown every frame, so those weapons never run out or
  // sound their end.
  for (const auto& h : HELD_BY_CHEAT)
    if (game_cheat(h.cheat)) game.weapon_frames[h.weapon] = WEAPON_FRAMES;
  const bool gun = game.weapon_frames[WEAPON_MACHINEGUN] > 0;
  // Both are 10 while the machinegun timer runs, otherwise 1.
  game.max_shots = game.shot_interval = gun ? 10 : 1;
}

void game_shield_step() {
  // The shield box is 16x16 and raised 5 pixels. It skips kinds that pass the shield, and with
  // ENH_SHIELD_COINS also skips kinds that have a touched handler.
  if (game.shooter_dead || game.weapon_frames[WEAPON_SHIELD] <= 0) return;
  const int sx = fx_px(game.shooter_x), sy = fx_px(game.shooter_y) - 5;
  const bool coins_pass = game_enh(ENH_SHIELD_COINS);
  for (GameObject& o : game_objects) {
    const GameKind& k = game_kind(o.kind);
    if (!o.active || (k.flags & GAME_KIND_PASSES_SHIELD) || (k.touched && coins_pass)) continue;
    int w, h;
    game_body_box(o.kind, &w, &h);
    if (game_boxes_overlap(fx_px(o.x), fx_px(o.y), w, h, sx, sy, 16, 16)) game_hit_object(&o);
  }
  // It then damages the 2x2 cells starting at the box's top-left cell.
  const int c0 = sx / CELL_PX, r0 = sy / CELL_PX;
  for (int c = c0; c <= c0 + 1; c++)
    for (int r = r0; r <= r0 + 1; r++)
      if (game_cell_on_field(c, r) && game_field.cell[c][r]) game_damage_cell(c, r, false, 0, 0);
}

// Returns false at the first harmful overlap, even when the shield absorbed it; touched kinds are
// handled and the scan goes on.
bool game_shooter_collisions() {
  const int sx = fx_px(game.shooter_x), sy = fx_px(game.shooter_y);
  for (GameObject& o : game_objects) {
    if (!o.active) continue;
    int w, h;
    game_body_box(o.kind, &w, &h);
    if (!game_boxes_overlap(fx_px(o.x), fx_px(o.y), w, h, sx, sy, 16, 16)) continue;
    const GameKind& k = game_kind(o.kind);
    if (k.touched) {
      k.touched(&o);
    } else if (k.flags & GAME_KIND_HARMS_SHOOTER) {
      game_kill_shooter();
      return false;
    }
  }
  return true;
}

void game_kill_shooter() {
  if (game.shooter_dead) return;
  // With the shield up, only a sound plays and the shooter lives.
  if (game.weapon_frames[WEAPON_SHIELD] > 0) {
    snd_play(159);
    return;
  }
  game.shooter_dead = 1;
  game.death_tick = game.clock;
  plat_set_palette(game_palette, false);
  // The red tint lasts 20 ticks, until game_flash_step restores the palette.
  plat_tint_palette({0xffff, 0, 0}, true);
  game.flash_end_tick = game.clock + 20;
  snd_stop_music();
  snd_play(132);
  game_spawn_splat(game.shooter_x, game.shooter_y, SPLAT_EXPLODE);
  for (int i = 0; i < 12; i++) {
    GameObject* o = game_new_object(OBJ_DEBRIS);
    if (!o) break;
    o->value = 1;
    o->x = game.shooter_x + fx(8);
    o->y = game.shooter_y + fx(8);
    // SDL_rand(17) gives 0..16, so each debris speed is -2..+2 pixels in quarter-pixel steps.
    o->dx = -fx(2) + SDL_rand(17) * (FX_ONE / 4);
    o->dy = -fx(2) + SDL_rand(17) * (FX_ONE / 4);
    o->frame = 1 + game_rand(art.flak.frames);
  }
}

void game_flash_step() {
  // flash_end_tick of 0 means no flash; the palette comes back on the first tick after the end.
  if (game.flash_end_tick != 0 && game.clock > game.flash_end_tick) {
    plat_set_palette(game_palette, true);
    game.flash_end_tick = 0;
  }
}

void game_await_respawn() {
  for (const GameObject& o : game_objects)
    if (o.active && o.kind == OBJ_ICON && o.state == ICON_RESPAWN) return;
  game.respawn_pending = 0;
  game.shooter_dead = 0;
}

void game_lose_life() {
  game.lives -= 1;
  game.multiplier = 1;
  game.psyche_end_tick = 0;
  game.psyche_phase = 2;
  plat_set_palette(game_palette, true);
  // While the lock timer runs, the weapons keep their time; otherwise every weapon from
  // WEAPON_CURVE to WEAPON_SHIELD is cleared.
  if (game.weapon_frames[WEAPON_LOCK] <= 0)
    for (int w = WEAPON_CURVE; w <= WEAPON_SHIELD; w++) game.weapon_frames[w] = 0;
  game.respawn_pending = 0;
  game.shooter_x = fx(208);
  game.shooter_y = fx(448);
  game_clear_start_area();
}

void game_bring_back_shooter() {
  if (game.lives >= 0 && game_enh(ENH_WEAPON_FLIES)) {
    // For example, 2 lives give k = 3, so the icon starts at x 557. If no icon is launched, the
    // shooter returns at once.
    const int k = std::clamp(game.lives + 1, 1, 8);
    if (game_launch_icon(ICON_RESPAWN, 0, fx(617 - 20 * k), fx(340), false)) {
      game.respawn_pending = 1;
      return;
    }
  }
  game.shooter_dead = 0;
}

void game_shooter_collects() {
  const int sx = fx_px(game.shooter_x), sy = fx_px(game.shooter_y);
  for (GameObject& o : game_objects) {
    const GameKind& k = game_kind(o.kind);
    // Unlike game_shooter_collisions, only touched kinds are tested, using the kind's own body
    // size.
    if (o.active && k.touched &&
        game_boxes_overlap(fx_px(o.x), fx_px(o.y), k.body_w, k.body_h, sx, sy, 16, 16))
      k.touched(&o);
  }
}
