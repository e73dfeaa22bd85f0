/*
 * Runs the game without a visible window for tests and tools, with three parts. Setup starts SDL
 * on offscreen or dummy drivers, loads artwork, sets default options with the keyboard on, and
 * switches to a simulated clock. A scripted player uses a seeded xorshift generator and the live
 * objects to choose, frame by frame, which arrow keys and fire to hold. GameChecks is started once
 * with checks_start, then checks_run is called once per frame; it returns the first broken rule as
 * text, or "" when all hold, and keeps the last frame's state so it can judge changes between
 * frames.
 */
#include "game_harness.h"

#include <SDL3/SDL.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "game/game.h"
#include "game/recording.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "platform/text.h"
#include "settings/artwork.h"
#include "settings/options.h"

namespace vt {

std::string demo_artwork_folder() {
  const char* base = SDL_GetBasePath();
  // SDL_GetBasePath can return null, in which case the path becomes relative to the working
  // directory; otherwise the base already ends in a separator.
  return std::string(base ? base : "./") + "demo/artwork";
}

bool game_headless_up(const std::string& folder, const std::string& scores_folder,
                      std::string* error, int pack) {
  // Drivers are set only when the environment has not chosen one, so an outside choice wins.
  if (!SDL_getenv("SDL_VIDEO_DRIVER")) SDL_setenv_unsafe("SDL_VIDEO_DRIVER", "offscreen", 1);
  if (!SDL_getenv("SDL_AUDIO_DRIVER")) SDL_setenv_unsafe("SDL_AUDIO_DRIVER", "dummy", 1);
  // SDL is started only when video is not already running; if the offscreen driver fails, the
  // dummy driver is tried once.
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
  // A pack of 0 or less keeps whatever pack art_load_all chose.
  if (pack > 0) art_set_pack(pack);
  // art_folder is replaced only after art_load_all has read the artwork, so the loaded artwork
  // stays while later uses of art_folder see scores_folder.
  if (!scores_folder.empty()) plat_copy(art_folder, sizeof art_folder, scores_folder.c_str());
  cfg_options = cfg_default_options();
  cfg_options.keyboard = true;
  plat_use_simulated_clock(1000);
  return true;
}

// --- The scripted player ------------------------------------------------------

namespace {

uint32_t next(ScriptedPlayer* p) {
  // xorshift32: the script's own numbers.
  uint32_t x = p->state;
  // The 13/17/5 xorshift maps any nonzero state to a nonzero state, so the sequence never sticks
  // at zero.
  x ^= x << 13;
  x ^= x >> 17;
  x ^= x << 5;
  return p->state = x;
}

}  // namespace

void script_start(ScriptedPlayer* p, uint32_t seed) {
  *p = ScriptedPlayer{};
  // The odd multiplier spreads nearby seeds apart; exactly one seed makes the sum wrap to 0, and
  // that case is forced to 1 because an all-zero xorshift state would stay zero.
  p->state = seed * 2654435761u + 1;
  if (p->state == 0) p->state = 1;
}

// The lowest live centipede segment's x, or -1.
int lowest_segment_x() {
  int best_y = -1, x = -1;
  // Finds the largest py among active segments; on a tie the lower slot wins. It reads px and py,
  // not the fixed-point x and y.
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
    // The box reaches 40 px to either side, 72 px above and 32 px below; a creature on the left
    // (dx < 0) gives +1, a step to the right. The first match in slot order decides.
    if (dx > -40 && dx < 40 && dy > -72 && dy < 32) return dx < 0 ? 1 : -1;
  }
  return 0;
}

// The nearest coin low enough to catch, or null.
const GameObject* coin_to_catch(int sx, int sy) {
  const GameObject* best = nullptr;
  int best_d = 0;
  for (const GameObject& o : game_objects) {
    // Only coins at y 300 px or lower on the screen count; distance is Manhattan, and on a tie the
    // earlier slot wins.
    if (!o.active || o.kind != OBJ_COIN || fx_px(o.y) < 300) continue;
    const int d = std::abs(fx_px(o.x) - sx) + std::abs(fx_px(o.y) - sy);
    if (!best || d < best_d) best = &o, best_d = d;
  }
  return best;
}

