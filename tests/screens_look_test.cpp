// What the screens show, read back from the indexed screen on the demo
// artwork: texts at their places in their colours, pictures and buttons at
// their rectangles, and the palette each screen shows. Only the pieces the
// screens place are checked, never whole images, so new artwork does not
// break these tests.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "gfx/bitmap.h"
#include "gfx/font.h"
#include "platform/text.h"
#include "screens/boxes.h"
#include "screens/instructions.h"
#include "screens/options_dialog.h"
#include "screens/page_draw.h"
#include "screens/title.h"
#include "screens/ui_common.h"
#include "screens/version.h"
#include "screens/confirm_box.h"
#include "screens_fixture.h"
#include "text_places.h"
#include "settings/artwork.h"
#include "settings/options.h"
#include "settings/pages.h"
#include "settings/scores.h"

namespace {

// The palette index nearest to a colour, found here with a loop of our own.
uint8_t nearest(const Palette& p, PaletteEntry c) {
  int best = 0;
  int64_t best_d = -1;
  for (int i = 0; i < 256; i++) {
    const int64_t dr = p[i].r - c.r, dg = p[i].g - c.g, db = p[i].b - c.b;
    const int64_t d = dr * dr + dg * dg + db * db;
    if (best_d < 0 || d < best_d) {
      best_d = d;
      best = i;
    }
  }
  return (uint8_t)best;
}

struct Shot {
  std::vector<uint8_t> pixels;
  Palette shown;
  uint8_t at(int x, int y) const { return pixels[(size_t)(y * SCREEN_W + x)]; }
};

Shot take_shot() {
  return Shot{std::vector<uint8_t>(plat_screen, plat_screen + SCREEN_PIXELS), plat_shown_palette};
}

// The ink pixels of a text drawn at (x, y), found by drawing it alone.
std::vector<int> ink_of(const Font* f, int x, int y, const char* text, int flags) {
  std::vector<uint8_t> saved(plat_screen, plat_screen + SCREEN_PIXELS);
  std::memset(plat_screen, 0, SCREEN_PIXELS);
  gfx_draw_text(f, x, y, text, 1, flags);
  std::vector<int> ink;
  for (int i = 0; i < SCREEN_PIXELS; i++)
    if (plat_screen[i]) ink.push_back(i);
  std::memcpy(plat_screen, saved.data(), SCREEN_PIXELS);
  return ink;
}

// Every ink pixel of the text (left of column right_end) is in the colour.
::testing::AssertionResult text_at(const Shot& s, const Font* f, int x, int y, const char* text,
                                   uint8_t colour, int flags = 0, int right_end = SCREEN_W) {
  const std::vector<int> ink = ink_of(f, x, y, text, flags);
  if (ink.empty()) return ::testing::AssertionFailure() << "\"" << text << "\" has no ink";
  int wrong = 0;
  for (int i : ink) wrong += i % SCREEN_W < right_end && s.pixels[(size_t)i] != colour;
  if (wrong) return ::testing::AssertionFailure() << "\"" << text << "\": " << wrong << " of " << ink.size() << " pixels not in colour " << (int)colour;
  return ::testing::AssertionSuccess();
}

// A picture drawn opaque with its top-left at (x, y): its first `rows` rows
// and `cols` columns (all when -1), where nothing was drawn over it.
::testing::AssertionResult picture_at(const Shot& s, const Bitmap& b, int x, int y, int rows = -1,
                                      int cols = -1) {
  if (!b.pixels || b.width <= 0) return ::testing::AssertionFailure() << "no picture";
  const int h = rows < 0 ? b.height : rows, w = cols < 0 ? b.width : cols;
  for (int r = 0; r < h; r++)
    for (int c = 0; c < w; c++) {
      if (x + c >= SCREEN_W || y + r >= SCREEN_H) continue;
      if (s.at(x + c, y + r) != b.pixels[r * b.width + c])
        return ::testing::AssertionFailure() << "differs at (" << x + c << ", " << y + r << ")";
    }
  return ::testing::AssertionSuccess();
}

// A sprite frame's drawn pixels (all but the transparent index) at (x, y).
::testing::AssertionResult sprite_at(const Shot& s, const SpriteSheet& sh, int frame, int x, int y) {
  int drawn = 0;
  for (int r = 0; r < sh.frame_height; r++)
    for (int c = 0; c < sh.frame_width; c++) {
      const uint8_t v = sh.bitmap.pixels[((frame - 1) * sh.frame_height + r) * sh.frame_width + c];
      if (v == sh.transparent || x + c < 0 || y + r < 0) continue;
      if (s.at(x + c, y + r) != v) return ::testing::AssertionFailure() << "differs at (" << x + c << ", " << y + r << ")";
      drawn++;
    }
  if (!drawn) return ::testing::AssertionFailure() << "nothing drawn";
  return ::testing::AssertionSuccess();
}

bool row_in(const Shot& s, int y, int x0, int x1, uint8_t colour) {
  for (int x = x0; x <= x1; x++)
    if (s.at(x, y) != colour) return false;
  return true;
}

using Look = vt::ScreensTest;

TEST_F(Look, TheTitleScreenPlacesEveryPieceInTheTitlePalette) {
  plat_set_palette(title_palette, true);
  sound_volume = 4;
  music_on = 0;
  ui_draw_title();
  const Shot s = take_shot();
  const Palette& p = title_palette;
  const uint8_t white = nearest(p, {65535, 65535, 65535}), light = nearest(p, {30000, 30000, 65535});
  const uint8_t grey = nearest(p, {30000, 30000, 30000}), yellow = nearest(p, {0xFC00, 0xF37D, 0x0526});
  const Font *g = &art.font_geneva9, *ny = &art.font_newyork18;

  EXPECT_TRUE(row_in(s, 405, 0, 380, light));
  EXPECT_TRUE(row_in(s, 218, 380, 639, light));
  EXPECT_TRUE(row_in(s, 345, 380, 639, light));
  for (int y = 0; y < SCREEN_H; y++) ASSERT_EQ(s.at(380, y), light) << y;
  EXPECT_TRUE(picture_at(s, art.title_logo, 0, 0, 130));
  EXPECT_TRUE(picture_at(s, art.title_quandler, 381, 346));
  EXPECT_TRUE(text_at(s, g, 2, 148, art_strings[32], white));

  const char* labels[6] = {art_strings[8], art_strings[9], "Options", art_strings[11], art_strings[12], art_strings[13]};
  for (int i = 0; i < 6; i++) {
    EXPECT_TRUE(picture_at(s, art.btn_up, 410, 6 + 34 * i)) << i;
    EXPECT_TRUE(text_at(s, ny, 449, 29 + 34 * i, labels[i], white)) << i;
  }
  // The music row's label reaches up over the volume buttons' last rows.
  EXPECT_TRUE(picture_at(s, art.btn_down, 410, 232, 259 - 232));
  EXPECT_TRUE(picture_at(s, art.btn_up, 530, 232));
  EXPECT_TRUE(picture_at(s, art.btn_down, 410, 271));
  EXPECT_TRUE(picture_at(s, art.btn_up, 530, 271));
  EXPECT_TRUE(text_at(s, g, 400, 230, art_strings[15], light, TEXT_BOLD));
  EXPECT_TRUE(text_at(s, g, 400, 269, art_strings[16], light, TEXT_BOLD));
  const char* loud = art_strings[23 + 4];
  EXPECT_TRUE(text_at(s, g, 426 + (120 - gfx_text_width(g, loud, TEXT_BOLD)) / 2, 252, loud, white, TEXT_BOLD));
  const char* off = art_strings[29];
  EXPECT_TRUE(text_at(s, g, 426 + (120 - gfx_text_width(g, off, TEXT_BOLD)) / 2, 291, off, white, TEXT_BOLD));

  EXPECT_TRUE(text_at(s, g, 10, 430, art_strings[2], light, TEXT_BOLD));
  EXPECT_TRUE(text_at(s, g, 20 + gfx_text_width(g, art_strings[2], TEXT_BOLD), 430, art_strings[33], white, TEXT_BOLD));
  EXPECT_TRUE(text_at(s, g, 10, 442, art_strings[3], light, TEXT_BOLD));
  EXPECT_TRUE(text_at(s, g, 2, 478, art_strings[1], white, TEXT_BOLD));
  const std::string version = std::string("SDL3 port  ") + UI_BUILD_TAG + "  " + UI_BUILD_STAMP;
  EXPECT_NE(std::string(UI_BUILD_TAG), "");
  EXPECT_TRUE(text_at(s, g, 376 - gfx_text_width(g, version.c_str(), 0), 478, version.c_str(), grey));

  EXPECT_TRUE(text_at(s, ny, 12, 185, art_strings[6], yellow, TEXT_UNDERLINE));
  EXPECT_TRUE(text_at(s, ny, 232, 185, art_strings[7], yellow, TEXT_UNDERLINE));
  EXPECT_TRUE(text_at(s, ny, 315, 185, art_strings[14], yellow, TEXT_UNDERLINE));
  for (int r = 0; r < 10; r++) {
    char score[32], wave[32], name[64];
    plat_format(score, sizeof score, "%ld", (long)high_scores[r].score);
    plat_format(wave, sizeof wave, "%d", (int)high_scores[r].wave);
    ui_fit_score_name(high_scores[r].name, name, sizeof name);
    EXPECT_TRUE(text_at(s, ny, 20, 205 + 20 * r, name, grey)) << r;
    EXPECT_TRUE(text_at(s, ny, 282 - gfx_text_width(ny, score, 0), 205 + 20 * r, score, grey)) << r;
    EXPECT_TRUE(text_at(s, ny, 365 - gfx_text_width(ny, wave, 0), 205 + 20 * r, wave, grey)) << r;
  }
}

TEST_F(Look, LongScoreNamesEndInAnEllipsisWithinTheirColumn) {
  ASSERT_TRUE(vt::screens_up());
  char out[64];
  ui_fit_score_name("Bartholomew Featherstonehaugh the Third", out, sizeof out);
  const size_t n = std::strlen(out);
  ASSERT_GT(n, 2u);
  EXPECT_EQ((uint8_t)out[n - 1], 0xC9);
  EXPECT_LE(gfx_text_width(&art.font_newyork18, out, 0) + 20, 212);
  EXPECT_EQ(std::string(out, n - 1), std::string("Bartholomew Featherstonehaugh the Third").substr(0, n - 1));
  // A name that fits is left alone; one too wide for any cut loses two
  // characters a time while it has more than two (here, in a font whose
  // every glyph is wider than the column, 8 -> 6 -> 4 -> 2 and 7 -> ... 1).
  ui_fit_score_name("Ada", out, sizeof out);
  EXPECT_STREQ(out, "Ada");
  const int saved = art.font_newyork18.glyphs.advance[(uint8_t)'W'];
  const int saved_ellipsis = art.font_newyork18.glyphs.advance[0xC9];
  art.font_newyork18.glyphs.advance[(uint8_t)'W'] = 300;
  art.font_newyork18.glyphs.advance[0xC9] = 300;
  char odd[64];
  ui_fit_score_name("WWWWWWWW", out, sizeof out);
  ui_fit_score_name("WWWWWWW", odd, sizeof odd);
  art.font_newyork18.glyphs.advance[(uint8_t)'W'] = saved;
  art.font_newyork18.glyphs.advance[0xC9] = saved_ellipsis;
  EXPECT_STREQ(out, "W\xC9");
  EXPECT_STREQ(odd, "\xC9");
  // 70 characters: first cut to 63.
  ui_fit_score_name(std::string(70, 'i').c_str(), out, sizeof out);
  EXPECT_LE(std::strlen(out), 63u);
}

// The dialog is run and every tab clicked; each is looked at while shown.
TEST_F(Look, EveryOptionsTabShowsItsRowsInTheGamePalette) {
  std::vector<Shot> shots(OPTION_TAB_COUNT);
  for (int tab = 0; tab < OPTION_TAB_COUNT; tab++) {
    const uint64_t at = 1000 + 400 * (uint64_t)tab;
    vt::screen_script_at(at, [tab] {
      int x, w;
      ui_option_tab_span(tab, &x, &w);
      vt::push_click(x + 3, 70);
    });
    vt::screen_script_at(at + 200, [&shots, tab] { shots[(size_t)tab] = take_shot(); });
  }
  vt::screen_script_at(3500, [] { vt::push_click(500, 440); });
  ui_options_dialog();

  const Palette& p = game_palette;
  const uint8_t black = nearest(p, {0, 0, 0}), white = nearest(p, {65535, 65535, 65535});
  const uint8_t red = nearest(p, {65535, 0, 0}), grey = nearest(p, {0x8000, 0x8000, 0x8000});
  const uint8_t light = nearest(p, {30000, 30000, 65535});
  const Font *g = &art.font_geneva9, *ny18 = &art.font_newyork18, *c12 = &art.font_chicago12;
  for (int tab = 0; tab < OPTION_TAB_COUNT; tab++) {
    SCOPED_TRACE(OPTION_TABS[tab]);
    const Shot& s = shots[(size_t)tab];
    EXPECT_EQ(std::memcmp(&s.shown, &game_palette, sizeof(Palette)), 0);
    EXPECT_TRUE(text_at(s, &art.font_newyork24, 24, 40, "Vorpane Options", white));
    const int title_w = gfx_text_width(&art.font_newyork24, "Vorpane Options", 0);
    EXPECT_TRUE(row_in(s, 34, title_w + 36, 616, red));
    EXPECT_TRUE(row_in(s, 79, 24, 616, grey));
    for (int t = 0; t < OPTION_TAB_COUNT; t++) {
      int x, w;
      ui_option_tab_span(t, &x, &w);
      EXPECT_EQ(s.at(x, 56), t == tab ? light : white) << t;
      EXPECT_EQ(s.at(x + 2, 58), t == tab ? light : black) << t;
      EXPECT_TRUE(text_at(s, g, x + 8, 70, OPTION_TABS[t], white, t == tab ? TEXT_BOLD : 0)) << t;
    }
    OptionEntry e[OPTION_ENTRIES_MAX];
    const int n = ui_options_entries(tab, e, OPTION_ENTRIES_MAX);
    for (int j = 0; j < n; j++) {
      SCOPED_TRACE(e[j].label);
      const int y = 107 + 20 * j, top = 94 + 20 * j;
      if (e[j].kind == OPT_HEADER) {
        EXPECT_TRUE(text_at(s, ny18, 24, y, e[j].label, light));
      } else if (e[j].kind == OPT_NOTE) {
        EXPECT_TRUE(text_at(s, g, 24, y, e[j].label, grey));
      } else if (e[j].kind == OPT_NUMBER) {
        EXPECT_TRUE(text_at(s, g, 230, y, "click to change", grey));
      } else {
        EXPECT_EQ(s.at(40, top + 2), white);
        EXPECT_EQ(s.at(41, top + 3), black);
        const uint8_t mark = e[j].kind == OPT_TOGGLE ? white : light;
        EXPECT_EQ(s.at(46, top + 8), ui_option_is_on(e[j]) ? mark : black);
        EXPECT_TRUE(text_at(s, g, 62, y, e[j].label, white));
      }
    }
    EXPECT_EQ(s.at(545 + 37, 426), white);  // OK's outer ring: the default button
    EXPECT_EQ(s.at(470 + 33, 430), white);
    EXPECT_EQ(s.at(549 + 33, 430), white);
    EXPECT_TRUE(text_at(s, c12, 470 + (67 - gfx_text_width(c12, "Cancel", 0)) / 2, 444, "Cancel", white));
    EXPECT_TRUE(text_at(s, c12, 549 + (67 - gfx_text_width(c12, "OK", 0)) / 2, 444, "OK", white));
    EXPECT_TRUE(text_at(s, g, 24, 444, "Click a tab to change pages. OK keeps the changes, Cancel puts them back.", grey));
    const bool controls = tab == 1;
    EXPECT_EQ(text_at(s, g, 40, 412, "Controller detected: none", grey), controls);
  }
  // The numbers read out their values.
  EXPECT_TRUE(text_at(shots[1], g, 62, 107 + 20 * 6, "Mouse speed:  100%", white));
  EXPECT_TRUE(text_at(shots[1], g, 62, 107 + 20 * 7, "Stick dead zone:  25%", white));
  EXPECT_TRUE(text_at(shots[3], g, 62, 107 + 20 * 8, "Starting wave:  1", white));
  // A cheat row carries its weapon's icon: the curve gun beside "LOFT RIM".
  EXPECT_TRUE(sprite_at(shots[2], art.wpn[0], 1, 168, 95 + 20 * 9));
}

// Every row of every tab, measured as drawn: labels, numbers at their
// widest, descriptions (whole, never cut), notes, headers, the tab names in
// their tabs and the buttons' labels in their faces keep clear of each
// other, of the icons and of the page's edges.
TEST_F(Look, EveryOptionRowKeepsToItsPlace) {
  cfg_options.mousespeed = 1200;
  cfg_options.deadzone = 90;
  cfg_options.startwave = 30;
  plat_set_palette(game_palette, false);
  for (int tab = 0; tab < OPTION_TAB_COUNT; tab++) {
    SCOPED_TRACE(OPTION_TABS[tab]);
    OptionEntry e[OPTION_ENTRIES_MAX];
    const int n = ui_options_entries(tab, e, OPTION_ENTRIES_MAX);
    const std::vector<GfxDrawn> drawn = vt::drawn_by([&] { ui_draw_options(tab, e, n); });
    vt::TextPlaces places{{24, 0, 616 - 24, SCREEN_H}, {}, 6};
    for (int t = 0; t < OPTION_TAB_COUNT; t++) {
      int x, w;
      ui_option_tab_span(t, &x, &w);
      places.boxes.push_back({x, 56, w + 16, 20});
    }
    places.boxes.push_back({470, 430, 67, 20});  // Cancel's face
    places.boxes.push_back({549, 430, 67, 20});  // OK's
    for (int j = 0; j < n; j++) {
      if (e[j].kind == OPT_CHOICE || e[j].kind == OPT_TOGGLE) places.boxes.push_back({40, 96 + 20 * j, 13, 13});
      if (e[j].description) {
        EXPECT_TRUE(vt::drew_text(drawn, e[j].description)) << "cut: " << e[j].description;
      }
    }
    EXPECT_TRUE(vt::texts_keep_to(drawn, places));
  }
}

// The title screen's texts keep to their side of the rule at x 380 and
// clear of each other.
TEST_F(Look, TheTitleScreensTextsKeepToTheirPlaces) {
  const std::vector<GfxDrawn> drawn = vt::drawn_by(ui_draw_title);
  EXPECT_TRUE(vt::texts_keep_to(drawn, {{0, 0, SCREEN_W, SCREEN_H}, {{0, 0, 380, SCREEN_H}, {381, 0, 259, SCREEN_H}}, 4}));
}

// The reset question's lines stay in its box, clear of the icon, and its
// buttons' labels in their faces.
TEST_F(Look, TheConfirmBoxsTextsKeepToTheBox) {
  const std::string title_first = vt::drawn_by(ui_draw_title).at(0).what;
  vt::screen_script_at(1000, [] { vt::hold_key(SDL_SCANCODE_ESCAPE, true); });
  vt::screen_script_at(1300, [] { vt::hold_key(SDL_SCANCODE_ESCAPE, false); });
  const std::vector<GfxDrawn> all = vt::drawn_by([] {
    ui_confirm_box("Reset the high scores?", "The ten best scores will be lost.");
  });
  // The box's own: from its first line to the title drawn again after it.
  auto from = all.begin();
  while (from != all.end() && std::string(from->what) != "Reset the high scores?") ++from;
  auto to = from;
  while (to != all.end() && std::string(to->what) != title_first) ++to;
  const std::vector<GfxDrawn> drawn(from, to);
  EXPECT_TRUE(vt::drew_text(drawn, "The ten best scores will be lost."));
  EXPECT_TRUE(vt::drew_text(drawn, "Cancel"));
  const SDL_Rect icon = {165, 191, art.dialog_icon.width, art.dialog_icon.height};
  EXPECT_TRUE(vt::texts_keep_to(drawn, {{150, 176, 340, 106}, {icon, {320, 248, 68, 20}, {406, 248, 68, 20}}, 4}));
}

TEST_F(Look, InstructionPagesDrawTheirTextsAndSpritesInTheGamePalette) {
  plat_set_palette(game_palette, true);
  for (int page = 0; page < UI_INSTRUCTION_PAGES; page++) {
    SCOPED_TRACE(page);
    SDL_srand(3);
    InstructionSprite sprites[UI_PAGE_SPRITES];
    const int n = ui_instruction_sprites(page, sprites, UI_PAGE_SPRITES);
    ui_draw_instruction_page(page, sprites, n);
    const Shot s = take_shot();
    const Page& pg = art.about[page];
    int texts = 0;
    for (int i = 0; i < pg.item_count; i++) {
      const PageItem& it = pg.items[i];
      if (it.kind != 'T' || !it.text || !it.text[0]) continue;
      texts++;
      EXPECT_TRUE(text_at(s, ui_page_font(it.font, it.size), it.x, it.y, it.text, (uint8_t)it.colour, it.style)) << it.text;
    }
    EXPECT_GT(texts, 5);
    for (int i = 0; i < n; i++)
      EXPECT_TRUE(sprite_at(s, *sprites[i].sheet, sprites[i].frame, sprites[i].x + (sprites[i].ox >> 16),
                            sprites[i].y + (sprites[i].oy >> 16))) << i;
    // The ground is black in the game palette.
    EXPECT_EQ(s.at(2, 2), nearest(game_palette, {0, 0, 0}));
  }
}

TEST_F(Look, TheAboutBoxSitsOverTheTitleInTheTitlePalette) {
  Shot s;
  vt::screen_script_at(1500, [&] { s = take_shot(); });
  vt::screen_script_at(1600, [] { vt::push_click(10, 10); });
  ui_about_box();
  const Palette& p = title_palette;
  EXPECT_EQ(std::memcmp(&s.shown, &p, sizeof(Palette)), 0);
  const uint8_t white = nearest(p, {65535, 65535, 65535}), black = nearest(p, {0, 0, 0});
  // The frame: outer line, gap, inner line, then the white inside.
  EXPECT_EQ(s.at(182, 200), black);
  EXPECT_EQ(s.at(183, 200), white);
  EXPECT_EQ(s.at(184, 200), white);
  EXPECT_EQ(s.at(185, 200), black);
  EXPECT_EQ(s.at(186, 200), white);
  EXPECT_EQ(s.at(300, 94), black);
  EXPECT_EQ(s.at(300, 382 + 3), black);
  EXPECT_EQ(s.at(454 + 3, 200), black);
  EXPECT_TRUE(picture_at(s, art.about_logo, 263, 113));
  EXPECT_TRUE(picture_at(s, art.about_credits, 232, 182));
  EXPECT_TRUE(picture_at(s, art.about_strip, 188, 372, -1, 379 - 188));  // OK's ring covers its end
  const Font* c12 = &art.font_chicago12;
  EXPECT_TRUE(text_at(s, c12, 383 + (67 - gfx_text_width(c12, "OK", 0)) / 2, 372, "OK", black));
  EXPECT_EQ(s.at(383 + 1, 358 + 10), white);   // the button's face
  EXPECT_EQ(s.at(383 + 33, 358 + 0), black);   // its ring
  // About 75 passes in: the second thanks line.
  EXPECT_TRUE(text_at(s, c12, 304, 335, art_thanks[1], black));
  // The title screen around it.
  EXPECT_TRUE(picture_at(s, art.btn_up, 410, 6));
}

TEST_F(Look, ThePoemBoxShowsThePoemsTextsInBlack) {
  Shot s;
  vt::screen_script_at(1000, [&] { s = take_shot(); });
  vt::screen_script_at(1100, [] { vt::push_click(10, 10); });
  ui_poem_box();
  const uint8_t black = nearest(title_palette, {0, 0, 0});
  int texts = 0;
  for (int i = 0; i < art.poem.item_count; i++) {
    const PageItem& it = art.poem.items[i];
    if (it.kind != 'T' || !it.text || !it.text[0]) continue;
    texts++;
    EXPECT_TRUE(text_at(s, ui_page_font(it.font, it.size), it.x + 203, it.y + 61, it.text, black, it.style)) << it.text;
  }
  EXPECT_GT(texts, 5);
  const Font* c12 = &art.font_chicago12;
  EXPECT_TRUE(text_at(s, c12, 286 + (68 - gfx_text_width(c12, "OK", 0)) / 2, 394 + 14, "OK", black));
}

}  // namespace
