// The play loop and the frame: pacing on the program clock, leaving, the
// bonus tally, the panel's numbers, and a game replayed frame for frame.
#include <functional>
#include <vector>

#include "game/pacing.h"
#include "game_fixture.h"
#include "platform/clock.h"
#include "platform/screen.h"
#include "gfx/bitmap.h"
#include "settings/artwork.h"
#include "settings/scores.h"
#include "screen_script.h"

namespace {

class Loop : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(gt::up()); }
  void TearDown() override {
    game_hooks = GameHooks{};
    gt::release_keys();
  }
};

// What the hooks of one test do, reachable from plain function pointers.
std::function<void()> on_before;
std::function<void(bool)> on_after;
void call_before() {
  if (on_before) on_before();
}
void call_after(bool interlude) {
  if (on_after) on_after(interlude);
}
void use_hooks(std::function<void()> before, std::function<void(bool)> after) {
  on_before = std::move(before);
  on_after = std::move(after);
  game_hooks.before_frame = call_before;
  game_hooks.after_frame = call_after;
}

// The program clock at each play frame when frame 5 is made late by extra
// milliseconds; the loop is left after frame 12.
std::vector<uint64_t> frame_times(uint64_t extra) {
  gt::fresh_game(2);
  std::vector<uint64_t> times;
  use_hooks([&] { times.push_back(plat_now_ms()); },
            [&](bool interlude) {
              if (interlude) return;
              if (times.size() == 5) plat_clock.sim_now += extra;
              if (times.size() == 12) game.quit = 1;
            });
  EXPECT_FALSE(game_play_loop());
  EXPECT_TRUE(game.quit);
  return times;
}

TEST_F(Loop, FramesComeEvery33MillisecondsAndCatchUp) {
  // On time: one frame every 33 ms.
  std::vector<uint64_t> t = frame_times(0);
  ASSERT_EQ(t.size(), 12u);
  for (size_t i = 1; i < t.size(); i++) EXPECT_EQ(t[i] - t[i - 1], 33u) << i;

  // 100 ms late: the frames due meanwhile run back to back, then the 33 ms
  // grid goes on where it was.
  t = frame_times(100);
  EXPECT_EQ(t[5] - t[4], 100u);
  EXPECT_EQ(t[6], t[5]);
  EXPECT_EQ(t[7], t[5]);
  EXPECT_EQ(t[8] - t[4], 4u * 33u);

  // More than 233 ms past its time: the lost time is dropped; the next frame
  // is due at once and the grid starts again from there.
  t = frame_times(233 + 33 + 1);
  EXPECT_EQ(t[5] - t[4], 267u);
  EXPECT_EQ(t[6], t[5]);
  EXPECT_EQ(t[7] - t[6], 33u);
  EXPECT_EQ(t[8] - t[7], 33u);
}

// A wave's end runs interlude frames inside a play frame; they keep the play
// loop's grid, and the play frame after them comes one frame after the last
// of them, on the same grid, not at once.
TEST_F(Loop, InterludeFramesAndThePlayFramesAfterThemKeepOneGrid) {
  gt::fresh_game(2);
  cfg_options.cheat[CHEAT_M_ENDS_WAVE] = true;
  std::vector<uint64_t> play, interlude;
  uint64_t last_interlude_shown = 0;
  use_hooks([&] { play.push_back(plat_now_ms()); },
            [&](bool in_interlude) {
              if (in_interlude) {
                interlude.push_back(plat_now_ms());
                last_interlude_shown = plat_now_ms();
                plat_input_seam_hold_key(SDL_SCANCODE_M, false);
                return;
              }
              // M ends the wave in the third frame.
              plat_input_seam_hold_key(SDL_SCANCODE_M, play.size() == 2);
              if (play.size() == 8) game.quit = 1;
            });
  EXPECT_FALSE(game_play_loop());
  ASSERT_EQ(play.size(), 8u);
  ASSERT_GT(interlude.size(), 20u);
  const uint64_t origin = play[0];
  for (uint64_t t : play) EXPECT_EQ((t - origin) % 33, 0u) << t - origin;
  for (uint64_t t : interlude) EXPECT_EQ((t - origin) % 33, 0u) << t - origin;
  // The first interlude frame runs inside the third play frame, at its
  // moment; the fourth play frame follows the last interlude frame's wait.
  EXPECT_EQ(interlude.front(), play[3 - 1]);
  EXPECT_EQ(play[3], last_interlude_shown + 2 * 33);
  for (size_t i = 4; i < play.size(); i++) EXPECT_EQ(play[i] - play[i - 1], 33u);
  EXPECT_EQ(game_pacing.worst_ns, 0u);
  EXPECT_EQ(game_pacing.caught_up, 0u);
}

