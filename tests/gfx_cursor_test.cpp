// The artwork cursor file: colours, letter pixels, hot spot, the files it
// refuses, and the cursor as the present path composites it.
#include <gtest/gtest.h>

#include <string>

#include "gfx/cursor.h"
#include "gfx_fixtures.h"
#include "log_capture.h"
#include "platform/layout.h"
#include "platform/platform.h"
#include "test_support.h"

namespace {

constexpr uint32_t RED = 0xFFFF0000, ORANGE = 0xFFFF8000, BLUE = 0xFF0000FF;

// A 16 x 16 hand-ish cursor with three colours: row r holds "a", "b", "c",
// "." and the traps "d" (a fourth letter of a three-colour cursor) and "A".
std::string cursor_text(const char* header = "CURSOR 16 16 4 1\nCOLORS 3\n") {
  std::string t = header;
  t += "255 0 0\n255 128 0\n0 0 255\n";
  for (int r = 0; r < 16; r++) t += "abc.dA.........." + std::string(r % 2 ? "xx" : "") + "\n";
  return t;
}

struct CursorDir {
  vt::TempDir dir;
  void write(const std::string& text) { vt::write_file(dir.file("cursor_hand.cur"), text); }
  const char* path() const { return dir.path.c_str(); }
};

TEST(GfxCursor, LoadsColoursLettersAndTheHotSpot) {
  CursorDir d;
  d.write(cursor_text());
  ASSERT_TRUE(gfx_load_cursor(d.path()));
  EXPECT_EQ(plat_cursor.width, 16);
  EXPECT_EQ(plat_cursor.height, 16);
  EXPECT_EQ(plat_cursor.hot_x, 4);
  EXPECT_EQ(plat_cursor.hot_y, 1);
  for (int r = 0; r < 16; r++) {
    SCOPED_TRACE(r);
    const uint32_t* row = plat_cursor.pixels + r * 16;  // stride = width
    EXPECT_EQ(row[0], RED);
    EXPECT_EQ(row[1], ORANGE);  // 255 128 0
    EXPECT_EQ(row[2], BLUE);
    for (int c = 3; c < 16; c++) EXPECT_EQ(row[c], 0u) << c;  // ".", "d", "A"
  }
}

TEST(GfxCursor, ReadsShortRowsAndCrLfAndBlankLines) {
  CursorDir d;
  // Extra blanks between the numbers, CR LF line ends, a row shorter than
  // the width (transparent past its end) and an empty row.
  d.write("CURSOR  3 3  0 0\r\n\r\nCOLORS 2\r\n 1 2 3 \r\n 4  5 6   trailing words\r\nab\r\n\r\nbab\r\n");
  ASSERT_TRUE(gfx_load_cursor(d.path()));
  const uint32_t want[9] = {0xFF010203, 0xFF040506, 0, 0, 0, 0, 0xFF040506, 0xFF010203, 0xFF040506};
  for (int i = 0; i < 9; i++) EXPECT_EQ(plat_cursor.pixels[i], want[i]) << i;
  EXPECT_EQ(plat_cursor.width, 3);
}

TEST(GfxCursor, RefusesBadFilesAndDrawsNoneAfterwards) {
  const std::string rows = "a\na\n";
  struct Case {
    const char* what;
    std::string text;
    const char* why;  // after "bad cursor file PATH: "
  } cases[] = {
      {"width 33", "CURSOR 33 2 0 0\nCOLORS 1\n0 0 0\n" + rows, "line 1: the width 33 is outside 1..32"},
      {"width 0", "CURSOR 0 2 0 0\nCOLORS 1\n0 0 0\n" + rows, "line 1: the width 0 is outside 1..32"},
      {"height 33", "CURSOR 1 33 0 0\nCOLORS 1\n0 0 0\n" + rows,
       "line 1: the height 33 is outside 1..32"},
      {"no colours", "CURSOR 1 2 0 0\nCOLORS 0\n" + rows, "line 2: the colour count 0 is outside 1..32"},
      {"33 colours", "CURSOR 1 2 0 0\nCOLORS 33\n0 0 0\n" + rows,
       "line 2: the colour count 33 is outside 1..32"},
      // The scan reads on past the short line and finds the first row.
      {"two numbers", "CURSOR 1 2 0 0\nCOLORS 1\n0 0\n" + rows,
       "line 4: colour 0's blue is \"a\", not a number"},
      {"three header numbers", "CURSOR 1 2 0\nCOLORS 1\n0 0 0\n" + rows,
       "line 2: the hot spot's y is \"COLORS\", not a number"},
      {"no COLORS", "CURSOR 1 2 0 0\n1\n0 0 0\n" + rows, "line 2: COLORS is not there"},
      {"missing row", "CURSOR 1 2 0 0\nCOLORS 1\n0 0 0\na\n", "the file ends before pixel row 2 of 2"},
      {"rows missing", "CURSOR 1 2 0 0\nCOLORS 1\n0 0 0", "the file ends before pixel row 1 of 2"},
      {"lowercase keyword", "cursor 1 2 0 0\nCOLORS 1\n0 0 0\n" + rows,
       "line 1: it does not start with CURSOR"},
      {"empty", "", "line 1: it does not start with CURSOR"},
  };
  CursorDir d;
  const std::string path = d.dir.file("cursor_hand.cur");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    d.write(cursor_text());
    ASSERT_TRUE(gfx_load_cursor(d.path()));
    d.write(c.text);
    vt::LogCapture log;
    EXPECT_FALSE(gfx_load_cursor(d.path()));
    EXPECT_TRUE(log.has_line("bad cursor file " + path + ": " + c.why))
        << (log.lines.empty() ? "" : log.lines.back());
    EXPECT_EQ(plat_cursor.width, 0);
  }
  d.write(cursor_text());
  ASSERT_TRUE(gfx_load_cursor(d.path()));
  vt::remove_tree(path);
  vt::LogCapture log;
  EXPECT_FALSE(gfx_load_cursor(d.path()));
  EXPECT_TRUE(log.has_line("cannot open " + path));
  EXPECT_EQ(plat_cursor.width, 0);
}