void script_step(ScriptedPlayer* p) {
  const int x = fx_px(game.shooter_x), y = fx_px(game.shooter_y);
  if (const GameObject* coin = coin_to_catch(x, y)) {
    p->goal_x = fx_px(coin->x);
    // The goal's y is held to the shooter's band, 368..464, the same band checks_run enforces; the
    // hold of 2 makes the choice come up again soon.
    p->goal_y = std::clamp(fx_px(coin->y), 368, 464);
    p->hold_frames = 2;
  } else if (p->hold_frames <= 0) {
    // Mostly under the centipede's lowest segment, now and then anywhere.
    const int under = lowest_segment_x();
    // The number of next() calls changes with the branch taken, so the sequence depends on the
    // game state. x is 0..416, y is 368..464, holds last 10..59 frames, and fire is on in 7 of 8
    // choices.
    p->goal_x = under >= 0 && next(p) % 3 != 0 ? under : (int)(next(p) % 417);
    p->goal_y = 368 + (int)(next(p) % 97);
    p->hold_frames = 10 + (int)(next(p) % 50);
    p->fire = next(p) % 8 != 0;
  }
  p->hold_frames--;
  // A nearby threat overrides any goal: 60 px to the side away from it, for 4 frames.
  if (const int away = threat_side(x, y)) {
    p->goal_x = x + 60 * away;
    p->hold_frames = 4;
  }
  // The 5-pixel dead zone stops the shooter from swinging back and forth across its goal.
  plat_input_seam_hold_key(SDL_SCANCODE_LEFT, p->goal_x < x - 5);
  plat_input_seam_hold_key(SDL_SCANCODE_RIGHT, p->goal_x > x + 5);
  plat_input_seam_hold_key(SDL_SCANCODE_UP, p->goal_y < y - 5);
  plat_input_seam_hold_key(SDL_SCANCODE_DOWN, p->goal_y > y + 5);
  plat_input_seam_hold_key(SDL_SCANCODE_SPACE, p->fire);
}

void script_release() {
  // Lets go of all five keys that script_step can hold.
  for (int sc : {SDL_SCANCODE_LEFT, SDL_SCANCODE_RIGHT, SDL_SCANCODE_UP, SDL_SCANCODE_DOWN,
                 SDL_SCANCODE_SPACE})
    plat_input_seam_hold_key(sc, false);
}

// --- The checks -----------------------------------------------------------------

namespace {

// Where each kind may be, in whole pixels (x min, x max, y min, y max).
struct Area {
  // Bounds are inclusive and apply to fx_px of the object's position.
  int x0, x1, y0, y1;
};
// Indexed by object kind, so the row order must follow the kinds' numbering; row 0 is never used
// because checks_run rejects kinds at or below OBJ_NONE first.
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
  // The range check makes a link of -1, or any index outside the table, count as not live.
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
  // INT32_MIN keeps the first score from counting as a fall; a last_wave of -1 skips the first
  // flea comparison; a cell of -1 means no segment.
  c->last_score = INT32_MIN;
  c->last_wave = -1;
  for (int16_t& v : c->last_pede_cell) v = -1;
}