// A wait in play on a sound whose file claims a long time runs interlude
// frames only until SND_WAIT_MAX_MS have passed.
TEST_F(Loop, AWaitOnASoundEndsWithItOrAtTheBound) {
  const SoundClip saved = snd_bank.clips[156];
  const struct {
    uint64_t sound_ms;
    uint32_t frames;
  } cases[] = {
      {2000, 61},       // frames while less than 2000 ms have passed: 0, 33 .. 1980
      {60000, 273},     // 0 .. 8976: the bound
      {3600000, 273},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sound_ms);
    gt::fresh_game(1);
    SoundClip clip{};
    clip.audio = {SDL_AUDIO_U8, 1, 22050};
    clip.length = (uint32_t)(22050 * c.sound_ms / 1000);
    clip.data = (uint8_t*)SDL_calloc(1, clip.length);
    clip.loaded = clip.data != nullptr;
    ASSERT_TRUE(clip.loaded);
    snd_bank.clips[156] = clip;
    game.frame_deadline_ns = 0;
    const uint64_t from = plat_now_ms();
    const uint32_t before = game_pacing.interludes;
    game_wait_sound(156);
    EXPECT_EQ(game_pacing.interludes - before, c.frames);
    EXPECT_EQ(plat_now_ms() - from, 33u * c.frames);
    snd_stop_all();
    SDL_free(clip.data);
  }
  snd_bank.clips[156] = saved;
}

TEST_F(Loop, EscapeHeldLeavesTheGame) {
  gt::fresh_game(1);
  int frames = 0;
  use_hooks([&] { frames++; },
            [&](bool) {
              if (frames == 3) plat_input_seam_hold_key(SDL_SCANCODE_ESCAPE, true);
            });
  EXPECT_FALSE(game_play_loop());
  EXPECT_EQ(frames, 3);
  EXPECT_TRUE(game.quit);
}

// A demonstration ends on a key while a wave's end plays its interlude
// frames (the field's restore, the tally), not after them.
TEST_F(Loop, ADemonstrationEndsOnAKeyDuringAWavesEnd) {
  gt::fresh_game(1);
  game.attract_mode = 1;
  game.attract_start_ms = plat_now_ms();
  int frames = 0, interludes = 0, pressed_at = 0;
  use_hooks([&] { frames++; },
            [&](bool interlude) {
              if (!interlude) {
                if (frames == 2) game.segments_left = 0;  // the wave ends in the next frame
                return;
              }
              if (++interludes == 3) {
                plat_input_seam_hold_key(SDL_SCANCODE_SPACE, true);
                pressed_at = interludes;
              }
            });
  game_play_loop();
  gt::release_keys();
  game.attract_mode = 0;
  EXPECT_TRUE(game.quit);
  EXPECT_EQ(frames, 3) << "no play frame after the wave's end";
  EXPECT_EQ(pressed_at, 3);
  EXPECT_EQ(interludes, 4) << "the frame after the press is the last";
}

// A pause stops the frames and shows "paused.bmp" on black; the game goes
// on where it was when the pause ends, and Escape held in a pause leaves.
uint64_t pause_ends_at = 0;
bool escape_in_pause = false;
void during_pause(uint64_t now) {
  if (now < pause_ends_at) return;
  if (escape_in_pause)
    plat_input_seam_hold_key(SDL_SCANCODE_ESCAPE, true);
  else
    plat_clear_pause();
}

