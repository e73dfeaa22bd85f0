// The ground every part of the game stands on: the record's part of a
// wave's start, scoring and the extra lives it brings, the points that
// float up from a kill, the icons that fly to the panel, and the steps of a
// wave's end (the tally, the next wave). Everything here changes the record
// and the table; nothing here moves a frame or calls a part.
#include <SDL3/SDL.h>

#include <algorithm>

#include "game/game.h"
#include "platform/screen.h"
#include "platform/text.h"
#include "settings/artwork.h"
#include "settings/scores.h"
#include "sound/sound.h"

void game_reset_wave(bool show_palette) {
  if (game.psyche_end_tick != 0) {
    game.psyche_end_tick = 0;
    game.multiplier = 1;
    if (music_on) snd_start_music();
  }
  game.psyche_phase = 2;
  game.psyche_step_tick = 0;
  plat_set_palette(game_palette, show_palette);
  game.clock = 0;
  game.death_tick = 0;
  game.flash_end_tick = 0;
  game.segments_left = 0;
  game.shots_in_flight = 0;
  game.last_shot_tick = 0;
  game.flea_value = 200;
  game.flea_ready_tick = 60;
  game.last_head_tick = 0;
  game.heads_enabled = 0;
  // Shots, coins and creatures go; icons, splats, digits, debris and
  // ricochets finish what they were doing.
  for (GameObject& o : game_objects)
    if (o.active && game_kind_has(o.kind, GAME_KIND_REMOVED_AT_WAVE)) o.active = 0;
  game.colour_index = (game.wave - 1) % 11;
  game.pattern_index = ((game.wave - 1) / 11) % 11;
  game.pede_speed = (game.wave % 2 == 1 || game.score > 40000) ? 5 : 3;
  game.head_interval = 237;
}

void game_add_score(int64_t points) {
  // Scores stop at the 32-bit limit rather than wrap, and so do the lives
  // they earn: the last threshold is the limit itself.
  int64_t s = (int64_t)game.score + points;
  game.score = s > INT32_MAX ? INT32_MAX : s < INT32_MIN ? INT32_MIN : (int32_t)s;
  if (game.score < game.next_life_score || game.next_life_score == INT32_MAX) return;
  game.lives += 1;
  game.next_life_score = game.next_life_score > INT32_MAX - 20000 ? INT32_MAX
                                                                  : game.next_life_score + 20000;
  snd_play(135);
  if (game_enh(ENH_WEAPON_FLIES) && game.lives <= 8)
    game_launch_icon(ICON_LIFE, 0, fx(532), fx(145), true);
}

void game_show_points(int32_t x, int32_t y, int32_t points, bool bonus) {
  if (points <= 0) return;
  char digits[16];
  int n = (int)plat_format(digits, sizeof digits, "%d", (int)points);
  for (int k = 0; k < n; k++) {
    GameObject* o = game_new_object(OBJ_DIGIT);
    if (!o) return;
    o->x = x + fx(8);
    o->y = y + fx(8);
    o->frame = digits[k] - '0' + 1;
    o->dy = fx(1);
    o->state = bonus ? 1 : 0;
    o->timer = 0;
    o->dx = fx(n - 1 - 2 * k);
  }
}

void game_move_digit(GameObject* o) {
  o->x -= o->dx;
  o->y -= o->dy;
  int x = fx_px(o->x), y = fx_px(o->y);
  if (o->age >= 20 || y < 0 || x < 0 || x > 424) o->active = 0;
}

// The tally's steps: the bonus multiplied, the multiplier spent once the
// tally has shown it, then 90 points a step from the bonus into the score.
void game_multiply_bonus() { game.bonus *= game.multiplier; }
void game_spend_multiplier() { game.multiplier = 1; }
bool game_tally_step() {
  if (game.bonus <= 0) return false;
  game.bonus = std::max(0, game.bonus - 90);
  game_add_score(90);
  snd_play(159);
  return true;
}

void game_next_wave() {
  game.wave += 1;
  game.bonus = game_cheat(CHEAT_BONUS_5000) ? 7000 : 2000;
}

GameObject* game_launch_icon(int icon_kind, int value, int32_t x, int32_t y, bool pending) {
  GameObject* o = game_new_object(OBJ_ICON);
  if (!o) return nullptr;
  o->x = o->dx = x;  // dx, dy keep the start
  o->y = o->dy = y;
  o->state = icon_kind;
  o->value = value;
  o->timer = 0;
  o->pending = pending ? 1 : 0;
  return o;
}
