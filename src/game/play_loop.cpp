// A game from its first frame to its last.
//
//  1. game_run resets the record (game_reset: score, lives, wave, weapons,
//     the object table, the field and the first wave), draws the first
//     frame, fades it in from black and runs the play loop.
//  2. The play loop runs one play frame every 33 ms of the program clock.
//     A late frame is caught up by running frames back to back; more than
//     233 ms of lateness is dropped. Pauses and Escape are seen here.
//  3. Each play frame is the frame engine's (frame.cpp), as are the
//     interlude frames that a wave's end and the waits for sounds run
//     inside it; the loop sleeps to each frame's moment through the
//     engine's pacer and sees pauses and Escape between frames.
//  4. After the loop: a game lost above wave 15 shows the ending picture;
//     then the game-over sequence; the shooter's capture of the mouse and
//     the music end.
//
// Time is read and spent only through the program clock, so that tools and
// tests play whole games on a simulated one.
#include <SDL3/SDL.h>

#include <cstring>

#include "game/frame.h"
#include "game/game.h"
#include "game/pacing.h"
#include "game/recording.h"
#include "gfx/bitmap.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/screen.h"
#include "platform/text.h"
#include "platform/touch.h"
#include "settings/artwork.h"
#include "settings/options.h"
#include "settings/scores.h"
#include "sound/sound.h"

namespace {

void restart_music() {
  if (music_on) snd_start_music();
}

void pause_screen() {
  game_rec_paused();
  // The music comes back afterwards only if it was playing: a death and the
  // psychedelic mode keep it silent.
  const bool music_was_playing = snd_bank.music.state != MUSIC_SILENT;
  snd_stop_music();
  snd_play(139);
  plat_clear_input();
  plat_set_relative_mouse(false);
  plat_show_cursor(1);
  plat_set_screen_frame(nullptr, false);
  std::memset(plat_screen, gfx_nearest_colour(0, 0, 0), sizeof plat_screen);
  gfx_draw_bitmap(&art.paused, (SCREEN_W - art.paused.width) / 2, (SCREEN_H - art.paused.height) / 3);
  plat_show();
  while (plat_pause_requested()) {
    if (plat_key_held(SDL_SCANCODE_ESCAPE)) {
      game.quit = 1;
      plat_clear_pause();
      break;
    }
    plat_pump_events();
    plat_idle();
  }
  plat_clear_input();
  plat_show_cursor(0);
  // A demonstration never captures the mouse.
  if (!game.attract_mode) plat_set_relative_mouse(true);
  game_draw();
  plat_show();
  if (music_was_playing) restart_music();
}

// The ending picture of a game lost above wave 15, faded in from black,
// until a new press (a click, a key, a pad button; not one held from play,
// nor its repeats) or ten seconds.
void show_ending() {
  constexpr uint64_t ENDING_NS = 10000000000;
  snd_stop_music();
  plat_set_backdrop(nullptr);
  plat_set_screen_frame(nullptr, false);
  plat_set_palette(art.ending.palette, false);
  std::memset(plat_screen, gfx_nearest_colour(0, 0, 0), sizeof plat_screen);
  gfx_draw_bitmap(&art.ending, (SCREEN_W - art.ending.width) / 2, (SCREEN_H - art.ending.height) / 2);
  plat_fill_palette({0, 0, 0}, false);
  plat_fade_to_palette(art.ending.palette, 30);
  plat_clear_input();
  const uint64_t end = plat_now_ns() + ENDING_NS;
  while (!plat_take_press() && plat_idle_until_ns(end)) {
  }
}

}  // namespace

void game_reset(int start_wave, int lives) {
  game.quit = 0;
  game.score = 0;
  game.next_life_score = 20000;
  game.lives = lives;
  game.multiplier = 1;
  game.wave = start_wave > 0 ? start_wave : 1;
  static const int CHEATS_THAT_COUNT[] = {0, 1, 2, 3, 4, 5, 7, 9, 10};
  game.cheated = game.wave > 1;
  for (int c : CHEATS_THAT_COUNT)
    if (game_cheat(c)) game.cheated = 1;
  if (game_cheat(CHEAT_EIGHT_SHOOTERS)) game.lives = 8;
  if (game_cheat(CHEAT_50000)) game.score = 50000;
  game.shooter_speed = 18;
  game.max_shots = 1;
  game.shot_interval = 1;
  game.psyche_end_tick = 0;
  game.bonus = game_cheat(CHEAT_BONUS_5000) ? 7000 : 2000;
  game.psyche_phase = 2;
  game.respawn_pending = 0;
  game.shooter_dead = 0;
  game.psyche_step_tick = 0;
  game.flash_end_tick = 0;
  for (int32_t& f : game.weapon_frames) f = 0;
  std::memset(game_objects, 0, sizeof game_objects);
  game.shooter_x = fx(208);
  game.shooter_y = fx(448);
  plat_set_backdrop(&art.pattern_401);
  plat_set_screen_frame(nullptr, false);
  game_seed_field();
  game_clear_start_area();
  game_start_wave(false);
  // The first scorpion comes after the same wait as one after a scorpion.
  game.scorpion_warned = 0;
  game.scorpion_tick = game.run_clock + 180 + SDL_rand(360);
}

