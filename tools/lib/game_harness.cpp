#include "game_harness.h"

#include <SDL3/SDL.h>

#include <algorithm>
#include <climits>
#include <cstring>

#include "game/game.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "platform/text.h"
#include "settings/artwork.h"
#include "settings/options.h"

namespace vt {

std::string demo_artwork_folder() {
  const char* base = SDL_GetBasePath();
  return std::string(base ? base : "./") + "demo/artwork";
}

bool game_headless_up(const std::string& folder, const std::string& scores_folder,
                      std::string* error) {
  if (!SDL_getenv("SDL_VIDEO_DRIVER")) SDL_setenv_unsafe("SDL_VIDEO_DRIVER", "offscreen", 1);
  if (!SDL_getenv("SDL_AUDIO_DRIVER")) SDL_setenv_unsafe("SDL_AUDIO_DRIVER", "dummy", 1);
  if (!SDL_WasInit(SDL_INIT_VIDEO) && !SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS)) {
    SDL_setenv_unsafe("SDL_VIDEO_DRIVER", "dummy", 1);
    if (!SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS)) {
      *error = std::string("SDL_Init: ") + SDL_GetError();
      return false;
    }
  }
  const std::string where = folder.empty() ? demo_artwork_folder() : folder;
  if (!art_load_all(where.c_str())) {
    *error = "no complete artwork in " + where;
    return false;
  }
  if (!scores_folder.empty()) plat_copy(art_folder, sizeof art_folder, scores_folder.c_str());
  cfg_options = cfg_default_options();
  cfg_options.keyboard = true;
  plat_use_simulated_clock(1000);
  return true;
}

// --- The scripted player ------------------------------------------------------

namespace {

constexpr int SC_RIGHT = 79, SC_LEFT = 80, SC_DOWN = 81, SC_UP = 82, SC_SPACE = 44;

uint32_t next(ScriptedPlayer* p) {
  // xorshift32: the script's own numbers.
  uint32_t x = p->state;
  x ^= x << 13;
  x ^= x >> 17;
  x ^= x << 5;
  return p->state = x;
}

}  // namespace

void script_start(ScriptedPlayer* p, uint32_t seed) {
  *p = ScriptedPlayer{};
  p->state = seed * 2654435761u + 1;
  if (p->state == 0) p->state = 1;
}

// The lowest live centipede segment's x, or -1.
int lowest_segment_x() {
  int best_y = -1, x = -1;
  for (const GameObject& o : game_objects)
    if (o.active && o.kind == OBJ_PEDE && o.py > best_y) {
      best_y = o.py;
      x = o.px;
    }
  return x;
}

// +1 or -1 to step away from a creature close beside or above the shooter,
// 0 when none is near.
int threat_side(int sx, int sy) {
  for (const GameObject& o : game_objects) {
    if (!o.active) continue;
    if (o.kind != OBJ_PEDE && o.kind != OBJ_FLEA && o.kind != OBJ_SCORPION && o.kind != OBJ_UFO &&
        o.kind != OBJ_TILE && o.kind != OBJ_UPROOTED && o.kind != OBJ_RICOCHET)
      continue;
    const int dx = fx_px(o.x) - sx, dy = fx_px(o.y) - sy;
    if (dx > -40 && dx < 40 && dy > -72 && dy < 32) return dx < 0 ? 1 : -1;
  }
  return 0;
}

void script_step(ScriptedPlayer* p) {
  const int x = fx_px(game.shooter_x), y = fx_px(game.shooter_y);
  if (p->hold_frames <= 0) {
    // Mostly under the centipede's lowest segment, now and then anywhere.
    const int under = lowest_segment_x();
    p->goal_x = under >= 0 && next(p) % 3 != 0 ? under : (int)(next(p) % 417);
    p->goal_y = 368 + (int)(next(p) % 97);
    p->hold_frames = 10 + (int)(next(p) % 50);
    p->fire = next(p) % 8 != 0;
  }
  p->hold_frames--;
  if (const int away = threat_side(x, y)) {
    p->goal_x = x + 60 * away;
    p->hold_frames = 4;
  }
  plat_input_seam_hold_key(SC_LEFT, p->goal_x < x - 5);
  plat_input_seam_hold_key(SC_RIGHT, p->goal_x > x + 5);
  plat_input_seam_hold_key(SC_UP, p->goal_y < y - 5);
  plat_input_seam_hold_key(SC_DOWN, p->goal_y > y + 5);
  plat_input_seam_hold_key(SC_SPACE, p->fire);
}

