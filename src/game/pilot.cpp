// The demonstration's pilot: it plays in the player's place, filling the
// frame's inputs as the devices would.
//
// The pilot looks at what is near (the kinds the table marks as seen by
// it), picks a goal (away from a threat beside or just above the shooter,
// toward a coin, under a target, or a random spot of the player's area),
// and glides there in eased strokes, re-aiming every few ticks; it fires
// in long bursts with short pauses. Its choices are SDL_rand calls made in
// a fixed order, so a demonstration is recorded and replayed like a game.
#include <SDL3/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "game/frame.h"
#include "game/game.h"

namespace {

float ease(float p) { return p * p * (3 - 2 * p); }

void steer(float* out_dx, float* out_dy) {
  const int sx = fx_px(game.shooter_x), sy = fx_px(game.shooter_y);

  // 1. What is near: the nearest coin, a target to stand under, a threat.
  int aim_x = sx, aim_y = 456;
  int best_coin = -1, best_target = -1, dodge = 0;
  for (const GameObject& o : game_objects) {
    if (!o.active || !game_kind_has(o.kind, GAME_KIND_SEEN_BY_PILOT)) continue;
    const int dx = fx_px(o.x) - sx, dy = fx_px(o.y) - sy;
    if (game_kind(o.kind).touched) {  // what the shooter collects is a goal
      const int d = std::abs(dx) + std::abs(dy);
      if (best_coin < 0 || d < best_coin) {
        best_coin = d;
        aim_y = std::max(fx_px(o.y), 368);
        aim_x = fx_px(o.x);
      }
      continue;
    }
    if (std::abs(dx) < 24 && -64 < dy && dy < 24) dodge = dx < 0 ? 1 : -1;
    if (std::abs(dx) < 24 && dy >= 24) continue;
    if (((std::abs(dx) < 24 && dy <= -64) || dy <= 16) && best_coin < 0 &&
        (best_target < 0 || std::abs(dx) < best_target)) {
      best_target = std::abs(dx);
      aim_x = fx_px(o.x);
    }
  }

  // 2, 3. The goal: away from a threat, or the target chosen now and then.
  float goal_x, goal_y;
  if (dodge != 0) {
    game.pilot_choose_tick = 0;
    goal_x = (float)(sx + 70 * dodge);
    goal_y = (float)aim_y;
  } else {
    if (game.clock > game.pilot_choose_tick) {
      game.pilot_choose_tick = game.clock + 6 + SDL_rand(28);
      const int r = SDL_rand(10), rx = SDL_rand(416), ry = 368 + SDL_rand(96);
      int tx, ty;
      if (best_coin >= 0 && r < 3) {
        tx = aim_x, ty = aim_y;
      } else if (best_target >= 0 && r < 5) {
        tx = aim_x, ty = sy;
      } else if (r < 7) {
        tx = rx, ty = ry;
      } else if (r == 7) {
        tx = rx, ty = sy;
      } else if (r == 8) {
        tx = sx, ty = ry;
      } else {
        tx = sx - 40 + SDL_rand(81);
        ty = sy - 20 + SDL_rand(41);
      }
      if (std::abs(tx - sx) + std::abs(ty - sy) < 40) {
        const int s = SDL_rand(2) != 0 ? 60 : -60;
        const int t = SDL_rand(2), n = SDL_rand(30);
        tx = t != 0 ? sx + s - n : sx + s + n;
        ty = 368 + SDL_rand(96);
      }
      game.pilot_target_x = (float)tx;
      game.pilot_target_y = (float)ty;
    }
    goal_x = game.pilot_target_x;
    goal_y = game.pilot_target_y;
  }

  // 4, 5. A new stroke when the last one is done and the goal moved or the
  // re-aim time has come; a dodge bends the stroke under way.
  goal_x = std::clamp(goal_x, 0.0f, 416.0f);
  goal_y = std::clamp(goal_y, 368.0f, 464.0f);
  const float ex = goal_x - game.pilot_to_x, ey = goal_y - game.pilot_to_y;
  const float d2 = ey * ey + ex * ex;
  const bool finished = game.pilot_progress >= game.pilot_duration;
  if (finished && (d2 > 400 || game.clock > game.pilot_reaim_tick)) {
    game.pilot_from_x = (float)sx;
    game.pilot_from_y = (float)sy;
    game.pilot_to_x = goal_x;
    game.pilot_to_y = goal_y;
    float duration = 3 + 0.04f * (std::fabs(goal_x - sx) + std::fabs(goal_y - sy));
    if (dodge != 0) duration *= 0.45f;
    game.pilot_duration = duration;
    game.pilot_progress = 0;
    game.pilot_reaim_tick = game.clock + (SDL_rand(4) == 0 ? 2 + SDL_rand(4) : 0);
  } else if (!finished && d2 > 400 && dodge != 0) {
    game.pilot_to_x = goal_x;
    game.pilot_to_y = goal_y;
  }

  // 6. The stroke advances along the eased curve.
  const float p0 = game.pilot_progress / game.pilot_duration;
  game.pilot_progress = std::min(game.pilot_progress + 1, game.pilot_duration);
  const float p1 = game.pilot_progress / game.pilot_duration;
  const float e = ease(p1) - ease(p0);
  float mx = (game.pilot_to_x - game.pilot_from_x) * e;
  float my = (game.pilot_to_y - game.pilot_from_y) * e;

  // 7. An idle shooter twitches.
  if (game.pilot_progress >= game.pilot_duration) {
    mx += (float)(SDL_rand(3) - 1);
    my += 0.8f * (float)(SDL_rand(3) - 1);
  }
  game.pilot_step_x = mx;
  game.pilot_step_y = my;
  *out_dx = mx;
  *out_dy = my;
}

}  // namespace

bool game_pilot_trigger() {
  if (game.clock > game.attract_fire_tick) {
    game.attract_firing = !game.attract_firing;
    game.attract_fire_tick =
        game.clock + (game.attract_firing ? 40 + SDL_rand(160) : 2 + SDL_rand(10));
  }
  return game.attract_firing != 0;
}


void game_pilot_inputs(GameInputs* in, bool play_frame) {
  steer(&in->motion_x, &in->motion_y);
  if (play_frame) in->fire = game_pilot_trigger();
}

void game_pilot_new_wave() {
  // Or a timer set late in the last wave would hold the trigger and the
  // choice of goal until the new clock caught up with it.
  for (int32_t* t : {&game.attract_fire_tick, &game.pilot_choose_tick, &game.pilot_reaim_tick})
    *t = *t > game.clock ? *t - game.clock : 0;
}