void game_run() {
  game_rec_start(false);
  game_reset(cfg_options.startwave, 3);
  plat_set_palette(game_palette, false);
  plat_show_cursor(0);
  plat_set_relative_mouse(true);
  game_draw();
  plat_fill_palette({0, 0, 0}, false);
  plat_fade_to_palette(game_palette, 30);
  restart_music();
  plat_set_touch_play(true);
  const bool above_15 = game_play_loop();
  game_rec_finish();
  plat_set_touch_play(false);
  if (above_15) show_ending();
  game_over_sequence();
  game_rec_keep_files();
  plat_show_cursor(1);
  plat_set_relative_mouse(false);
  snd_stop_music();
  snd_stop_all();
}

GameWatchResult game_watch(GameRecording* rec) {
  const bool demonstration = rec->info.demonstration;
  const int start_wave = rec->info.start_wave;
  game_rec_begin_playback(rec);
  game_rec_start(demonstration);
  game.attract_mode = demonstration ? 1 : 0;
  game.attract_start_ms = plat_now_ms();
  game_reset(start_wave, demonstration ? 2 : 3);
  plat_set_palette(game_palette, false);
  plat_show_cursor(0);
  game_draw();
  plat_fill_palette({0, 0, 0}, false);
  plat_fade_to_palette(game_palette, 30);
  restart_music();
  const bool above_15 = game_play_loop();
  const GameRecording& r = *game_rec_last();
  GameWatchResult result{};
  result.frames = game_rec.frame;
  result.complete = !game_rec.ran_out && game_rec.frame == r.info.frames;
  result.final_hash = game_state_hash();
  result.final_matches = result.complete && result.final_hash == r.info.final_hash;
  game_rec_finish();
  result.checks_passed = game_rec.checks_passed;
  result.desync_frame = game_rec.desync_frame;
  game.attract_mode = 0;
  if (above_15 && result.complete) show_ending();
  snd_stop_music();
  snd_stop_all();
  plat_fade_to_colour(15, {0, 0, 0});
  plat_show_cursor(1);
  game_rec_free(&game_rec.rec);
  return result;
}

namespace {

// The loop itself; game_play_loop measures it.
bool play_loop() {
  // The one deadline of the play frames and of the interlude frames inside
  // them, in nanoseconds: it moves on by exactly one frame, and after
  // interlude frames the next play frame keeps to their grid.
  uint64_t& deadline = game.frame_deadline_ns;
  deadline = plat_now_ns();
  plat_pump_events();
  if (game_rec_quit(plat_key_held(SDL_SCANCODE_ESCAPE))) {
    game.quit = 1;
    return false;
  }
  for (;;) {
    if (game.attract_mode && game_rec_quit(game_demonstration_ends())) break;
    // The events were read before the sleep, so the frame starts on its
    // moment; its own reads of the keys take what came in meanwhile. One
    // sleep to the moment: waking every millisecond to look cost more of a
    // core than the frame itself.
    const uint64_t late_ns = game_pace(true);
    const bool caught_up = late_ns >= FRAME_NS;
    if (plat_pause_requested()) {
      pause_screen();
      deadline = plat_now_ns();
    } else {
      game_pacing_frame(late_ns, caught_up);
      int over = game_play_frame();
      if (over) return over == 2;
    }
    plat_pump_events();
    // Escape held, or seen by an interlude frame of this one, leaves.
    if (game_rec_quit(plat_key_held(SDL_SCANCODE_ESCAPE) || game.quit)) break;
  }
  game.quit = 1;
  return false;
}

}  // namespace

bool game_play_loop() {
  game_pacing_start();
  const bool above_15 = play_loop();
  char line[160];
  game_pacing_line(line, sizeof line);
  plat_log("%s", line);
  return above_15;
}

void game_show_ending() { show_ending(); }
