/*
 * Brings the platform up once per process with a scratch copy of the demo artwork, and resets
 * shared platform and settings state around each screens test. screens_up caches its result, so
 * later calls neither retry nor redo the copy. SetUp restores defaults and starts the screen
 * script; TearDown stops it and lets go of every key.
 */
#include "screens_fixture.h"

#include <filesystem>

#include "files.h"
#include "platform/input.h"
#include "platform/layout.h"
#include "platform/platform.h"
#include "platform/pointer_keys.h"
#include "app/startup.h"
#include "platform/text.h"
#include "settings/artwork.h"
#include "settings/options.h"
#include "settings/scores.h"
#include "sound/sound.h"
#include "test_support.h"

namespace vt {

namespace {

struct Scratch {
  TempDir dir;
  std::string art;
  int state = 0;  // 0 not tried, 1 up, 2 failed
};
Scratch& scratch() {
  static Scratch s;
  return s;
}

}  // namespace

bool screens_up() {
  Scratch& s = scratch();
  // The state is marked failed before anything is tried, so a failure part way through is final
  // and every later call returns false at once.
  if (s.state != 0) return s.state == 1;
  s.state = 2;
  if (!platform_up()) return false;
  s.art = s.dir.file("art");
  std::error_code err;
  std::filesystem::copy(VORPANE_BUILD_DIR "/demo/artwork", s.art,
                        std::filesystem::copy_options::recursive, err);
  if (err) return false;
  plat_video.audio_ok = false;  // sounds last their length by the clock alone
  // Frames are not paced by the display: the simulated clock paces them.
  SDL_SetRenderVSync(plat_video.renderer, 0);
  // The artwork path is set before art_load_all, so code that reads app_artwork_path during the
  // load already sees the copy.
  plat_copy(app_artwork_path, sizeof app_artwork_path, s.art.c_str());
  if (!art_load_all(s.art.c_str())) return false;
  plat_enable_pointer_keys(true);
  s.state = 1;
  return true;
}

const std::string& screens_artwork() { return scratch().art; }

void press_noting_focus(uint64_t at, int scancode, std::vector<SDL_Rect>* seen) {
  screen_script_at(at, [scancode] { hold_key(scancode, true); });
  // The focus rectangle is read only after the key is let go, so the rectangle noted is the one
  // the press led to.
  screen_script_at(at + 100, [seen, scancode] {
    hold_key(scancode, false);
    SDL_Rect r;
    if (plat_pointer_focus_rect(&r)) seen->push_back(r);
  });
}

void ScreensTest::SetUp() {
  ASSERT_TRUE(screens_up());
  SDL_SetWindowSize(plat_video.window, 640, 480);
  SDL_SyncWindow(plat_video.window);
  cfg_options = cfg_default_options();
  cfg_apply_options();
  if (art_pack != 0) art_set_pack(0);
  cfg_read_scores(screens_artwork().c_str());
  snd_stop_all();
  plat_set_touch_play(false);
  plat_set_palette(title_palette, true);
  plat_clear_input();
  screen_script_start();
}

void ScreensTest::TearDown() {
  screen_script_stop();
  // Every scancode is let go, so a key a test left held cannot reach the next test.
  for (int sc = 0; sc < SDL_SCANCODE_COUNT; sc++) plat_input_seam_hold_key(sc, false);
  plat_clear_input();
}

}  // namespace vt
