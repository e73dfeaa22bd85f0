// The options dialog: what each row changes, and the dialog played through
// with the screen script (tabs, rows, OK, Cancel and the keys).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "files.h"
#include "gfx/sprite_sheet.h"
#include "log_capture.h"
#include "platform/input.h"
#include "platform/layout.h"
#include "platform/platform.h"
#include "platform/pointer_keys.h"
#include "app/startup.h"
#include "screens/options_dialog.h"
#include "screens/title.h"
#include "screens/ui_common.h"
#include "screens_fixture.h"
#include "settings/artwork.h"
#include "settings/options.h"
#include "sound/sound.h"

namespace {

using Dialog = vt::ScreensTest;

std::vector<OptionEntry> tab_entries(int tab) {
  OptionEntry e[OPTION_ENTRIES_MAX];
  const int n = ui_options_entries(tab, e, OPTION_ENTRIES_MAX);
  return std::vector<OptionEntry>(e, e + n);
}

// The row of a tab with this label.
OptionEntry row(int tab, const char* label) {
  for (const OptionEntry& e : tab_entries(tab))
    if (std::strcmp(e.label, label) == 0) return e;
  ADD_FAILURE() << "no row " << label;
  return OptionEntry{};
}

// Where to click a row: inside its 17-pixel band.
int row_y(int tab, const char* label) {
  const std::vector<OptionEntry> e = tab_entries(tab);
  for (size_t j = 0; j < e.size(); j++)
    if (std::strcmp(e[j].label, label) == 0) return 94 + 20 * (int)j + 8;
  ADD_FAILURE() << "no row " << label;
  return 0;
}

void click_tab(uint64_t at, int tab) {
  vt::screen_script_at(at, [tab] {
    int x, w;
    ui_option_tab_span(tab, &x, &w);
    vt::push_click(x + w / 2, 66);
  });
}

void click_ok(uint64_t at) {
  vt::screen_script_at(at, [] { vt::push_click(580, 440); });
}
void click_cancel(uint64_t at) {
  vt::screen_script_at(at, [] { vt::push_click(500, 440); });
}

bool same_pixels(const SpriteSheet& a, const SpriteSheet& b) {
  return a.bitmap.width == b.bitmap.width && a.bitmap.height == b.bitmap.height &&
         a.bitmap.pixels && b.bitmap.pixels &&
         std::memcmp(a.bitmap.pixels, b.bitmap.pixels,
                     (size_t)a.bitmap.width * (size_t)a.bitmap.height) == 0;
}

TEST(OptionRows, NumbersStepAndWrapAround) {
  struct Case {
    const char* key;
    int Options::*field;
    int from, to;
  };
  const Case cases[] = {
      {"deadzone", &Options::deadzone, 25, 30},      {"deadzone", &Options::deadzone, 45, 50},
      {"deadzone", &Options::deadzone, 50, 5},       {"deadzone", &Options::deadzone, 90, 5},
      {"deadzone", &Options::deadzone, 0, 5},        {"startwave", &Options::startwave, 1, 2},
      {"startwave", &Options::startwave, 29, 30},    {"startwave", &Options::startwave, 30, 1},
      {"mousespeed", &Options::mousespeed, 25, 50},  {"mousespeed", &Options::mousespeed, 100, 150},
      {"mousespeed", &Options::mousespeed, 1600, 50}, {"mousespeed", &Options::mousespeed, 1200, 50},
      {"mousespeed", &Options::mousespeed, 799, 800}, {"mousespeed", &Options::mousespeed, 250, 300},
      {"mousespeed", &Options::mousespeed, 800, 1200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " from " + std::to_string(c.from));
    cfg_options = cfg_default_options();
    cfg_options.*c.field = c.from;
    const OptionEntry e = {OPT_NUMBER, SET_OPTION, c.key, 0, "n", nullptr};
    ui_option_change(e);
    EXPECT_EQ(cfg_options.*c.field, c.to);
    EXPECT_FALSE(ui_option_is_on(e));
  }
  // The whole walk of the mouse speed.
  cfg_options.mousespeed = 50;
  const int walk[] = {100, 150, 200, 300, 400, 600, 800, 1200, 50};
  for (int speed : walk) {
    ui_option_change({OPT_NUMBER, SET_OPTION, "mousespeed", 0, "n", nullptr});
    EXPECT_EQ(cfg_options.mousespeed, speed);
  }
}

TEST(OptionRows, EveryToggleFlipsOneSettingAndBackAndChoicesSelect) {
  for (int tab = 0; tab < OPTION_TAB_COUNT; tab++)
    for (const OptionEntry& e : tab_entries(tab)) {
      if (e.kind != OPT_TOGGLE || (e.key && std::strcmp(e.key, "mouseabs") == 0)) continue;
      SCOPED_TRACE(e.label);
      cfg_options = cfg_default_options();
      const Options before = cfg_options;
      const bool was_on = ui_option_is_on(e);
      ui_option_change(e);
      EXPECT_NE(ui_option_is_on(e), was_on);
      int differing = 0;
      const uint8_t *a = (const uint8_t*)&before, *b = (const uint8_t*)&cfg_options;
      for (size_t k = 0; k < sizeof(Options); k++) differing += a[k] != b[k];
      EXPECT_EQ(differing, 1);
      ui_option_change(e);
      EXPECT_EQ(std::memcmp(&before, &cfg_options, sizeof(Options)), 0);
    }
  cfg_options = cfg_default_options();
  ui_option_change(row(0, "Fill the window"));
  EXPECT_EQ(cfg_options.scale, 1);
  EXPECT_TRUE(ui_option_is_on(row(0, "Fill the window")));
  EXPECT_FALSE(ui_option_is_on(row(0, "Whole numbers")));
}

// A row that names a key the table lacks, or a key of the wrong kind,
// would be a row that does nothing: every named key is a row of the table,
// toggles name flags (a numbered flag within its count), numbers name a
// number with a walk, choices a number whose range holds the choice.
TEST(OptionRows, EveryRowNamesAnOptionOfItsKind) {
  int named = 0;
  for (int tab = 0; tab < OPTION_TAB_COUNT; tab++)
    for (const OptionEntry& e : tab_entries(tab)) {
      SCOPED_TRACE(e.label);
      const bool clickable = e.kind == OPT_CHOICE || e.kind == OPT_TOGGLE || e.kind == OPT_NUMBER;
      EXPECT_EQ(clickable, e.setting != SET_NONE);
      if (e.setting != SET_OPTION) {
        EXPECT_EQ(e.key, nullptr);
        continue;
      }
      ASSERT_NE(e.key, nullptr);
      const CfgOptionRow* r = cfg_option_row(e.key);
      ASSERT_NE(r, nullptr) << e.key;
      named++;
      switch (e.kind) {
        case OPT_TOGGLE:
          EXPECT_TRUE(r->type == CFG_FLAG || (r->type == CFG_FLAGS && e.index < r->count));
          break;
        case OPT_NUMBER:
          EXPECT_EQ(r->type, CFG_NUMBER);
          EXPECT_TRUE(r->walk.step > 0 || r->walk.step_count > 0);
          break;
        case OPT_CHOICE:
          EXPECT_EQ(r->type, CFG_NUMBER);
          EXPECT_TRUE(e.index >= r->least && e.index <= r->most);
          break;
        default: ADD_FAILURE() << "a header or note names a key";
      }
    }
  EXPECT_GT(named, 0);
}

TEST(OptionRows, DevicesAndNumberedFlagsAreTheRightOnes) {
  cfg_options = cfg_default_options();
  ui_option_change(row(1, "Controller"));
  EXPECT_FALSE(cfg_options.pad);
  ui_option_change(row(1, "Touch controls"));
  EXPECT_FALSE(cfg_options.touch);
  ui_option_change(row(2, "KLIQ"));
  EXPECT_TRUE(cfg_options.cheat[7]);
  ui_option_change(row(3, "Attract mode"));
  EXPECT_FALSE(cfg_options.enh[2]);
  ui_option_change(row(4, "Spawn keys"));
  EXPECT_TRUE(cfg_options.debug);
  ui_option_change(row(0, "Open maximized"));
  EXPECT_TRUE(cfg_options.maximize);
}

TEST(OptionRows, TargetsAreTabsRowsThenCancelAndOkAndNeverMoreThan40) {
  SDL_Rect r[PLAT_FOCUS_MAX];
  const std::vector<OptionEntry> controls = tab_entries(1);
  const int n = ui_options_targets(controls.data(), (int)controls.size(), r, PLAT_FOCUS_MAX);
  ASSERT_EQ(n, 5 + 7 + 2);  // five toggles and two numbers can be clicked
  for (int t = 0; t < 5; t++) EXPECT_EQ(r[t].y, 56);
  EXPECT_EQ(r[5].y, 94 + 20 * 1);
  EXPECT_EQ(r[11].y, 94 + 20 * 7);
  EXPECT_EQ(r[12].x, 470);
  EXPECT_EQ(r[13].x, 549);

  // A list with more rows than fit: the rows stop at 38 targets, so that
  // Cancel and OK are still the last two of the 40 a screen may publish.
  std::vector<OptionEntry> many(40, OptionEntry{OPT_TOGGLE, SET_OPTION, "debug", 0, "x", nullptr});
  const int m = ui_options_targets(many.data(), (int)many.size(), r, PLAT_FOCUS_MAX);
  EXPECT_EQ(m, 40);
  EXPECT_EQ(r[37].y, 94 + 20 * 32);
  EXPECT_EQ(r[38].x, 470);
  EXPECT_EQ(r[39].x, 549);
}

TEST_F(Dialog, FortyFiveTargetsKeepTheFirstForty) {
  SDL_Rect column[45];
  for (int i = 0; i < 45; i++) column[i] = SDL_Rect{100, 2 + 10 * i, 50, 8};
  plat_set_focus_targets(column, 45, 38);
  SDL_Rect focus = {};
  uint64_t now = 500000;
  for (int press = 0; press < 10; press++) {
    plat_input_seam_hold_key(SDL_SCANCODE_DOWN, true);
    plat_pump_events_at(now += 10);
    plat_input_seam_hold_key(SDL_SCANCODE_DOWN, false);
    plat_pump_events_at(now += 10);
  }
  ASSERT_TRUE(plat_pointer_focus_rect(&focus));
  EXPECT_EQ(focus.y, column[39].y);  // the walk ends at the 40th
}

TEST_F(Dialog, ArrowKeysWalkTheTabsFromTheCurrentOne) {
  std::vector<SDL_Rect> seen;
  click_tab(1000, 2);
  const int keys[] = {SDL_SCANCODE_RIGHT, SDL_SCANCODE_RIGHT, SDL_SCANCODE_RIGHT,
                      SDL_SCANCODE_LEFT, SDL_SCANCODE_DOWN};
  uint64_t t = 1500;
  for (int k : keys) vt::press_noting_focus(t += 300, k, &seen);
  click_cancel(t + 500);
  ui_options_dialog();
  // The first press finds the focus on the current tab; Right and Left walk
  // the tab row; Down leaves it for the first row of the page ("Vorpane").
  int x[OPTION_TAB_COUNT], w;
  for (int tab = 0; tab < OPTION_TAB_COUNT; tab++) ui_option_tab_span(tab, &x[tab], &w);
  const std::pair<int, int> expected[] = {
      {x[2], 56}, {x[3], 56}, {x[4], 56}, {x[3], 56}, {40, 94 + 20 * 1}};
  ASSERT_EQ(seen.size(), 5u);
  for (size_t k = 0; k < 5; k++) {
    EXPECT_EQ(seen[k].x, expected[k].first) << k;
    EXPECT_EQ(seen[k].y, expected[k].second) << k;
  }
}

TEST_F(Dialog, ChoosingAPackReloadsAtOnceAndCancelPutsItBack) {
  SpriteSheet base = {}, pack = {};
  ASSERT_TRUE(gfx_load_sprite_sheet(&base, vt::screens_artwork().c_str(), "shooter"));
  ASSERT_TRUE(gfx_load_sprite_sheet(&pack, (vt::screens_artwork() + "/packs/felters").c_str(), "shooter"));
  ASSERT_FALSE(same_pixels(base, pack));
  bool pack_in_place = false;
  click_tab(1000, 2);
  const int y = row_y(2, "The Felters");
  vt::screen_script_at(1500, [y] { vt::push_click(100, y); });
  vt::screen_script_at(2000, [&] { pack_in_place = art_pack == 2 && same_pixels(art.shooter, pack); });
  click_cancel(2500);
  ui_options_dialog();
  EXPECT_TRUE(pack_in_place);
  EXPECT_EQ(art_pack, 0);
  EXPECT_TRUE(same_pixels(art.shooter, base));
  gfx_free_bitmap(&base.bitmap);
  gfx_free_bitmap(&pack.bitmap);
}

TEST_F(Dialog, OkKeepsAPackAndTheWrittenOptionsHoldIt) {
  click_tab(1000, 2);
  const int y = row_y(2, "The Felters");
  vt::screen_script_at(1500, [y] { vt::push_click(100, y); });
  click_ok(2500);
  app_menu_action(MENU_OPTIONS);
  EXPECT_EQ(art_pack, 2);
  const std::vector<std::string> lines =
      vt::split_lines(vt::read_file(vt::screens_artwork() + "/options.txt"));
  EXPECT_NE(std::find(lines.begin(), lines.end(), "pack 2"), lines.end());
}

TEST_F(Dialog, CancelReappliesTheMouseModeOnlyWhenItChanged) {
  // The mouse captured for play, on a system that refuses relative mode:
  // every time the mode is applied without "track the pointer" the refusal
  // is logged, which counts the applications.
  plat_input_seam_refuse_relative(true);
  plat_set_relative_mouse(true);
  auto refusals = [](const vt::LogCapture& log) {
    int n = 0;
    for (const std::string& l : log.lines) n += l.find("relative mode refused") != std::string::npos;
    return n;
  };
  {
    vt::LogCapture log;
    click_tab(1000, 1);
    const int y = row_y(1, "Track the pointer directly");
    vt::screen_script_at(1500, [y] { vt::push_click(100, y); });
    click_cancel(2500);
    ui_options_dialog();
    EXPECT_FALSE(cfg_options.mouseabs);
    EXPECT_EQ(refusals(log), 1);  // once, by the Cancel
  }
  {
    vt::screen_script_start();
    vt::LogCapture log;
    click_tab(1000, 1);
    click_cancel(2500);
    ui_options_dialog();
    EXPECT_EQ(refusals(log), 0);
  }
  plat_set_relative_mouse(false);
  plat_input_seam_refuse_relative(false);
}

// Changes made, then the dialog ended by held keys.
struct KeyCase {
  std::vector<int> keys;
  bool kept;
};

TEST_F(Dialog, ReturnOrKeypadEnterKeepEscapeAloneCancels) {
  const KeyCase cases[] = {
      {{SDL_SCANCODE_RETURN}, true},
      {{SDL_SCANCODE_KP_ENTER}, true},
      {{SDL_SCANCODE_ESCAPE, SDL_SCANCODE_RETURN}, true},
      {{SDL_SCANCODE_ESCAPE}, false},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.keys.size());
    vt::screen_script_start();
    cfg_options = cfg_default_options();
    click_tab(1000, 3);
    const int y = row_y(3, "Starting wave");
    vt::screen_script_at(1500, [y] { vt::push_click(100, y); });
    vt::screen_script_at(2000, [&] {
      for (int k : c.keys) vt::hold_key(k, true);
    });
    vt::screen_script_at(2500, [&] {
      for (int k : c.keys) vt::hold_key(k, false);
    });
    ui_options_dialog();
    EXPECT_EQ(cfg_options.startwave, c.kept ? 2 : 1);
  }
}