TEST(GfxCursor, ParsesOddNumbersSafely) {
  PlatCursor c{};
  // Out-of-range colour components are held to 0..255; far-off hot spots
  // are held where they still hide the cursor, so no sum can overflow.
  const std::string text =
      "CURSOR 2 1 -99999999999 2147483647\nCOLORS 2\n-5 300 128\n99999999999 0 0\nab\n";
  ASSERT_TRUE(gfx_parse_cursor(&c, text.data(), text.size()));
  EXPECT_EQ(c.pixels[0], 0xFF00FF80u);
  EXPECT_EQ(c.pixels[1], 0xFFFF0000u);
  EXPECT_LT(c.hot_x, -SCREEN_W * 2);
  EXPECT_GT(c.hot_y, SCREEN_H * 2);
  EXPECT_LE(c.hot_y, 65536);
  // The parse never reads past the bytes it is given: no terminator here.
  const char cut[] = {'C', 'U', 'R', 'S', 'O', 'R', ' ', '1'};
  EXPECT_FALSE(gfx_parse_cursor(&c, cut, sizeof cut));
  EXPECT_EQ(c.width, 0);
}

// The present path draws the loaded cursor with its hot spot under the
// pointer, cut at the screen's edges.
TEST(GfxCursor, HotSpotSitsUnderThePointer) {
  ASSERT_TRUE(vt::platform_up());
  CursorDir d;
  d.write(cursor_text());
  ASSERT_TRUE(gfx_load_cursor(d.path()));
  for (int i = 0; i < 256; i++) plat_shown_palette[i] = {0, 0, 0};
  gfxt::clear_screen(0);
  plat_show_cursor(1);
  plat_present_frame();  // settles the layout

  const PresentLayout l = plat_layout;
  const int sx = 100, sy = 50;
  SDL_WarpMouseInWindow(plat_video.window, (l.scale * (sx + 0.5f) + l.offx) / l.density,
                        (l.scale * (sy + 0.5f) + l.offy) / l.density);
  SDL_PumpEvents();
  plat_present_frame();
  const auto frame = [](int i) { return plat_frame_argb(i); };
  const SDL_WindowFlags f = SDL_GetWindowFlags(plat_video.window);
  if (!(f & (SDL_WINDOW_INPUT_FOCUS | SDL_WINDOW_MOUSE_FOCUS)))
    GTEST_SKIP() << "the headless window has no focus; the cursor is not composited";
  // Column 4, row 1 of the cursor (a "." here, so look at its neighbours in
  // that row: columns 0..2 hold a, b, c).
  EXPECT_EQ(frame(sy * SCREEN_W + sx - 4), RED);
  EXPECT_EQ(frame(sy * SCREEN_W + sx - 3), ORANGE);
  EXPECT_EQ(frame(sy * SCREEN_W + sx - 2), BLUE);
  EXPECT_EQ(frame((sy - 1) * SCREEN_W + sx - 4), RED);  // row 0
  EXPECT_EQ(frame(sy * SCREEN_W + sx), 0xFF000000u);    // transparent: the screen
  plat_show_cursor(0);
}

}  // namespace
