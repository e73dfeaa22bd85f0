// What every part of the game shares, below them all: the start of a wave
// (at a game's start, after a wave's end and after a lost shooter),
// scoring and the extra lives it brings, the points that float up from a
// kill, moving every object one step, and the paced interlude frame that the end of a wave and
// every wait for a sound run (everything moves and is drawn, but nothing
// spawns, nothing touches the shooter and no timer counts down). The parts
// call these; the play loop (play_loop.cpp) stands on top and nothing here
// calls it.
#include <SDL3/SDL.h>

#include <initializer_list>

#include "game/game.h"
#include "game/pacing.h"
#include "game/recording.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "platform/screen.h"
#include "platform/text.h"
#include "settings/artwork.h"
#include "settings/scores.h"
#include "sound/sound.h"

namespace {
constexpr uint64_t INTERLUDE_RESTART_NS = 200000000;
}  // namespace

void game_throw_away_motion() {
  float dx, dy;
  plat_mouse_motion(&dx, &dy);
}

void game_start_wave(bool show_palette) {
  if (game.psyche_end_tick != 0) {
    game.psyche_end_tick = 0;
    game.multiplier = 1;
    if (music_on) snd_start_music();
  }
  game.psyche_phase = 2;
  game.psyche_step_tick = 0;
  plat_set_palette(game_palette, show_palette);
  // The pilot's timers count on the wave's clock: they keep what they had
  // left, or a timer set late in the last wave would hold the trigger and
  // the choice of goal until the new clock caught up with it.
  for (int32_t* t : {&game.attract_fire_tick, &game.pilot_choose_tick, &game.pilot_reaim_tick})
    *t = *t > game.clock ? *t - game.clock : 0;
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
  game_recolour_field();
  game.head_interval = 237;
  game_build_centipede();

  game.psyche_tick = game.tile_tick = game.ufo_tick = game.gecko_tick = 0;
  if (SDL_rand(10) == 1) game.psyche_tick = 120 + 60 * SDL_rand(30);
  if (SDL_rand(3) == 1) game.tile_tick = 120 + 60 * SDL_rand(30);
  if (SDL_rand(3) == 1) game.ufo_tick = 120 + 60 * SDL_rand(30);
  if (SDL_rand(4) == 1) game.gecko_tick = 120 + 60 * SDL_rand(20);
  if (game.colour_index < 3) game.gecko_tick = 0;
  if (game.gecko_tick == 0) game.gecko_tick = 120 + 60 * SDL_rand(10);
  if (game.ufo_tick == 0) game.ufo_tick = 120 + 60 * SDL_rand(15);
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

void game_move_objects() {
  for (GameObject& o : game_objects) {
    const auto move = game_kind(o.kind).move;
    if (!o.active || !move) continue;
    o.age += 1;
    move(&o);
  }
}

void game_interlude_frame() {
  // Inside a play frame the deadline is the next frame's, about a frame from
  // now; one further off than 200 ms either way (none yet, or the last
  // interlude long ago outside a play loop) starts again a frame from now.
  const uint64_t next = plat_now_ns() + FRAME_NS;
  const uint64_t d = game.frame_deadline_ns;
  if (d == 0 || (d > next ? d - next : next - d) > INTERLUDE_RESTART_NS)
    game.frame_deadline_ns = next;
  game.clock += TICKS_PER_FRAME;
  game.run_clock += TICKS_PER_FRAME;
  game.anim_count += 1;
  game.pede_anim_count += 1;
  plat_pump_events();
  game_rec_frame_begin();
  game_pacing.interludes++;
  if (game.shooter_dead)
    game_throw_away_motion();
  else
    game_move_shooter();
  game_move_objects();
  if (game_enh(ENH_TALLY_COINS) && !game.shooter_dead) {
    int sx = fx_px(game.shooter_x), sy = fx_px(game.shooter_y);
    for (GameObject& o : game_objects) {
      const GameKind& k = game_kind(o.kind);
      if (o.active && k.touched &&
          game_boxes_overlap(fx_px(o.x), fx_px(o.y), k.body_w, k.body_h, sx, sy, 16, 16))
        k.touched(&o);
    }
  }
  game_draw();
  plat_show();
  if (game_rec_quit(plat_key_held(SDL_SCANCODE_ESCAPE))) game.quit = 1;
  // A demonstration ends on a key during a wave's end too, not after it.
  if (game.attract_mode && !game.quit && game_rec_quit(game_attract_should_end())) game.quit = 1;
  if (game_hooks.after_frame) game_hooks.after_frame(true);
  game_rec_frame_end();
  plat_sleep_until_ns(game.frame_deadline_ns);
  game.frame_deadline_ns += FRAME_NS;
}

void game_wait_sound(int n) {
  snd_play(n);
  // A sound that claims to last longer (a damaged file) ends its wait at the
  // bound; a recording marks where the wait ended either way.
  const uint64_t give_up = plat_now_ms() + SND_WAIT_MAX_MS;
  while (!game.quit && game_rec_sound_playing(snd_is_playing(n) && plat_now_ms() < give_up))
    game_interlude_frame();
}