void script_release() {
  for (int sc : {SC_LEFT, SC_RIGHT, SC_UP, SC_DOWN, SC_SPACE}) plat_input_seam_hold_key(sc, false);
}

// --- The checks -----------------------------------------------------------------

namespace {

// Where each kind may be, in whole pixels (x min, x max, y min, y max).
struct Area {
  int x0, x1, y0, y1;
};
const Area AREAS[OBJ_KINDS] = {
    {0, 0, 0, 0},          // none
    {0, 416, 0, 464},      // pede
    {0, 431, -12, 464},    // shot
    {0, 416, 0, 480},      // flea
    {0, 407, 0, 456},      // scorpion
    {0, 390, 0, 256},      // gecko
    {0, 416, 0, 464},      // coin
    {0, 412, 0, 460},      // ufo
    {0, 639, -32, 479},    // icon: anywhere on the screen, its arc a little above
    {0, 416, 0, 304},      // tile
    {0, 416, 0, 304},      // psyche
    {0, 416, 0, 464},      // uprooted
    {0, 431, -12, 479},    // splat
    {0, 424, 0, 479},      // digit
    {0, 428, 0, 476},      // debris
    {0, 431, -12, 467},    // ricochet
};

bool live_pede(int slot) {
  return slot >= 0 && slot < OBJECT_SLOTS && game_objects[slot].active &&
         game_objects[slot].kind == OBJ_PEDE;
}

std::string say(const char* what, int slot) {
  char line[160];
  plat_format(line, sizeof line, "%s (slot %d)", what, slot);
  return line;
}

}  // namespace

void checks_start(GameChecks* c) {
  *c = GameChecks{};
  c->last_score = INT32_MIN;
}

std::string checks_run(GameChecks* c) {
  int counted = 0, shots = 0;
  for (int i = 0; i < OBJECT_SLOTS; i++) {
    const GameObject& o = game_objects[i];
    if (!o.active) continue;
    if (o.kind <= OBJ_NONE || o.kind >= OBJ_KINDS) return say("an active slot has no kind", i);
    const Area& a = AREAS[o.kind];
    const int x = fx_px(o.x), y = fx_px(o.y);
    if (x < a.x0 || x > a.x1 || y < a.y0 || y > a.y1) {
      char line[160];
      plat_format(line, sizeof line, "a %s left its area at (%d, %d) (slot %d)",
                  GAME_KIND_NAMES[o.kind], x, y, i);
      return line;
    }
    if (o.kind == OBJ_SHOT) shots++;
    if (o.kind != OBJ_PEDE) continue;
    if (o.counted) counted++;
    if (o.behind >= 0 && live_pede(o.behind) && game_objects[o.behind].ahead != i)
      return say("a segment's behind link is not returned", i);
    if (o.ahead >= 0 && (!live_pede(o.ahead) || game_objects[o.ahead].behind != i))
      return say("a segment's ahead link is not returned", i);
    if (o.head && o.ahead != -1) return say("a head follows another segment", i);
  }
  if (counted != game.segments_left) {
    char line[160];
    plat_format(line, sizeof line, "segments_left is %d but %d counted segments live",
                (int)game.segments_left, counted);
    return line;
  }
  // A shot lives at most 31 frames, so it may outlast the machine gun that
  // fired it by that much.
  c->recent_max_shots[c->frames % 32] = game.max_shots;
  c->frames++;
  int allowed = 0;
  for (int i = 0; i < std::min(c->frames, 32); i++) allowed = std::max(allowed, c->recent_max_shots[i]);
  if (shots != game.shots_in_flight || shots > allowed) {
    char line[160];
    plat_format(line, sizeof line, "shots_in_flight %d, live shots %d, max_shots %d",
                (int)game.shots_in_flight, shots, allowed);
    return line;
  }
  const int sx = fx_px(game.shooter_x), sy = fx_px(game.shooter_y);
  if (sx < 0 || sx > 416 || sy < 368 || sy > 464) return "the shooter left the player's area";
  if (game.score < c->last_score) return "the score fell";
  c->last_score = game.score;
  return "";
}

uint64_t game_state_hash() {
  // FNV-1a over the raw records: the object table is zeroed before every
  // use and the record's padding never changes within a run.
  uint64_t h = 1469598103934665603ull;
  auto mix = [&h](const void* p, size_t n) {
    const uint8_t* b = (const uint8_t*)p;
    for (size_t i = 0; i < n; i++) h = (h ^ b[i]) * 1099511628211ull;
  };
  mix(&game, sizeof game);
  mix(game_objects, sizeof game_objects);
  mix(&game_field, sizeof game_field);
  return h;
}

}  // namespace vt
