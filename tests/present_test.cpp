// Presenting: the frames that reach the window, read back from the
// offscreen renderer.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

#include "gfx/bitmap.h"
#include "platform/layout.h"
#include "platform/platform.h"
#include "test_support.h"

namespace {

struct Readback {
  SDL_Surface* s = nullptr;
  explicit Readback(SDL_Surface* raw) {
    if (raw) {
      s = SDL_ConvertSurface(raw, SDL_PIXELFORMAT_ARGB8888);
      SDL_DestroySurface(raw);
    }
  }
  ~Readback() { SDL_DestroySurface(s); }
  uint32_t at(int x, int y) const {
    return ((const uint32_t*)((const uint8_t*)s->pixels + y * s->pitch))[x];
  }
};

class Present : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(vt::platform_up());
    plat_configure(plat_default_settings());
    for (int i = 0; i < 256; i++) plat_palette[i] = {i * 257, (255 - i) * 257, 0x8000};
    for (int i = 0; i < SCREEN_PIXELS; i++) plat_screen[i] = (uint8_t)(i % 251);
    plat_set_screen_frame(nullptr, false);
    plat_set_backdrop(nullptr);
    plat_show_cursor(0);
  }
  void resize(int w, int h) {
    SDL_SetWindowSize(plat_video.window, w, h);
    SDL_SyncWindow(plat_video.window);
    SDL_PumpEvents();
    plat_present_frame();
  }
  Readback shown() {
    plat_show();
    return Readback(SDL_RenderReadPixels(plat_video.renderer, nullptr));
  }
  uint32_t colour(int index) const {
    uint32_t lut[256];
    plat_palette_lut(plat_palette, lut);
    return lut[index];
  }
};

TEST_F(Present, WindowFirstSizeFollowsTheUsableBounds) {
  int w, h;
  plat_initial_window_size(1280, 900, &w, &h);
  EXPECT_EQ(w, 640);
  EXPECT_EQ(h, 480);
  plat_initial_window_size(1920, 1080, &w, &h);
  EXPECT_EQ(w, 1280);
  EXPECT_EQ(h, 960);
  plat_initial_window_size(0, 0, &w, &h);  // unknown bounds
  EXPECT_EQ(w, 1280);
  EXPECT_TRUE(plat_is_headless());
}