TEST_F(Loop, APauseStopsTheFramesUntilItEnds) {
  for (bool leave : {false, true}) {
    gt::fresh_game(2);
    escape_in_pause = leave;
    std::vector<uint64_t> times;
    int32_t clock_before_pause = 0;
    use_hooks([&] { times.push_back(plat_now_ms()); },
              [&](bool interlude) {
                if (interlude) return;
                if (times.size() == 4) {
                  plat_input.pause_toggle = true;
                  clock_before_pause = game.clock;
                  pause_ends_at = plat_now_ms() + 1000;
                  vt::screen_script_each_sleep(during_pause);
                }
                if (times.size() == 8) game.quit = 1;
              });
    EXPECT_FALSE(game_play_loop());
    vt::screen_script_each_sleep(nullptr);
    gt::release_keys();
    if (leave) {
      EXPECT_EQ(times.size(), 4u);
      EXPECT_TRUE(game.quit);
      continue;
    }
    ASSERT_EQ(times.size(), 8u);
    EXPECT_GE(times[4] - times[3], 1000u);
    EXPECT_EQ(game.clock, clock_before_pause + 4 * TICKS_PER_FRAME);
  }
}

// Music comes back after a pause or the psychedelic mode only where it was
// playing: not over a dead shooter.
TEST_F(Loop, MusicComesBackOnlyWhereItWasPlaying) {
  enum Event { PAUSE, PSYCHE_ENDS };
  const struct {
    Event event;
    bool playing, dead, playing_after;
  } cases[] = {
      {PAUSE, true, false, true},
      {PAUSE, false, true, false},  // the death wait
      {PAUSE, false, false, false},  // the psychedelic mode
      {PSYCHE_ENDS, false, false, true},
      {PSYCHE_ENDS, false, true, false},
  };
  music_on = 1;
  for (const auto& k : cases) {
    gt::fresh_game(2);
    game.shooter_dead = k.dead;
    game.death_tick = game.clock;
    if (k.playing)
      snd_start_music();
    else
      snd_stop_music();
    if (k.event == PAUSE) {
      escape_in_pause = false;
      int frames = 0;
      use_hooks([&] { frames++; },
                [&](bool interlude) {
                  if (interlude) return;
                  if (frames == 1) {
                    plat_input.pause_toggle = true;
                    pause_ends_at = plat_now_ms() + 100;
                    vt::screen_script_each_sleep(during_pause);
                  }
                  if (frames == 3) game.quit = 1;
                });
      game_play_loop();
      vt::screen_script_each_sleep(nullptr);
      game_hooks = GameHooks{};
    } else {
      game.psyche_end_tick = game.clock + 1;
      game.psyche_step_tick = 0;
      game.clock += 10;
      game_psyche_step();
      EXPECT_EQ(game.psyche_end_tick, 0);
    }
    EXPECT_EQ(snd_bank.music.state != MUSIC_SILENT, k.playing_after)
        << k.event << " " << k.playing << " " << k.dead;
  }
}

TEST_F(Loop, ThePauseScreenShowsThePausedPicture) {
  gt::fresh_game(2);
  plat_input.pause_toggle = true;
  pause_ends_at = plat_now_ms() + 100;
  escape_in_pause = true;
  vt::screen_script_each_sleep([](uint64_t now) {
    if (now < pause_ends_at) return;
    // What the pause shows, looked at before it ends.
    const Bitmap& p = art.paused;
    const int x0 = (SCREEN_W - p.width) / 2, y0 = (SCREEN_H - p.height) / 3;
    int same = 0;
    for (int y = 0; y < p.height; y++)
      for (int x = 0; x < p.width; x++)
        same += plat_screen[(y0 + y) * SCREEN_W + x0 + x] == p.pixels[y * p.width + x];
    EXPECT_EQ(same, p.width * p.height);
    EXPECT_EQ(plat_screen[0], gfx_nearest_colour(0, 0, 0));
    EXPECT_TRUE(snd_is_playing(139));
    plat_input_seam_hold_key(SDL_SCANCODE_ESCAPE, true);
    vt::screen_script_each_sleep(nullptr);
  });
  EXPECT_FALSE(game_play_loop());
  vt::screen_script_each_sleep(nullptr);
  EXPECT_TRUE(game.quit);
}

