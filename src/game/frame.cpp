// The frame engine: one sequence runs every frame of a game, the play
// frames and the interlude frames that a wave's end, a lost shooter and the
// waits for sounds run inside them, and one pacer keeps them all on one
// grid of moments.
//
// A play frame:
//   1. the clocks advance; the inputs are gathered (inputs.cpp: devices or
//      pilot, through the recording);
//   2. the shooter moves, the cheat and spawn keys act, the trigger fires;
//   3. the rules: timers, arrivals, the shield, the shooter's collisions
//      and a lost shooter's way back (its waits run interlude frames);
//   4. every object moves in slot order (the table of kinds names each
//      kind's mover); the game may be over, the wave may end (the field's
//      restore, the bonus tally and the last sound, in interlude frames);
//   5. the frame is drawn and shown.
// An interlude frame runs steps 1, 2 (movement only), 4 (without the ends)
// and 5: everything moves and is drawn, but nothing spawns, nothing touches
// the shooter but the coins of the tally and no timer counts down; then it
// sleeps to its moment.
//
// The parts (field, centipede, shooter, enemies, pickups, draw) give the
// steps: one cell of the restore, one step of the tally, a life taken, a
// wave's state. None of them runs a frame, waits or calls anything here.
#include "game/frame.h"

#include <SDL3/SDL.h>

#include "game/game.h"
#include "game/pacing.h"
#include "game/recording.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "platform/screen.h"
#include "settings/scores.h"
#include "sound/sound.h"

namespace {

// An interlude's deadline further off than this either way (none yet, or
// the last interlude long ago outside a play loop) starts again a frame
// from now.
constexpr uint64_t INTERLUDE_RESTART_NS = 200000000;

void restart_music() {
  if (music_on) snd_start_music();
}

// The steps of a frame that differ between the two kinds.
enum FrameKind { PLAY_FRAME, INTERLUDE_FRAME };

void end_of_wave() {
  game_remove_kind(OBJ_PEDE);
  game_restore_field(144);
  game_bonus_tally();
  game_wait_sound(156);
  game_next_wave();
  game_start_wave();
  restart_music();
}

// The one sequence. A play frame's checkpoint is taken before its clocks
// advance and an interlude's after them, as the recordings hold them.
int run_frame(FrameKind kind) {
  const bool play = kind == PLAY_FRAME;
  if (play) {
    if (game_hooks.before_frame) game_hooks.before_frame();
    game_rec_frame_begin();
  }
  game.clock += TICKS_PER_FRAME;
  game.run_clock += TICKS_PER_FRAME;
  game.anim_count += 1;
  game.pede_anim_count += 1;
  if (play) {
    snd_update();
  } else {
    plat_pump_events();
    game_rec_frame_begin();
    game_pacing.interludes++;
  }

  game_read_inputs(play);
  if (!game.shooter_dead) {
    game_move_shooter();
    if (play) {
      game_spawn_by_key(game_input.spawn_key);
      if (game_input.key_m) game_remove_centipede();
      if (game_input.key_n) game_clear_around_shooter();
      game_fire();
    }
  }
  if (play) game_rules();
  game_move_objects();
  if (play) {
    if (game.lives < 0 && !game.shooter_dead) return game.wave > 15 ? 2 : 1;
    if (game.segments_left < 1) end_of_wave();
  } else if (game_enh(ENH_TALLY_COINS) && !game.shooter_dead) {
    game_shooter_collects();
  }

  game_draw();
  plat_show();
  if (!play) {
    if (game_rec_quit(plat_key_held(SDL_SCANCODE_ESCAPE))) game.quit = 1;
    // A demonstration ends on a key during a wave's end too, not after it.
    if (game.attract_mode && !game.quit && game_rec_quit(game_demonstration_ends())) game.quit = 1;
  }
  if (game_hooks.after_frame) game_hooks.after_frame(!play);
  game_rec_frame_end();
  return 0;
}

}  // namespace

uint64_t game_pace(bool may_drop) {
  uint64_t& deadline = game.frame_deadline_ns;
  plat_sleep_until_ns(deadline);
  const uint64_t now = plat_now_ns();
  const uint64_t late_ns = now > deadline ? now - deadline : 0;
  if (may_drop && late_ns > GAME_LATE_DROP_NS) {
    game_pacing_dropped((uint32_t)(late_ns / FRAME_NS));
    deadline = now;
  } else {
    deadline += FRAME_NS;
  }
  return late_ns;
}

int game_play_frame() { return run_frame(PLAY_FRAME); }

void game_interlude_frame() {
  // Inside a play frame the deadline is the next frame's, about a frame from
  // now.
  const uint64_t next = plat_now_ns() + FRAME_NS;
  const uint64_t d = game.frame_deadline_ns;
  if (d == 0 || (d > next ? d - next : next - d) > INTERLUDE_RESTART_NS)
    game.frame_deadline_ns = next;
  run_frame(INTERLUDE_FRAME);
  game_pace(false);
}

void game_wait_sound(int n) {
  snd_play(n);
  // A sound that claims to last longer (a damaged file) ends its wait at the
  // bound; a recording marks where the wait ended either way.
  const uint64_t give_up = plat_now_ms() + SND_WAIT_MAX_MS;
  while (!game.quit && game_rec_sound_playing(snd_is_playing(n) && plat_now_ms() < give_up))
    game_interlude_frame();
}

void game_start_wave(bool show_palette) {
  game_pilot_new_wave();
  game_reset_wave(show_palette);
  game_recolour_field();
  game_build_centipede();
  game_schedule_arrivals();
}

void game_move_objects() {
  for (GameObject& o : game_objects) {
    const auto move = game_kind(o.kind).move;
    if (!o.active || !move) continue;
    o.age += 1;
    move(&o);
  }
}

void game_rules() {
  game_shooter_speed();
  game_flea_threshold();
  game_flash_step();
  game_psyche_step();
  game_weapon_timers();
  game_timed_arrivals();
  game_scorpion_schedule();
  if (!game.shooter_dead) game_flea_check();
  game_extra_heads();
  if (!game.shooter_dead) {
    game_shield_step();
    if (!game_shooter_collisions()) return;
  }
  game_death_step();
}

void game_death_step() {
  if (!game.shooter_dead) return;
  if (game.respawn_pending) return game_await_respawn();
  if (game.clock - game.death_tick <= 180) return;
  game_restore_field(145);
  game_lose_life();
  if (game.lives >= 0) {
    game_start_wave();
    restart_music();
  }
  game_bring_back_shooter();
}

void game_restore_field(int sound) {
  snd_stop_music();
  game_wait_sound(sound);
  for (int c = 0; c < FIELD_COLS; c++)
    for (int r = 0; r < FIELD_ROWS; r++) {
      if (game.quit) return;
      if (game_restore_cell(c, r)) game_interlude_frame();
    }
}

void game_bonus_tally() {
  if (game.multiplier > 1) {
    game_wait_sound(154);
    game_multiply_bonus();
    game_wait_sound(151);
    game_spend_multiplier();
  }
  while (!game.quit && game_tally_step()) game_interlude_frame();
}