TEST_F(Dialog, ClicksOnHeadersNotesAndTabGapsDoNothing) {
  const Options before = cfg_options;
  bool quiet = true;
  click_tab(1000, 1);
  vt::screen_script_at(1500, [] { vt::push_click(100, 94 + 8); });            // the "Devices" header
  vt::screen_script_at(1700, [&] { quiet = quiet && !snd_is_playing(138) && !snd_is_playing(156); });
  vt::screen_script_at(1800, [] { vt::push_click(100, 94 + 20 * 8 + 8); });   // the note
  vt::screen_script_at(2000, [&] { quiet = quiet && !snd_is_playing(138) && !snd_is_playing(156); });
  vt::screen_script_at(2100, [] { vt::push_click(470, 100); });              // right of the rows
  vt::screen_script_at(2300, [&] { quiet = quiet && !snd_is_playing(138) && !snd_is_playing(156); });
  click_ok(2500);
  ui_options_dialog();
  EXPECT_TRUE(quiet);
  EXPECT_EQ(std::memcmp(&before, &cfg_options, sizeof(Options)), 0);
}

TEST_F(Dialog, ARowClickSoundsOnOrOff) {
  bool on_sound = false, off_sound = false;
  click_tab(1000, 4);
  const int y = row_y(4, "Spawn keys");
  vt::screen_script_at(1500, [y] { vt::push_click(100, y); });
  vt::screen_script_at(1550, [&] { on_sound = snd_is_playing(156); });
  vt::screen_script_at(2000, [y] { vt::push_click(100, y); });
  vt::screen_script_at(2050, [&] { off_sound = snd_is_playing(138); });
  click_ok(2500);
  ui_options_dialog();
  EXPECT_TRUE(on_sound);
  EXPECT_TRUE(off_sound);
  EXPECT_FALSE(cfg_options.debug);
}

