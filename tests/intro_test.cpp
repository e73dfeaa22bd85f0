// The intro, played through on the simulated clock.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/platform.h"
#include "screens/title.h"
#include "screens/ui_common.h"
#include "screens_fixture.h"
#include "settings/artwork.h"
#include "sound/sound.h"

namespace {

using Intro = vt::ScreensTest;

bool same(const PaletteEntry& a, const PaletteEntry& b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

// How many steps palette b is rotated from a over entries 1..246 (towards
// the lower index), or -1 when it is no such rotation or the other entries
// differ.
int rotation(const Palette& a, const Palette& b) {
  for (int k : {0, 247, 248, 249, 250, 251, 252, 253, 254, 255})
    if (!same(a[k], b[k])) return -1;
  for (int steps = 0; steps < 246; steps++) {
    bool all = true;
    for (int i = 0; i < 246 && all; i++) all = same(b[1 + i], a[1 + (i + steps) % 246]);
    if (all) return steps;
  }
  return -1;
}

TEST(ColourCycle, EntriesOneTo246TurnTowardsTheLowerIndex) {
  Palette p;
  for (int i = 0; i < 256; i++) p[i] = {i, 2 * i, 3 * i};
  ui_cycle_colours(&p);
  EXPECT_EQ(p[0].r, 0);
  EXPECT_EQ(p[1].r, 2);
  EXPECT_EQ(p[245].r, 246);
  EXPECT_EQ(p[246].r, 1);
  EXPECT_EQ(p[246].b, 3);
  EXPECT_EQ(p[247].r, 247);
  EXPECT_EQ(p[255].r, 255);
}

TEST_F(Intro, TheLogoThenTheTitlePictureCyclingUntilAKeyStopsIt) {
  const Bitmap& logo = art.brindlex_logo;
  const Bitmap& title = art.vorpane_intro;
  Palette logo_shown = {}, first = {}, later = {};
  bool logo_centred = false, picture_centred = false, music_on_key = true;
  uint64_t key_at = 6200;
  vt::screen_script_at(1500, [&] {
    logo_shown = plat_shown_palette;
    const int x = (SCREEN_W - logo.width) / 2, y = (SCREEN_H - logo.height) / 2;
    logo_centred = std::memcmp(plat_screen + (y + logo.height / 2) * SCREEN_W + x,
                               logo.pixels + logo.height / 2 * logo.width, (size_t)logo.width) == 0;
  });
  vt::screen_script_at(5800, [&] {
    first = plat_shown_palette;
    const int x = (SCREEN_W - title.width) / 2, y = (SCREEN_H - title.height) / 2;
    picture_centred = std::memcmp(plat_screen + (y + title.height / 3) * SCREEN_W + x,
                                  title.pixels + title.height / 3 * title.width, (size_t)title.width) == 0;
  });
  // The repeats of a key held since before do not end it.
  vt::screen_script_at(5900, [] { vt::push_key(SDL_SCANCODE_SPACE, true); });
  vt::screen_script_at(6100, [&] { later = plat_shown_palette; });
  vt::screen_script_at(key_at, [] { vt::push_key(SDL_SCANCODE_SPACE); });
  vt::screen_script_at(key_at + 60, [&] { music_on_key = snd_is_playing(143); });
  ui_intro();

  EXPECT_EQ(std::memcmp(&logo_shown, &logo.palette, sizeof(Palette)), 0);
  EXPECT_TRUE(logo_centred);
  EXPECT_TRUE(picture_centred);
  // Cycling, one step every three ticks (about 50 ms): 300 ms apart, six.
  const int a = rotation(title.palette, first), b = rotation(title.palette, later);
  EXPECT_GE(a, 1);
  EXPECT_EQ(b - a, 6);
  EXPECT_FALSE(music_on_key);
  // A key ends the cycling: what follows is the closing flash alone.
  EXPECT_LT(vt::screen_script_now(), key_at + 3000);
  EXPECT_EQ(std::memcmp(&plat_palette, &title_palette, sizeof(Palette)), 0);
}

TEST_F(Intro, LeftAloneTheCyclingLastsAsLongAsTheTitleMusic) {
  // The cycling starts about 4 s in and ends with sound 143 (7.5 s of the
  // demo artwork), well before its 180 steps (9 s) are up.
  const uint64_t music = snd_duration_ms(snd_bank.clips[143]);
  ASSERT_GT(music, 1000u);
  ASSERT_LT(music, 8900u);
  uint64_t cycling_ended = 0;  // the last moment a turned palette was shown
  for (uint64_t t = 4000; t < 30000; t += 50)
    vt::screen_script_at(t, [&] {
      if (rotation(art.vorpane_intro.palette, plat_shown_palette) > 0) cycling_ended = vt::screen_script_now();
    });
  ui_intro();
  ASSERT_GT(cycling_ended, 0u);
  EXPECT_GT(cycling_ended, 4000 + music - 500);
  EXPECT_LT(cycling_ended, 4000 + music + 1500);
}

// A sound whose file claims a long time (a damaged one at a plausible rate)
// holds a wait on it no longer than SND_WAIT_MAX_MS; a real one is waited
// out to its end.
TEST_F(Intro, TheFlashWaitsForItsSoundButNoLongerThanTheBound) {
  const SoundClip saved = snd_bank.clips[128];
  const struct {
    uint64_t sound_ms;
    uint64_t flash_ms;  // how long ui_flash then takes
  } cases[] = {
      {2000, 2000},                // the sound outlasts the fades: it sets the length
      {60000, 83 + 420 + 9000},    // five ticks, 60 fade steps, then the bound
      {3600000, 83 + 420 + 9000},  // an hour
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sound_ms);
    SoundClip clip{};
    clip.audio = {SDL_AUDIO_U8, 1, 22050};
    clip.length = (uint32_t)(22050 * c.sound_ms / 1000);
    clip.data = (uint8_t*)SDL_calloc(1, clip.length);
    clip.loaded = clip.data != nullptr;
    ASSERT_TRUE(clip.loaded);
    snd_bank.clips[128] = clip;
    const uint64_t from = vt::screen_script_now();
    ui_flash();
    EXPECT_EQ(vt::screen_script_now() - from, c.flash_ms);
    snd_stop_all();
    SDL_free(clip.data);
  }
  snd_bank.clips[128] = saved;
}

}  // namespace