// 2000 x 3 = 6000 paid in steps of 90: 67 steps, 6030 points.
TEST_F(Loop, TheTallyPaysTheBonusTimesTheMultiplierInNineties) {
  gt::fresh_game(1);
  game.bonus = 2000;
  game.multiplier = 3;
  game.score = 0;
  int steps = 0;
  int32_t last = 0;
  use_hooks(nullptr, [&](bool) {
    if (game.score != last) {
      EXPECT_EQ(game.score - last, 90);
      steps++;
      last = game.score;
    }
  });
  game_bonus_tally();
  EXPECT_EQ(steps, 67);
  EXPECT_EQ(game.score, 6030);
  EXPECT_EQ(game.bonus, 0);
  EXPECT_EQ(game.multiplier, 1);
}

TEST_F(Loop, CheatNineEndsTheWaveWithTheRestoreAndTally) {
  gt::fresh_game(1);
  cfg_options.cheat[CHEAT_M_ENDS_WAVE] = true;
  plat_input_seam_hold_key(SDL_SCANCODE_M, true);
  game.score = 0;
  EXPECT_EQ(game_play_frame(), 0);
  EXPECT_EQ(game.wave, 2);
  EXPECT_EQ(game.score, 23 * 90);  // the last step pays 90 too
  EXPECT_EQ(game.segments_left, 11);
  EXPECT_EQ(game.bonus, 2000);
}

// With debug on, F1..F8 each spawn their thing once per press.
TEST_F(Loop, TheDebugKeysSpawnEveryKind) {
  gt::fresh_game(2);
  cfg_options.debug = true;
  const int kinds[8] = {OBJ_FLEA, OBJ_SCORPION, OBJ_GECKO, OBJ_UFO,
                        OBJ_COIN, OBJ_TILE,     OBJ_PSYCHE, OBJ_UPROOTED};
  for (int k = 0; k < 8; k++) {
    game.shooter_x = fx(0);  // out of the way of what comes
    game_remove_kind(kinds[k]);
    plat_input_seam_hold_key(SDL_SCANCODE_F1 + k, true);
    game_play_frame();
    const int first = gt::count(kinds[k]);
    EXPECT_GE(first, 1) << "F" << k + 1;
    game_play_frame();  // still held: nothing more
    EXPECT_LE(gt::count(kinds[k]), first) << "F" << k + 1;
    plat_input_seam_hold_key(SDL_SCANCODE_F1 + k, false);
    game_play_frame();
  }
}

// The screen's pixels in a rectangle.
std::vector<uint8_t> pixels(int x, int y, int w, int h) {
  std::vector<uint8_t> out;
  for (int r = y; r < y + h; r++)
    for (int c = x; c < x + w; c++) out.push_back(plat_screen[r * SCREEN_W + c]);
  return out;
}

TEST_F(Loop, TheWaveNumberWrapsAfter99AndThePatternAfter121) {
  gt::fresh_game(1);
  const int h = art.numbers.frame_height;
  auto drawn = [&](int wave) {
    game.wave = wave;
    game.pattern_index = ((wave - 1) / 11) % 11;
    game_draw();
    return std::make_pair(pixels(500, 432, 58, h), pixels(0, 0, 64, 64));
  };
  const auto one = drawn(1), ninety_nine = drawn(99);
  EXPECT_NE(one.first, ninety_nine.first);
  EXPECT_EQ(drawn(100).first, one.first);
  EXPECT_EQ(drawn(198).first, ninety_nine.first);
  EXPECT_EQ(drawn(199).first, one.first);
  EXPECT_NE(drawn(12).second, one.second);
  EXPECT_EQ(drawn(122).second, one.second);
  EXPECT_EQ(drawn(132).second, one.second);
}