// Where the window opens, from the place saved in the options and the
// displays there are now (their usable areas; the first is the primary).
TEST(WindowOpening, TheSavedPlaceWhereItIsStillOnADisplay) {
  const SDL_Rect wide = {0, 0, 1920, 1080}, right = {1920, 0, 2560, 1440};
  const SDL_Rect left = {-1280, 100, 1280, 1024}, small = {0, 0, 1280, 900};
  const SDL_Rect taskbar = {0, 30, 1920, 1050};
  const struct {
    const char* what;
    PlatWindowPlace saved;
    std::vector<SDL_Rect> displays;
    PlatWindowOpening want;
  } cases[] = {
      {"first start: 1280 x 960, centred", {}, {wide}, {320, 60, 1280, 960, true}},
      {"first start on a small display", {}, {small}, {320, 210, 640, 480, true}},
      {"no display known", {}, {}, {0, 0, 1280, 960, false}},
      {"where it was left", {100, 50, 1000, 750, false}, {wide}, {100, 50, 1000, 750, true}},
      {"on the second display", {2100, 300, 1000, 750, false}, {wide, right}, {2100, 300, 1000, 750, true}},
      {"left of the primary", {-1200, 140, 1000, 750, false}, {wide, left}, {-1200, 140, 1000, 750, true}},
      {"its display is gone: centred on the primary, same size",
       {2100, 300, 1000, 750, false}, {wide}, {460, 165, 1000, 750, true}},
      {"far off every display", {-90000, 90000, 800, 600, false}, {wide, right}, {560, 240, 800, 600, true}},
      {"centre on the display, an edge past it: moved inside",
       {1200, 500, 1000, 750, false}, {wide}, {920, 330, 1000, 750, true}},
      {"larger than the display now: cut to it", {0, 0, 2560, 1440, false}, {wide}, {0, 0, 1920, 1080, true}},
      {"never cut below the screen", {0, 0, 1000, 750, false}, {{0, 0, 600, 400}}, {0, 0, 640, 480, true}},
      {"under a panel: moved below it", {10, 0, 1000, 750, false}, {taskbar}, {10, 30, 1000, 750, true}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const PlatWindowOpening o =
        plat_window_opening(c.saved, c.displays.data(), (int)c.displays.size(), 0);
    EXPECT_EQ(o.positioned, c.want.positioned);
    if (o.positioned) {
      EXPECT_EQ(o.x, c.want.x);
      EXPECT_EQ(o.y, c.want.y);
    }
    EXPECT_EQ(o.w, c.want.w);
    EXPECT_EQ(o.h, c.want.h);
  }
}

TEST_F(Present, ScreenFillsAnOutputOfItsOwnSize) {
  resize(640, 480);
  Readback r = shown();
  ASSERT_TRUE(r.s);
  ASSERT_EQ(r.s->w, 640);
  EXPECT_EQ(plat_layout.offx, 0);
  EXPECT_EQ(plat_layout.offy, 0);
  for (int y : {0, 1, 239, 479})
    for (int x : {0, 5, 320, 639}) ASSERT_EQ(r.at(x, y), colour(plat_screen[y * 640 + x]));
}

TEST_F(Present, LetterboxGetsTheTiledBackdropAndTheFrameRings) {
  std::vector<uint8_t> pixels(8 * 8);
  for (int i = 0; i < 64; i++) pixels[i] = (uint8_t)(200 + i % 8);
  Bitmap tile{8, 8, pixels.data(), {}};
  plat_set_backdrop(&tile);
  const uint8_t rings[7] = {10, 11, 12, 13, 14, 15, 16};
  plat_set_screen_frame(rings, true);
  resize(1920, 1080);
  Readback r = shown();
  ASSERT_TRUE(r.s);
  ASSERT_EQ(r.s->w, 1920) << r.s->h;
  ASSERT_EQ(plat_layout.offx, 320);
  ASSERT_EQ(plat_layout.offy, 60);
  // Ring j lies j * 2 output pixels outside the image (scale 2, 2 thick).
  for (int j = 1; j <= 7; j++) {
    EXPECT_EQ(r.at(320 - 2 * j, 500), colour(rings[j - 1])) << "left edge, ring " << j;
    EXPECT_EQ(r.at(320 + 1280 + 2 * j - 1, 500), colour(rings[j - 1])) << "right edge";
    EXPECT_EQ(r.at(900, 60 - 2 * j + 1), colour(rings[j - 1])) << "top edge";
  }
  // Beyond the rings the backdrop, magnified by the scale: output column x
  // shows tile column (x / 2) mod 8.
  for (int x : {0, 1, 2, 7, 15, 100}) EXPECT_EQ(r.at(x, 500), colour(200 + (x / 2) % 8)) << x;
  // The image itself, scaled by 2.
  EXPECT_EQ(r.at(320 + 2 * 10, 60 + 2 * 3), colour(plat_screen[3 * 640 + 10]));

  plat_video.phone = true;  // phones get no letterbox decoration
  Readback phone = shown();
  EXPECT_EQ(plat_layout.offx, 240);
  EXPECT_EQ(phone.at(10, 500), 0xFF000000u);
  EXPECT_EQ(phone.at(238, 500), 0xFF000000u);
  plat_video.phone = false;
  plat_set_backdrop(nullptr);
  plat_set_screen_frame(nullptr, false);
  resize(640, 480);
}

TEST_F(Present, CursorIsCompositedAndCutAtTheScreenEdge) {
  resize(640, 480);
  plat_cursor = {};
  plat_cursor.width = 8;
  plat_cursor.height = 2;
  plat_cursor.hot_x = 5;
  plat_cursor.hot_y = 0;
  for (int i = 0; i < 16; i++) plat_cursor.pixels[i] = 0xFF000000u | (uint32_t)(i + 1);
  plat_cursor.pixels[7] = 0;  // transparent
  plat_show_cursor(1);
  SDL_WarpMouseInWindow(plat_video.window, 2.5f, 100.5f);
  plat_show();
  const auto f = [](int i) { return plat_frame_argb(i); };
  // Pointer at screen x 2: columns 0..2 of the cursor fall left of the screen.
  for (int cx = 3; cx < 7; cx++) EXPECT_EQ(f(100 * 640 + (cx - 3)), 0xFF000000u | (uint32_t)(cx + 1));
  EXPECT_EQ(f(100 * 640 + 4), colour(plat_screen[100 * 640 + 4])) << "transparent pixel";
  EXPECT_EQ(f(101 * 640 + 0), 0xFF000000u | 12u);
  plat_show_cursor(2);  // any mode but 1 is off
  plat_show();
  EXPECT_EQ(plat_frame_argb(100 * 640), colour(plat_screen[100 * 640]));
  plat_cursor.width = 0;
}

// The hand is drawn only while the pointer is over the window: once the
// window has lost the pointer the hand is not left where it was. (The
// offscreen system moves the pointer and the keyboard together; a real
// window with the keyboard but not the pointer is looked at by
// scripts/window-check.)
TEST_F(Present, CursorShowsOnlyWhileThePointerIsInTheWindow) {
  resize(640, 480);
  plat_cursor = {};
  plat_cursor.width = plat_cursor.height = 2;
  for (int i = 0; i < 4; i++) plat_cursor.pixels[i] = 0xFF0000FFu;
  plat_show_cursor(1);
  const int middle = 200 * 640 + 300;
  auto hand_at = [](int i) { return plat_frame_argb(i) == 0xFF0000FFu; };

  SDL_WarpMouseInWindow(plat_video.window, 300.5f, 200.5f);
  plat_show();
  EXPECT_TRUE(hand_at(middle));

  SDL_HideWindow(plat_video.window);
  SDL_PumpEvents();
  ASSERT_FALSE(SDL_GetWindowFlags(plat_video.window) & SDL_WINDOW_MOUSE_FOCUS);
  plat_show();
  EXPECT_FALSE(hand_at(middle)) << "the hand stayed where the pointer was";

  SDL_ShowWindow(plat_video.window);
  SDL_WarpMouseInWindow(plat_video.window, 0.5f, 0.5f);
  SDL_PumpEvents();
  plat_show();
  EXPECT_TRUE(hand_at(0));
  plat_show_cursor(0);
  plat_cursor.width = 0;
}

// The textures take R, G, B, A bytes on the OpenGL renderer and B, G, R, A
// elsewhere; the frame is written in their order, so the colours on the
// window (and the cursor's) are the same in both.
TEST_F(Present, EitherByteOrderShowsTheSameColours) {
  resize(640, 480);
  const SDL_PixelFormat was = plat_video.frame_format;
  plat_cursor = {};
  plat_cursor.width = plat_cursor.height = 1;
  plat_cursor.pixels[0] = 0xFF123456u;
  for (SDL_PixelFormat format : {SDL_PIXELFORMAT_ABGR8888, SDL_PIXELFORMAT_ARGB8888}) {
    ASSERT_TRUE(plat_make_frame_textures(format)) << SDL_GetError();
    plat_show_cursor(1);
    SDL_WarpMouseInWindow(plat_video.window, 300.5f, 200.5f);
    Readback r = shown();
    ASSERT_TRUE(r.s);
    for (int y : {0, 239, 479})
      for (int x : {0, 320, 639})
        ASSERT_EQ(r.at(x, y), colour(plat_screen[y * 640 + x])) << SDL_GetPixelFormatName(format);
    // The cursor is only composited into a focused window.
    if (SDL_GetWindowFlags(plat_video.window) & (SDL_WINDOW_INPUT_FOCUS | SDL_WINDOW_MOUSE_FOCUS)) {
      EXPECT_EQ(r.at(300, 200), 0xFF123456u) << SDL_GetPixelFormatName(format);
      EXPECT_EQ(plat_frame_argb(200 * 640 + 300), 0xFF123456u);
    }
    EXPECT_EQ(plat_frame_argb(240 * 640 + 7), colour(plat_screen[240 * 640 + 7]));
  }
  plat_show_cursor(0);
  plat_cursor.width = 0;
  ASSERT_TRUE(plat_make_frame_textures(was));
}

// A present puts a frame on the window only when something it shows has
// changed since the last one; each change of what it draws from counts.
TEST_F(Present, AFrameAlreadyShownIsNotPresentedAgain) {
  std::vector<uint8_t> pixels(8 * 8, 200);
  Bitmap tile{8, 8, pixels.data(), {}};
  const uint8_t rings[7] = {10, 11, 12, 13, 14, 15, 16};
  plat_cursor = {};
  plat_cursor.width = plat_cursor.height = 2;
  for (uint32_t& p : plat_cursor.pixels) p = 0xFFFF0000u;
  const struct {
    const char* what;
    std::function<void()> change;
    bool presents;
  } cases[] = {
      {"nothing", [] {}, false},
      {"a pixel of the screen", [] { plat_screen[SCREEN_PIXELS - 1] ^= 1; }, true},
      {"a palette entry", [] { plat_palette[0].r ^= 0x100; }, true},
      {"a palette entry below the 8 bits shown", [] { plat_palette[0].r ^= 1; }, false},
      {"the window's size", [] { SDL_SetWindowSize(plat_video.window, 1920, 1080); }, true},
      {"the same size again", [] {}, false},
      {"a backdrop", [&] { plat_set_backdrop(&tile); }, true},
      {"a pixel of the backdrop", [&] { pixels[9] = 201; }, true},
      {"the frame's rings", [&] { plat_set_screen_frame(rings, true); }, true},
      {"the rings set again", [&] { plat_set_screen_frame(rings, true); }, false},
      {"the cursor on",
       [] {
         SDL_WarpMouseInWindow(plat_video.window, 50.5f, 60.5f);
         plat_show_cursor(1);
       },
       true},
      {"the pointer moved", [] { SDL_WarpMouseInWindow(plat_video.window, 300.5f, 200.5f); }, true},
      {"the pointer where it was", [] { SDL_WarpMouseInWindow(plat_video.window, 300.5f, 200.5f); },
       false},
      {"the cursor's picture", [] { plat_cursor.pixels[0] = 0xFF00FF00u; }, true},
      {"the cursor off", [] { plat_show_cursor(0); }, true},
      {"the pointer moved with the cursor off",
       [] { SDL_WarpMouseInWindow(plat_video.window, 100.5f, 100.5f); }, false},
      {"the scale option", [] { vt::configure_one([](PlatSettings& s) { s.scale = 1; }); }, true},
      {"the window uncovered", [] { plat_present_invalidate(); }, true},
  };
  plat_show();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.change();
    SDL_SyncWindow(plat_video.window);
    SDL_PumpEvents();
    const uint64_t before = plat_presents();
    plat_show();
    EXPECT_EQ(plat_presents() - before, c.presents ? 1u : 0u);
    plat_show();
    EXPECT_EQ(plat_presents() - before, c.presents ? 1u : 0u) << "shown again";
  }
  plat_show_cursor(0);
  plat_cursor.width = 0;
  plat_set_backdrop(nullptr);
  plat_set_screen_frame(nullptr, false);
  resize(640, 480);
}

}  // namespace
