// The about box, the poem box and the instruction pages: their loops played
// through with the screen script, and the moving parts on their own.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/input.h"
#include "platform/platform.h"
#include "screens/boxes.h"
#include "screens/instructions.h"
#include "screens/ui_common.h"
#include "screens_fixture.h"
#include "settings/artwork.h"
#include "settings/dialog_pieces.h"
#include "settings/pages.h"
#include "sound/sound.h"

namespace {

using Boxes = vt::ScreensTest;
using Pages = vt::ScreensTest;

// The thanks list replaced for one test.
struct ThanksList {
  std::vector<std::string> lines;
  char* saved[ART_THANKS_MAX];
  int saved_count;
  std::vector<char*> ptrs;
  explicit ThanksList(std::vector<std::string> l) : lines(std::move(l)) {
    saved_count = art_thanks_count;
    for (int i = 0; i < ART_THANKS_MAX; i++) saved[i] = art_thanks[i];
    for (std::string& s : lines) ptrs.push_back(&s[0]);
    for (size_t i = 0; i < ptrs.size(); i++) art_thanks[i] = ptrs[i];
    art_thanks_count = (int)ptrs.size();
  }
  ~ThanksList() {
    for (int i = 0; i < ART_THANKS_MAX; i++) art_thanks[i] = saved[i];
    art_thanks_count = saved_count;
  }
};

// Pixels of the thanks strip (304, 323, 150, 16) that are not white.
int marks_in_thanks_strip() {
  const uint8_t white = ui_index(UI_WHITE);
  int n = 0;
  for (int y = 323; y < 323 + 16; y++)
    for (int x = 304; x < 304 + 150; x++) n += plat_screen[y * SCREEN_W + x] != white;
  return n;
}

TEST(ThanksLines, EachLineStaysFortyPassesAndTheListComesRound) {
  ThanksList thanks({"one", "two", "three"});
  const std::pair<int, const char*> cases[] = {{0, "one"},   {39, "one"},   {40, "two"},
                                               {79, "two"},  {80, "three"}, {119, "three"},
                                               {120, "one"}, {240, "one"}};
  for (const auto& c : cases) EXPECT_STREQ(ui_thanks_line(c.first), c.second) << c.first;
}

TEST(ThanksLines, AnEmptyListHasNoLine) {
  ThanksList thanks({});
  EXPECT_EQ(ui_thanks_line(0), nullptr);
  EXPECT_EQ(ui_thanks_line(500), nullptr);
}

TEST_F(Boxes, TheAboutBoxShowsEachThanksLineAndBlanksTheStripForAnEmptyOne) {
  ThanksList thanks({"Thanks, first", "", "Thanks, third"});
  // The box opens in 15 ticks; then each pass lasts a tick, so the second
  // line's 40 passes run from about 0.9 s to 1.6 s.
  int first = -1, second = -1, third = -1;
  vt::screen_script_at(600, [&] { first = marks_in_thanks_strip(); });
  vt::screen_script_at(1250, [&] { second = marks_in_thanks_strip(); });
  vt::screen_script_at(2000, [&] { third = marks_in_thanks_strip(); });
  vt::screen_script_at(2100, [] { vt::push_click(10, 10); });
  ui_about_box();
  EXPECT_GT(first, 0);
  EXPECT_EQ(second, 0);
  EXPECT_GT(third, 0);
}

TEST_F(Boxes, WithoutThanksTheAboutBoxStillWaitsForAClick) {
  ThanksList thanks({});
  int marks = -1;
  vt::screen_script_at(3000, [&] { marks = marks_in_thanks_strip(); });
  vt::screen_script_at(9000, [] { vt::push_click(400, 365); });
  ui_about_box();
  EXPECT_GE(vt::screen_script_now(), 9000u);
  EXPECT_EQ(marks, 0);
}

TEST_F(Boxes, TheKeyThatClosesABoxMustBeLetGoBeforeTheTitleActsAgain) {
  for (int key : {SDL_SCANCODE_ESCAPE, SDL_SCANCODE_RETURN, SDL_SCANCODE_SPACE}) {
    SCOPED_TRACE(key);
    vt::screen_script_start();
    vt::screen_script_at(1000, [key] { vt::hold_key(key, true); });
    vt::screen_script_at(3000, [key] { vt::hold_key(key, false); });
    ui_about_box();
    EXPECT_GE(vt::screen_script_now(), 3000u);
    EXPECT_LT(vt::screen_script_now(), 3100u);
  }
}

// A tap whose press and release come in one batch of events (xdotool, a
// remote desktop) closes a box as a held key does.
TEST_F(Boxes, ATapClosesABox) {
  for (int key : {SDL_SCANCODE_ESCAPE, SDL_SCANCODE_RETURN, SDL_SCANCODE_SPACE}) {
    SCOPED_TRACE(key);
    vt::screen_script_start();
    vt::screen_script_at(2000, [key] { vt::push_key(key); });
    vt::screen_script_at(9000, [] { vt::push_click(400, 365); });  // should the tap be lost
    ui_about_box();
    EXPECT_GE(vt::screen_script_now(), 2000u);
    EXPECT_LT(vt::screen_script_now(), 2500u) << "closed by the tap, with the button's press";
  }
}

// The end times of every start of sound n seen so far.
void note_starts(int n, std::set<uint64_t>* ends) {
  for (const SoundChannel& c : snd_bank.channels)
    if (c.sound == n && c.end_ms) ends->insert(c.end_ms);
}

TEST_F(Boxes, ThePoemChirpsWhileXIsHeldThenWaitsForANewClick) {
  // The chirp is about a tenth of a second long and starts again whenever
  // it has ended, for as long as X is held (0 to 1.6 s).
  vt::hold_key(SDL_SCANCODE_X, true);
  std::set<uint64_t> held, after;
  for (uint64_t t = 300; t < 1600; t += 5) vt::screen_script_at(t, [&] { note_starts(133, &held); });
  vt::screen_script_at(1600, [] { vt::hold_key(SDL_SCANCODE_X, false); });
  for (uint64_t t = 1800; t < 3000; t += 5) vt::screen_script_at(t, [&] { note_starts(133, &after); });
  vt::screen_script_at(2000, [] { vt::push_key(SDL_SCANCODE_A); });  // a key press is not enough
  vt::screen_script_at(4000, [] { vt::push_click(300, 400); });
  ui_poem_box();
  EXPECT_GE(held.size(), 8u);
  EXPECT_LE(after.size(), 1u);  // at most the last chirp, no new one
  for (uint64_t end : after) EXPECT_TRUE(held.count(end));
  EXPECT_GE(vt::screen_script_now(), 4000u);
  EXPECT_EQ(ui_ok_button.x, 286);
}

TEST(Coins, ALaunchGoesUpFromTheStripWithAFrameOfTheSheet) {
  ASSERT_TRUE(vt::screens_up());
  for (int seed = 0; seed < 200; seed++) {
    SDL_srand((Uint64)seed);
    InstructionSprite s = {};
    s.sheet = &art.coin;
    ui_coin_launch(&s);
    EXPECT_NE(s.vx, 0);
    EXPECT_LE(s.vx, 69 << 12);
    EXPECT_GE(s.vx, -(69 << 12));
    EXPECT_LE(s.vy, -0x50000);
    EXPECT_GE(s.vy, -0x50000 - (19 << 15));
    EXPECT_GE(s.ox, 0);
    EXPECT_LT(s.ox, 48 << 16);
    EXPECT_GE(s.oy, 0);
    EXPECT_LT(s.oy, 300 << 16);
    EXPECT_GE(s.frame, 1);
    EXPECT_LE(s.frame, art.coin.frames);
  }
}

TEST(Coins, AFastLandingBouncesAndASlowOneStartsAgain) {
  ASSERT_TRUE(vt::screens_up());
  const int h = art.coin.frame_height;
  const int32_t one = 0x10000;
  // Falling at 5 px a pass (6 after this pass's gravity): bounces up at 5.
  InstructionSprite fast = {};
  fast.sheet = &art.coin;
  fast.oy = (480 - h - 2) * one;
  fast.vy = 5 * one + 0x8000;
  ui_coin_move(&fast);
  EXPECT_EQ(fast.oy, (480 - h) * one);
  EXPECT_EQ(fast.vy, one - 6 * one);
  // Falling at 2 px (3 after gravity): relaunched, upwards, from up to 299.
  InstructionSprite slow = {};
  slow.sheet = &art.coin;
  slow.oy = (480 - h - 1) * one;
  slow.vy = 2 * one;
  SDL_srand(5);
  ui_coin_move(&slow);
  EXPECT_LE(slow.vy, -0x50000);
  EXPECT_LT(slow.oy, 300 * one);
}

TEST(Coins, TheStripsEdgesTurnACoinBack) {
  ASSERT_TRUE(vt::screens_up());
  const int32_t one = 0x10000;
  InstructionSprite s = {};
  s.sheet = &art.coin;
  s.oy = 100 * one;
  s.vy = -20 * one;
  s.ox = 2 * one;
  s.vx = -3 * one;
  ui_coin_move(&s);
  EXPECT_EQ(s.ox, 0);
  EXPECT_EQ(s.vx, 3 * one);
  s.ox = 47 * one;
  s.vx = 3 * one;
  ui_coin_move(&s);
  EXPECT_EQ(s.ox, 48 * one);
  EXPECT_EQ(s.vx, -3 * one);
  s.oy = 1 * one;
  s.vy = -10 * one;
  ui_coin_move(&s);
  EXPECT_EQ(s.oy, 0);  // never above the top
}

TEST(PageSprites, TheFirstTwoPagesHaveTheirFixedSpritesAndTheThirdItsCoins) {
  ASSERT_TRUE(vt::screens_up());
  InstructionSprite s[UI_PAGE_SPRITES];
  EXPECT_EQ(ui_instruction_sprites(0, s, UI_PAGE_SPRITES), 10);
  EXPECT_EQ(s[3].sheet, &art.pede);
  EXPECT_EQ(s[3].x, 6);
  EXPECT_EQ(s[3].y, 225);
  EXPECT_EQ(s[3].frame, 38);
  EXPECT_EQ(s[9].sheet, &art.fodder);
  EXPECT_EQ(s[9].y, 440);
  EXPECT_EQ(ui_instruction_sprites(1, s, UI_PAGE_SPRITES), 3);
  EXPECT_EQ(s[1].sheet, &art.shroom);
  EXPECT_EQ(s[1].step, 4);
  for (int seed = 0; seed < 100; seed++) {
    SDL_srand((Uint64)seed);
    const int n = ui_instruction_sprites(2, s, UI_PAGE_SPRITES);
    EXPECT_GE(n, 5);
    EXPECT_LE(n, 14);
    for (int i = 0; i < n; i++) EXPECT_TRUE(s[i].bouncing && s[i].sheet == &art.coin);
  }
  EXPECT_EQ(ui_instruction_sprites(2, s, 3), 3);  // never more than the list holds
}

TEST(PageSprites, AnimationsRunToTheirLastFrameAndStartAgain) {
  ASSERT_TRUE(vt::screens_up());
  InstructionSprite pede = {&art.pede, 0, 0, 44, 32, 45, 1, false, 0, 0, 0, 0};
  ui_animate_sprite(&pede);
  EXPECT_EQ(pede.frame, 45);
  ui_animate_sprite(&pede);
  EXPECT_EQ(pede.frame, 32);
  // Without a last frame the sheet's count is the end; step 4 from 1 to 5.
  InstructionSprite shroom = {&art.shroom, 0, 0, 1, 5, 0, 4, false, 0, 0, 0, 0};
  int frame = 1;
  for (int pass = 0; pass < 40; pass++) {
    ui_animate_sprite(&shroom);
    frame += 4;
    if (frame > art.shroom.frames) frame = 5;
    ASSERT_EQ(shroom.frame, frame);
  }
  InstructionSprite still = {&art.yummie, 0, 0, 1, 0, 0, 0, false, 0, 0, 0, 0};
  ui_animate_sprite(&still);
  EXPECT_EQ(still.frame, 1);
}

TEST_F(Pages, AKeyPressedWhileAPageOpensDoesNotSkipIt) {
  // Page 0 opens with a flash of about half a second; a key pressed during
  // it is dropped, and the page waits for the next one at 3 s.
  std::vector<bool> next_page;
  vt::screen_script_at(200, [] { vt::push_key(SDL_SCANCODE_SPACE); });
  // Nor do the repeats of a key held from before.
  for (uint64_t t = 600; t <= 2900; t += 100) {
    vt::screen_script_at(t - 50, [] { vt::push_key(SDL_SCANCODE_SPACE, true); });
    vt::screen_script_at(t, [&] { next_page.push_back(snd_is_playing(165)); });
  }
  vt::screen_script_at(3000, [] { vt::push_key(SDL_SCANCODE_SPACE); });
  vt::screen_script_at(3100, [&] { next_page.push_back(snd_is_playing(165)); });
  vt::screen_script_at(6000, [] { vt::push_click(300, 300); });  // a click moves on too
  vt::screen_script_at(9000, [] { vt::push_key(SDL_SCANCODE_ESCAPE); });
  ui_instructions();
  std::vector<bool> expected(24, false);
  expected.push_back(true);
  EXPECT_EQ(next_page, expected);
  EXPECT_GE(vt::screen_script_now(), 9000u);
  EXPECT_LT(vt::screen_script_now(), 9500u);
}

}  // namespace