namespace {

bool multiplier_allowed(int m) { return (m >= 1 && m <= 5) || m == 10; }

// 200 times a power of two.
bool flea_value_allowed(int32_t v) {
  // 800 gives 4, and 4 & 3 == 0 is allowed; 600 gives 3, and 3 & 2 != 0 is refused; 200 gives 1,
  // which is allowed.
  if (v < 200 || v % 200 != 0) return false;
  v /= 200;
  return (v & (v - 1)) == 0;
}

// A mushroom that appeared in the bottom row must be where a centipede
// segment was hit: fleas never plant there.
bool bottom_row_mushroom_explained(const GameChecks* c, int column) {
  for (int16_t cell : c->last_pede_cell) {
    if (cell < 0) continue;
    // Cells are packed as column*32 + row by remember: 189 is column 5, row 29. A segment in row
    // 28 or 29 within one column either way explains the mushroom.
    const int pc = cell / 32, pr = cell % 32;
    if (pr >= 28 && pc >= column - 1 && pc <= column + 1) return true;
  }
  return false;
}

std::string check_pickups_and_rules(GameChecks* c) {
  for (int i = 0; i < OBJECT_SLOTS; i++) {
    const GameObject& o = game_objects[i];
    if (!o.active) continue;
    if (o.kind == OBJ_ICON && o.timer > 20) return say("an icon did not land", i);
    if ((o.kind == OBJ_TILE || o.kind == OBJ_PSYCHE) && o.timer >= 300)
      return say("a tile or psychedelic mushroom did not expire", i);
  }
  if (!multiplier_allowed(game.multiplier)) return "the multiplier is not 1, 2..5 or 10";
  if (!flea_value_allowed(game.flea_value)) return "the flea value is not 200 doubled";
  // Within one wave the flea value may stay, double or return to 200; across a wave change nothing
  // is checked.
  if (game.wave == c->last_wave && game.flea_value != c->last_flea_value &&
      game.flea_value != 2 * c->last_flea_value && game.flea_value != 200)
    return "the flea value changed other than by doubling or starting again";
  // frames is already 1 on the first call, so the > 1 test skips the first frame, whose last_row29
  // was never filled.
  for (int col = 0; col < FIELD_COLS; col++)
    if (game_field.cell[col][29] && !c->last_row29[col] && c->frames > 1 &&
        !bottom_row_mushroom_explained(c, col))
      return "a mushroom grew in the bottom row";
  return "";
}

void remember(GameChecks* c) {
  c->last_wave = game.wave;
  c->last_flea_value = game.flea_value;
  for (int col = 0; col < FIELD_COLS; col++) c->last_row29[col] = game_field.cell[col][29];
  for (int i = 0; i < OBJECT_SLOTS; i++) {
    const GameObject& o = game_objects[i];
    // A slot counts as a new object when it is active and its kind changed, or its age did not
    // grow, which means the same kind reused the slot; met tallies these per kind.
    const bool is_new = o.active && (c->last_kind[i] != o.kind || o.age <= c->last_age[i]);
    if (is_new && o.kind > 0 && o.kind < OBJ_KINDS) c->met[o.kind]++;
    c->last_kind[i] = o.active ? o.kind : 0;
    c->last_age[i] = o.active ? o.age : -1;
    // (p + 8) / 16 rounds to the nearest 16-px cell, clamped to columns 0..26 and rows 0..29: px
    // 40, py 456 gives column 3, row 29, stored as 125.
    c->last_pede_cell[i] =
        o.active && o.kind == OBJ_PEDE
            ? (int16_t)(std::clamp((o.px + 8) / 16, 0, 26) * 32 + std::clamp((o.py + 8) / 16, 0, 29))
            : (int16_t)-1;
  }
}

}  // namespace

std::string checks_run(GameChecks* c) {
  int counted = 0, shots = 0;
  for (int i = 0; i < OBJECT_SLOTS; i++) {
    const GameObject& o = game_objects[i];
    if (!o.active) continue;
    // The kind is range-checked before it indexes AREAS.
    if (o.kind <= OBJ_NONE || o.kind >= OBJ_KINDS) return say("an active slot has no kind", i);
    const Area& a = AREAS[o.kind];
    const int x = fx_px(o.x), y = fx_px(o.y);
    if (x < a.x0 || x > a.x1 || y < a.y0 || y > a.y1) {
      char line[160];
      plat_format(line, sizeof line, "a %s left its area at (%d, %d) (slot %d)",
                  game_kind(o.kind).name, x, y, i);
      return line;
    }
    if (o.kind == OBJ_SHOT) shots++;
    if (o.kind != OBJ_PEDE) continue;
    if (o.counted) counted++;
    // A behind link is checked only when it points at a live segment, but an ahead link must
    // always point at a live segment that links back.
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
  // Runs before remember so it compares against the previous frame; any earlier failure returns
  // without calling remember, leaving the stored state one frame behind.
  std::string broken = check_pickups_and_rules(c);
  remember(c);
  return broken;
}

// The :: prefix calls the game's global function; without it this function would call itself.
uint64_t game_state_hash() { return ::game_state_hash(); }

}  // namespace vt