// The platform scales by what it was handed, not by the options as they
// stand: a change made behind its back shows nothing, the dialog's click
// shows at once, and Cancel hands the old scale back. In a 1000 x 700
// window whole numbers give 1, filling about 700 / 480 (the image keeps
// whole output pixels).
TEST_F(Dialog, TheScaleReachesThePresentOnlyThroughTheHandOver) {
  SDL_SetWindowSize(plat_video.window, 1000, 700);
  SDL_SyncWindow(plat_video.window);
  SDL_PumpEvents();
  auto presented_scale = [] {
    plat_show();
    plat_present_frame();
    return plat_layout.scale;
  };
  cfg_options.scale = 1;
  EXPECT_FLOAT_EQ(presented_scale(), 1.0f);
  EXPECT_EQ(plat_settings.scale, 0);
  cfg_options.scale = 0;

  float during = 0;
  const int y = row_y(0, "Fill the window");
  vt::screen_script_at(1500, [y] { vt::push_click(100, y); });
  vt::screen_script_at(2000, [&] { during = presented_scale(); });
  click_cancel(2500);
  ui_options_dialog();
  EXPECT_NEAR(during, 700.0f / 480.0f, 0.002f);
  EXPECT_EQ(cfg_options.scale, 0);
  EXPECT_FLOAT_EQ(presented_scale(), 1.0f);
}

}  // namespace