// A game's start shows nothing: the screen still holds the title, and the
// game's first frame fades in from black. A later wave's start shows the
// game's colours at once (they may have been flashed or tinted).
TEST_F(Loop, AGamesStartShowsNoFrameAndALaterWaveShowsItsColours) {
  const struct {
    bool new_game;
    const Palette* shown;
  } cases[] = {{true, &title_palette}, {false, &game_palette}};
  ASSERT_NE(std::memcmp(&title_palette, &game_palette, sizeof(Palette)), 0);
  for (const auto& k : cases) {
    gt::fresh_game(1);
    plat_set_palette(title_palette, true);
    if (k.new_game)
      game_reset(1, 3);
    else
      game_start_wave();
    EXPECT_EQ(std::memcmp(&plat_shown_palette, k.shown, sizeof(Palette)), 0) << k.new_game;
  }
}

// The demonstration's pilot keeps what its timers had left when the wave's
// clock starts again: a pause in its firing set late in a long wave ends a
// few ticks into the next, and a target is chosen again at once.
TEST_F(Loop, ThePilotsTimersFollowTheWavesClock) {
  gt::fresh_game(1);
  game.attract_mode = 1;
  game.clock = 3000;
  game.attract_firing = 0;
  game.attract_fire_tick = 3008;
  game.pilot_choose_tick = 3020;
  game.pilot_reaim_tick = 2990;
  game_start_wave();
  EXPECT_EQ(game.attract_fire_tick, 8);
  EXPECT_EQ(game.pilot_choose_tick, 20);
  EXPECT_EQ(game.pilot_reaim_tick, 0);
  bool fired = false;
  for (int frame = 0; frame < 6 && !fired; frame++) {
    game.clock += TICKS_PER_FRAME;
    fired = game_pilot_trigger();
  }
  EXPECT_TRUE(fired);
  game.attract_mode = 0;
}

// A recorded script of held keys plays the same game twice from the same
// seed: the state is the same after every frame.
TEST_F(Loop, TheSameSeedAndInputsGiveTheSameGame) {
  constexpr int FRAMES = 900;
  const int keys[] = {SDL_SCANCODE_LEFT, SDL_SCANCODE_RIGHT, SDL_SCANCODE_UP, SDL_SCANCODE_DOWN,
                      SDL_SCANCODE_SPACE};
  gt::fresh_game(3, 77);
  // The starting point of both plays, including what carries over.
  const GameState start = game;
  static GameObject start_objects[OBJECT_SLOTS];
  std::memcpy(start_objects, game_objects, sizeof game_objects);
  const ShroomField start_field = game_field;
  const uint64_t start_ms = plat_now_ms();

  std::vector<int> script;
  vt::ScriptedPlayer player;
  vt::script_start(&player, 5);
  std::vector<uint64_t> hashes[2];
  for (int play = 0; play < 2; play++) {
    game = start;
    std::memcpy(game_objects, start_objects, sizeof game_objects);
    game_field = start_field;
    plat_clock.sim_now = start_ms;
    snd_stop_all();
    SDL_srand(77);
    size_t frame = 0;
    use_hooks(
        [&] {
          int held = 0;
          if (play == 0) {
            vt::script_step(&player);
            for (int k = 0; k < 5; k++) held |= plat_scancode_down(keys[k]) << k;
            script.push_back(held);
          } else {
            held = frame < script.size() ? script[frame] : 0;
            for (int k = 0; k < 5; k++) plat_input_seam_hold_key(keys[k], held >> k & 1);
          }
          frame++;
        },
        [&](bool) {
          hashes[play].push_back(vt::game_state_hash());
          if (frame >= FRAMES) game.quit = 1;
        });
    game_play_loop();
    gt::release_keys();
  }
  ASSERT_GE(hashes[0].size(), (size_t)FRAMES);
  ASSERT_EQ(hashes[0].size(), hashes[1].size());
  for (size_t i = 0; i < hashes[0].size(); i++) ASSERT_EQ(hashes[0][i], hashes[1][i]) << "frame " << i;
}

}  // namespace
