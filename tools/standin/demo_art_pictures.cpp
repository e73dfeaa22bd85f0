// The pictures: the maker's logo and the cycling title of the intro, the
// title screen's logo and its corner picture, the score panel, the pause
// sign, the game-over picture with its eight animation frames, the ending,
// and the about box's logo, credits and strip.
//
// Where a picture sits on the screen decides its size: the title logo fills
// the top left 380 x 150 (the title screen draws a line under it and a
// string over its bottom left corner); the corner picture goes at (381, 346);
// the panel covers the right 208 x 480 with windows where the game prints
// the score (right edge 618, top 133), the bonus (top 233), the spare
// shooters (from x 457, y 340), the multiplier and weapon boxes (y 382) and
// the wave (right edge 558, top 432); the game-over picture is centred and
// its animation frames are drawn at (225, 99), which is GAMEOVER_ANIM_X/Y
// inside it; the about box (186, 98, 268 x 284, white) holds the logo at
// (263, 113), the credits at (232, 182) and the strip at (188, 372).
#include <cmath>
#include <string>

#include "demo_art_draw.h"
#include "demo_art_parts.h"
#include "demo_art_sprites.h"

namespace {

constexpr float PI = 3.14159265f;

void add(std::vector<WrResource>* fork, int id, WrBytes data) {
  wr_add_resource(fork, "PICT", id, std::move(data));
}

// A sprite drawing (game palette) placed into a picture of another palette.
void place(ArtCanvas* dst, const ArtCanvas& sprite, int x, int y, int scale, int clut) {
  ArtCanvas s = art_scale(sprite, scale);
  if (clut != 128) s = art_convert(s, art_palette(128), art_palette(clut));
  art_blit(dst, s, x, y, ART_WHITE);
}

void stars(ArtCanvas* c, int x, int y, int w, int h, int count, uint32_t seed, int bright, int dim) {
  ArtRandom r(seed);
  for (int i = 0; i < count; i++) {
    int sx = x + r.below(w), sy = y + r.below(h);
    bool big = r.below(7) == 0;
    art_put(c, sx, sy, big ? bright : dim);
    if (big) {
      art_put(c, sx - 1, sy, dim);
      art_put(c, sx + 1, sy, dim);
      art_put(c, sx, sy - 1, dim);
      art_put(c, sx, sy + 1, dim);
    }
  }
}

// Text centred on cx.
int centred(ArtCanvas* c, ArtFontId font, int cx, int y, const std::string& text, int colour, int scale = 1) {
  int w = art_text_width(font, text, scale);
  art_text(c, font, cx - w / 2, y, text, colour, scale);
  return w;
}

// Big bevelled lettering centred on cx: fill rows run through `ramp` from
// light (top) to dark (bottom), with a black edge and a shadow.
void headline(ArtCanvas* c, int cx, int y, const std::string& text, int scale, int ramp, int light, int dark, int shadow) {
  int w = art_text_width(ART_CHICAGO12, text, scale);
  int top = y - 9 * scale, height = 9 * scale;
  art_big_text(c, ART_CHICAGO12, cx - w / 2, y, text, scale,
               [&](int, int py) {
                 float t = (float)(py - top) / (float)height;
                 return art_ramp(ramp, light + (int)std::lround(t * (float)(dark - light)));
               },
               ART_BLACK, shadow, scale / 2 + 1, scale / 2 + 1);
}

// --- the intro ------------------------------------------------------------------

// The maker's logo: a gold hexagon badge with a B, the name beneath.
ArtCanvas maker_logo() {
  ArtCanvas c = art_canvas(320, 200, ART_BLACK);
  std::vector<float> hex, inner;
  for (int i = 0; i < 6; i++) {
    float a = PI / 6.0f + (float)i * PI / 3.0f;
    hex.push_back(160.0f + 52.0f * std::cos(a));
    hex.push_back(72.0f + 52.0f * std::sin(a));
    inner.push_back(160.0f + 44.0f * std::cos(a));
    inner.push_back(72.0f + 44.0f * std::sin(a));
  }
  art_fill_polygon(&c, hex, art_ramp(M_GOLD, 7));
  art_paint(&c, 100, 14, 120, 120, [&](int x, int y) {
    int v = art_get(c, x, y);
    if (v != art_ramp(M_GOLD, 7)) return -1;
    return (x - 160) + (y - 72) < 0 ? art_ramp(M_GOLD, 3) : art_ramp(M_GOLD, 9);
  });
  art_fill_polygon(&c, inner, art_ramp(M_NAVY, 10));
  art_paint(&c, 110, 24, 100, 100, [&](int x, int y) {
    if (art_get(c, x, y) != art_ramp(M_NAVY, 10)) return -1;
    float d = std::hypot((float)x - 150.0f, (float)y - 55.0f);
    return art_ramp(M_NAVY, 7 + (int)(d / 14.0f));
  });
  art_big_text(&c, ART_CHICAGO12, 160 - art_text_width(ART_CHICAGO12, "B", 6) / 2, 98, "B", 6,
               [](int, int y) { return art_ramp(M_GOLD, y < 60 ? 1 : y < 80 ? 3 : 5); }, art_ramp(M_BROWN, 12), -1, 0, 0);
  headline(&c, 160, 166, "BRINDLEX", 3, M_GOLD, 1, 7, art_ramp(M_BRONZE, 12));
  centred(&c, ART_GENEVA9, 160, 188, "p r e s e n t s", art_ramp(M_CREAM, 2));
  return c;
}

// The intro's title: a spiral of the cycling colours round a dark disc that
// holds the name. The palette's colours 1 to 246 turn, so the spiral flows.
ArtCanvas intro_picture() {
  ArtCanvas c = art_canvas(640, 480, I_BLACK);
  art_paint(&c, 0, 0, 640, 480, [](int x, int y) {
    float dx = (float)x - 320.0f, dy = (float)y - 240.0f;
    float r = std::sqrt(dx * dx + dy * dy), a = std::atan2(dy, dx);
    float v = a / (2.0f * PI) * (float)I_CYCLE_COUNT * 2.0f + 26000.0f / (r + 60.0f) + r * 0.4f;
    int k = ((int)std::floor(v) % I_CYCLE_COUNT + I_CYCLE_COUNT) % I_CYCLE_COUNT;
    return I_CYCLE_FIRST + k;
  });
  art_fill_ellipse(&c, 320.0f, 240.0f, 250.0f, 92.0f, I_BLACK);
  art_fill_ellipse(&c, 320.0f, 240.0f, 244.0f, 86.0f, I_DARK);
  art_fill_ellipse(&c, 320.0f, 240.0f, 236.0f, 78.0f, I_DARK2);
  art_fill_ellipse(&c, 320.0f, 240.0f, 232.0f, 74.0f, I_DARK);
  int w = art_text_width(ART_CHICAGO12, "VORPANE", 7);
  art_big_text(&c, ART_CHICAGO12, 320 - w / 2, 268, "VORPANE", 7,
               [](int, int y) { return y < 222 ? I_CREAM : y < 236 ? I_GOLD : y < 252 ? I_GOLD2 : I_GOLD3; }, I_BLACK, I_RED, 4, 4);
  int s = art_text_width(ART_CHICAGO12, "the centipede is coming", 1);
  art_text(&c, ART_CHICAGO12, 320 - s / 2, 296, "the centipede is coming", I_GOLD);
  return c;
}

// --- the title screen ----------------------------------------------------------

ArtCanvas title_logo() {
  ArtCanvas c = art_canvas(380, 150, TX_DEEP);
  art_paint(&c, 0, 0, 380, 150, [](int, int y) {
    return y < 40 ? TX_DEEP : y < 80 ? TX_DEEP2 : y < 112 ? art_ramp(T_NAVY, 12) : art_ramp(T_NAVY, 11);
  });
  stars(&c, 0, 0, 380, 100, 90, 400, TX_HILITE, TX_BLUE2);
  // A hill of mushrooms along the bottom, a centipede winding over it.
  art_paint(&c, 0, 112, 380, 38, [](int x, int y) {
    float hill = 126.0f + 6.0f * std::sin((float)x / 40.0f) + 3.0f * std::sin((float)x / 13.0f);
    return (float)y > hill ? art_ramp(T_GREEN, 12) : -1;
  });
  const int colours[6] = {0, 2, 7, 9, 4, 10};
  for (int i = 0; i < 6; i++) {
    int x = 214 + i * 27 + (i % 2) * 5;
    place(&c, demo_mushroom(colours[i], 0, STYLE_SHIPPED), x, 114 - (i % 3) * 4, 2, 129);
  }
  for (int i = 0; i < 8; i++) {
    int x = 12 + i * 22;
    int y = 108 + (int)std::lround(5.0f * std::sin((float)i * 0.8f));
    place(&c, demo_pede_segment(i == 7, 0, (i * 5) % 14, STYLE_SHIPPED), x, y, 2, 129);
  }
  headline(&c, 190, 78, "VORPANE", 6, T_GOLD, 0, 9, art_ramp(T_CRIMSON, 11));
  // A thin gold rule under the name.
  art_fill_rect(&c, 40, 86, 300, 1, art_ramp(T_GOLD, 7));
  art_fill_rect(&c, 40, 87, 300, 1, art_ramp(T_GOLD, 11));
  return c;
}

// A large mushroom drawn at full size in the title palette: a domed cap
// lit from the upper left with pale spots, a cream stem in its shade.
void big_mushroom(ArtCanvas* c, float cx, float cap_y, float rx, float ry, int ramp) {
  float stem_w = rx * 0.36f, stem_top = cap_y + ry * 0.1f, stem_bottom = cap_y + ry * 1.45f;
  art_paint(c, (int)(cx - stem_w - 3), (int)stem_top, (int)(2 * stem_w + 6), (int)(stem_bottom - stem_top) + 1, [&](int x, int y) {
    float t = ((float)y - stem_top) / (stem_bottom - stem_top);
    float half = stem_w * (1.0f + 0.25f * t * t);
    float dx = ((float)x + 0.5f - cx) / half;
    if (std::fabs(dx) > 1.0f) return -1;
    if (t < 0.12f) return TX_CREAM3;  // under the cap's rim
    return dx < -0.3f ? TX_CREAM : dx < 0.45f ? TX_CREAM2 : TX_CREAM3;
  });
  art_shade_ellipse(c, cx, cap_y, rx, ry, [&](float nx, float ny) {
    if (ny > 0.18f) return -1;
    if (ny > 0.02f) return art_ramp(ramp, 10);
    float nz = std::sqrt(std::fmax(0.0f, 1.0f - nx * nx - ny * ny));
    float l = std::fmax(0.0f, -0.5f * nx - 0.55f * ny + 0.67f * nz);
    return art_ramp(ramp, 10 - (int)std::lround(l * 9.0f));
  });
  const float spots[6][3] = {{-0.45f, -0.55f, 0.16f}, {0.1f, -0.78f, 0.12f}, {0.5f, -0.45f, 0.14f},
                             {-0.1f, -0.3f, 0.1f},    {-0.75f, -0.2f, 0.08f}, {0.78f, -0.15f, 0.07f}};
  for (const auto& sp : spots)
    art_shade_ellipse(c, cx + sp[0] * rx, cap_y + sp[1] * ry, sp[2] * rx, sp[2] * rx * 0.8f,
                      [&](float nx, float ny) { return nx + ny < -0.4f ? TX_HILITE : TX_PAPER; });
}

// The corner picture: a big spotted mushroom at night, the centipede coiled
// round its foot, the moon behind.
ArtCanvas title_corner() {
  ArtCanvas c = art_canvas(259, 134, TX_DEEP);
  art_paint(&c, 0, 0, 259, 134, [](int, int y) { return y < 50 ? TX_DEEP : y < 90 ? TX_DEEP2 : art_ramp(T_NAVY, 12); });
  stars(&c, 0, 0, 259, 90, 50, 402, TX_HILITE, TX_BLUE2);
  art_shade_ellipse(&c, 212.0f, 30.0f, 18.0f, 18.0f, [](float nx, float ny) {
    float d = (nx - 0.3f) * (nx - 0.3f) + (ny + 0.2f) * (ny + 0.2f);
    return d < 0.05f ? art_ramp(T_SILVER, 2) : art_ramp(T_SILVER, nx + ny > 0.6f ? 3 : 1);
  });
  art_paint(&c, 0, 100, 259, 34, [](int x, int y) {
    float hill = 112.0f + 4.0f * std::sin((float)x / 30.0f);
    if ((float)y <= hill) return -1;
    return (float)y < hill + 2.0f ? art_ramp(T_GREEN, 9) : art_ramp(T_GREEN, 12);
  });
  // Blades of grass along the hill.
  ArtRandom r(4021);
  for (int x = 0; x < 259; x += 3) {
    int base = (int)(112.0f + 4.0f * std::sin((float)x / 30.0f));
    int h = 2 + r.below(4);
    art_line(&c, x, base, x + r.below(3) - 1, base - h, art_ramp(T_GREEN, 8 + r.below(3)));
  }
  big_mushroom(&c, 112.0f, 58.0f, 46.0f, 36.0f, T_RED);
  big_mushroom(&c, 40.0f, 96.0f, 18.0f, 14.0f, T_ROYAL);
  big_mushroom(&c, 196.0f, 100.0f, 15.0f, 12.0f, T_GOLD);
  // The centipede crawls along the hill past the stem, heading left.
  for (int i = 7; i >= 0; i--) {
    int x = 58 + i * 22, y = 92 + (int)std::lround(3.0f * std::sin((float)i * 1.1f));
    place(&c, demo_pede_segment(i == 0, 1, i * 2, STYLE_SHIPPED), x, y, 2, 129);
  }
  return c;
}

// --- the panel -----------------------------------------------------------------------

// A recessed window: dark glass in a bevel, lit from above.
void window(ArtCanvas* c, int x, int y, int w, int h) {
  art_fill_rect(c, x - 2, y - 2, w + 4, h + 4, art_ramp(R_BLUE, 13));
  art_fill_rect(c, x - 1, y - 1, w + 2, 1, ART_BLACK);
  art_fill_rect(c, x - 1, y - 1, 1, h + 2, ART_BLACK);
  art_fill_rect(c, x - 1, y + h, w + 2, 1, art_ramp(R_SKY, 8));
  art_fill_rect(c, x + w, y - 1, 1, h + 2, art_ramp(R_SKY, 8));
  art_paint(c, x, y, w, h, [&](int, int py) { return py < y + 2 ? G_NIGHT : ART_BLACK; });
}

void label(ArtCanvas* c, int x, int y, const std::string& text) {
  art_text(c, ART_CHICAGO12, x + 1, y + 1, text, ART_BLACK);
  art_text(c, ART_CHICAGO12, x, y, text, art_ramp(R_SKY, 2));
}

ArtCanvas score_panel() {
  constexpr int X = 432;  // the panel's left edge on the screen
  ArtCanvas c = art_canvas(208, 480, 0);
  // Brushed steel with a darker frame.
  art_paint(&c, 0, 0, 208, 480, [](int x, int y) {
    float n = art_noise((float)x / 3.0f, (float)y / 40.0f, 64, 401);
    return art_ramp(R_BLUE, 10 + (n > 0.55f ? 0 : 1));
  });
  art_frame_rect(&c, 0, 0, 208, 480, ART_BLACK);
  art_frame_rect(&c, 1, 1, 206, 478, art_ramp(R_SKY, 7));
  art_frame_rect(&c, 4, 4, 200, 472, art_ramp(R_BLUE, 13));
  for (int y : {10, 470})
    for (int x : {10, 197}) {
      art_put(&c, x, y, art_ramp(R_SKY, 4));
      art_put(&c, x + 1, y + 1, ART_BLACK);
    }
  // The name at the top, over a row of mushrooms.
  art_fill_rect(&c, 10, 14, 188, 84, G_NIGHT);
  art_frame_rect(&c, 10, 14, 188, 84, art_ramp(R_SKY, 8));
  stars(&c, 11, 15, 186, 50, 30, 4010, G_HILITE, G_FRAME1);
  headline(&c, 104, 56, "VORPANE", 3, R_GOLD, 0, 8, art_ramp(R_RED, 11));
  for (int i = 0; i < 6; i++) {
    int colour = (i * 4 + 1) % 11;
    art_blit(&c, demo_mushroom(colour, 0, STYLE_SHIPPED), 22 + i * 28, 72 + (i % 2) * 3, ART_WHITE);
  }
  // Score and bonus: windows a little wider than seven digits.
  label(&c, 14, 124, "SCORE");
  window(&c, 450 - X, 131, 170, 36);
  label(&c, 14, 224, "BONUS");
  window(&c, 450 - X, 231, 170, 36);
  // Spare shooters: eight slots from x 457.
  label(&c, 14, 330, "SHOOTERS");
  window(&c, 455 - X, 338, 162, 20);
  // Multiplier and weapons.
  label(&c, 14, 394, "POWER");
  window(&c, 491 - X, 381, 16, 16);
  window(&c, 506 - X, 380, 91, 18);
  for (int w = 1; w < 5; w++) art_fill_rect(&c, 506 - X + 15 * w, 380, 1, 18, art_ramp(R_BLUE, 12));
  art_text(&c, ART_GENEVA9, 491 - X, 409, "multiplier", art_ramp(R_SKY, 6));
  art_text(&c, ART_GENEVA9, 540 - X, 409, "weapons", art_ramp(R_SKY, 6));
  // The wave: two digits ending at x 558.
  label(&c, 14, 455, "WAVE");
  window(&c, 508 - X, 430, 52, 36);
  return c;
}

// The pause sign.
ArtCanvas pause_sign() {
  ArtCanvas c = art_canvas(280, 96, ART_BLACK);
  art_fill_rect(&c, 2, 2, 276, 92, G_NIGHT);
  art_frame_rect(&c, 2, 2, 276, 92, art_ramp(R_SKY, 6));
  art_frame_rect(&c, 5, 5, 270, 86, art_ramp(R_SKY, 10));
  headline(&c, 140, 54, "PAUSED", 4, R_GOLD, 0, 8, art_ramp(R_RED, 11));
  centred(&c, ART_GENEVA9, 140, 80, "the centipede waits for you", art_ramp(R_SKY, 3));
  art_blit(&c, demo_mushroom(0, 0, STYLE_SHIPPED), 18, 30, ART_WHITE);
  art_blit(&c, demo_mushroom(7, 0, STYLE_SHIPPED), 246, 30, ART_WHITE);
  return c;
}

// --- game over ----------------------------------------------------------------------

constexpr int GAMEOVER_W = 440, GAMEOVER_H = 300;
constexpr int GAMEOVER_ANIM_X = 125, GAMEOVER_ANIM_Y = 9;  // (225, 99) on the screen
constexpr int ANIM_W = 190, ANIM_H = 56;

// The plaque the letters appear on (shared by the picture and the frames).
void plaque(ArtCanvas* c, int x, int y) {
  art_fill_rect(c, x, y, ANIM_W, ANIM_H, ART_BLACK);
  art_fill_rect(c, x + 2, y + 2, ANIM_W - 4, ANIM_H - 4, art_ramp(O_GOLD, 6));
  art_fill_rect(c, x + 3, y + 3, ANIM_W - 6, ANIM_H - 6, art_ramp(O_GOLD, 10));
  art_fill_rect(c, x + 4, y + 4, ANIM_W - 8, ANIM_H - 8, OX_NIGHT);
  for (int i = 0; i < 4; i++) art_put(c, x + (i % 2 ? ANIM_W - 7 : 6), y + (i / 2 ? ANIM_H - 7 : 6), art_ramp(O_GOLD, 3));
}

// Frame n shows the first n + 1 letters of GAMEOVER, the newest one white
// hot. The letters are the bold face drawn tall and narrow.
ArtCanvas gameover_anim(int n) {
  ArtCanvas c = art_canvas(ANIM_W, ANIM_H, ART_BLACK);
  plaque(&c, 0, 0);
  const char* letters = "GAMEOVER";
  const int sx = 2, sy = 3;
  int gap = 10;
  int total = art_text_width(ART_CHICAGO12, "GAME", sx) + gap + art_text_width(ART_CHICAGO12, "OVER", sx);
  int x = (ANIM_W - total) / 2;
  for (int i = 0; i <= n; i++) {
    std::string ch(1, letters[i]);
    bool newest = i == n && n < 7;
    art_big_text_xy(&c, ART_CHICAGO12, x, 42, ch, sx, sy,
                    [&](int, int y) {
                      if (newest) return y < 24 ? OX_STAR : art_ramp(O_FLAME, 1);
                      return art_ramp(y < 20 ? O_FLAME : y < 30 ? O_ORANGE : O_RED, y < 20 ? 2 : 5);
                    },
                    ART_BLACK, art_ramp(O_CRIMSON, 11), 2, 2);
    x += art_text_width(ART_CHICAGO12, ch, sx) + (i == 3 ? gap : 0);
  }
  return c;
}

ArtCanvas gameover_logo() {
  ArtCanvas c = art_canvas(GAMEOVER_W, GAMEOVER_H, ART_BLACK);
  // A burning sky over a dark field.
  art_paint(&c, 0, 0, GAMEOVER_W, 220, [](int x, int y) {
    float n = art_noise((float)x / 30.0f, (float)y / 12.0f, 64, 888);
    float t = (float)y / 220.0f + 0.15f * (n - 0.5f);
    if (t < 0.3f) return OX_NIGHT;
    if (t < 0.5f) return OX_NIGHT3;
    if (t < 0.65f) return art_ramp(O_PURPLE, 10);
    if (t < 0.78f) return art_ramp(O_CRIMSON, 8);
    if (t < 0.9f) return art_ramp(O_RED, 6);
    return art_ramp(O_ORANGE, 4);
  });
  stars(&c, 0, 0, GAMEOVER_W, 70, 60, 8880, OX_STAR, art_ramp(O_PURPLE, 6));
  art_paint(&c, 0, 200, GAMEOVER_W, 100, [](int x, int y) {
    float ground = 214.0f + 6.0f * std::sin((float)x / 37.0f) + 3.0f * std::sin((float)x / 11.0f);
    return (float)y > ground ? ART_BLACK : -1;
  });
  // The centipede's silhouette winding along the horizon, huge.
  for (int i = 0; i < 11; i++) {
    float x = 20.0f + (float)i * 38.0f, y = 206.0f - 14.0f * std::sin((float)i * 0.7f);
    art_fill_ellipse(&c, x, y, 19.0f, 19.0f, OX_NIGHT);
    for (int leg = -1; leg <= 1; leg += 2) art_thick_line(&c, x - 6.0f, y, x - 12.0f, y + (float)leg * 26.0f, 2.0f, OX_NIGHT);
    if (i == 10) {
      art_fill_ellipse(&c, x + 8.0f, y - 6.0f, 4.0f, 4.0f, art_ramp(O_FLAME, 1));
      art_thick_line(&c, x + 10.0f, y - 16.0f, x + 24.0f, y - 36.0f, 2.0f, OX_NIGHT);
    }
  }
  // Mushrooms in the foreground and the shooter, fallen over.
  const int colours[5] = {0, 1, 2, 9, 10};
  for (int i = 0; i < 5; i++) place(&c, demo_mushroom(colours[i], i % 3, STYLE_SHIPPED), 30 + i * 86, 236 + (i % 2) * 14, 3, 888);
  place(&c, demo_shooter(8, STYLE_SHIPPED), 196, 244, 3, 888);
  place(&c, demo_pede_segment(true, 1, 3, STYLE_SHIPPED), 254, 252, 2, 888);
  plaque(&c, GAMEOVER_ANIM_X, GAMEOVER_ANIM_Y);
  return c;
}

ArtCanvas ending() {
  ArtCanvas c = art_canvas(400, 300, ART_BLACK);
  art_paint(&c, 0, 0, 400, 200, [](int, int y) {
    const int bands[8] = {OX_NIGHT, OX_NIGHT2, OX_NIGHT3, art_ramp(O_PURPLE, 9), art_ramp(O_MAGENTA, 8),
                          art_ramp(O_RED, 6), art_ramp(O_ORANGE, 4), art_ramp(O_FLAME, 2)};
    return bands[y * 8 / 200];
  });
  art_fill_ellipse(&c, 200.0f, 200.0f, 60.0f, 60.0f, art_ramp(O_FLAME, 1));
  art_fill_rect(&c, 0, 200, 400, 100, ART_BLACK);
  for (int i = 0; i < 9; i++) {
    float x = 40.0f + (float)i * 20.0f, y = 194.0f - 6.0f * std::sin((float)i * 0.9f);
    art_fill_ellipse(&c, x, y, 9.0f, 9.0f, ART_BLACK);
  }
  for (int i = 0; i < 4; i++) place(&c, demo_mushroom(i * 3, 0, STYLE_SHIPPED), 250 + i * 34, 168 + (i % 2) * 6, 2, 888);
  headline(&c, 200, 260, "THE END", 4, O_FLAME, 0, 7, art_ramp(O_CRIMSON, 11));
  return c;
}

// --- the about box ----------------------------------------------------------------

ArtCanvas about_logo() {
  ArtCanvas c = art_canvas(114, 64, ART_WHITE);
  const int colours[3] = {0, 2, 7};
  for (int i = 0; i < 3; i++) place(&c, demo_mushroom(colours[i], 0, STYLE_SHIPPED), 17 + i * 28, 2 + (i == 1 ? 0 : 4), 2, 129);
  headline(&c, 57, 56, "VORPANE", 2, T_ROYAL, 3, 10, art_ramp(T_SILVER, 4));
  return c;
}

ArtCanvas about_credits() {
  ArtCanvas c = art_canvas(176, 136, ART_WHITE);
  int ink = TX_INK, blue = art_ramp(T_ROYAL, 7);
  centred(&c, ART_CHICAGO12, 88, 13, "Vorpane for SDL 3", blue);
  centred(&c, ART_GENEVA9, 88, 29, "mushrooms, a centipede,", ink);
  centred(&c, ART_GENEVA9, 88, 40, "fleas, geckos and coins", ink);
  art_fill_rect(&c, 30, 48, 116, 1, art_ramp(T_SILVER, 5));
  centred(&c, ART_GENEVA9, 88, 62, "pictures drawn by code,", ink);
  centred(&c, ART_GENEVA9, 88, 73, "sounds made by code,", ink);
  centred(&c, ART_GENEVA9, 88, 84, "all by the Vorpane team", ink);
  art_fill_rect(&c, 30, 92, 116, 1, art_ramp(T_SILVER, 5));
  centred(&c, ART_CHICAGO12, 88, 108, "Thanks for playing!", art_ramp(T_CRIMSON, 6));
  centred(&c, ART_GENEVA9, 88, 124, "our own friends helped too:", art_ramp(T_SILVER, 8));
  return c;
}

ArtCanvas about_strip() {
  ArtCanvas c = art_canvas(264, 8, ART_WHITE);
  for (int i = 0; i < 33; i++) {
    int x = i * 8;
    if (i >= 13 && i <= 19) {
      // The centipede crosses the middle of the strip.
      art_fill_ellipse(&c, (float)x + 4.0f, 4.0f, 3.5f, 3.5f, i == 19 ? art_ramp(T_RED, 5) : art_ramp(T_GREEN, 5));
      art_put(&c, x + 2, 2, TX_HILITE);
      continue;
    }
    int ramp = (i * 5) % 3 == 0 ? T_RED : (i * 5) % 3 == 1 ? T_GOLD : T_ROYAL;
    art_fill_ellipse(&c, (float)x + 4.0f, 3.5f, 3.5f, 2.8f, art_ramp(ramp, 5));
    art_fill_rect(&c, x + 3, 4, 2, 4, TX_CREAM2);
    art_put(&c, x + 3, 1, TX_HILITE);
  }
  return c;
}

}  // namespace

void demo_pictures_titles(std::vector<WrResource>* fork) {
  add(fork, 999, art_pict(maker_logo(), art_palette(999)));
  add(fork, 889, art_pict(intro_picture(), art_palette(889)));
  add(fork, 400, art_pict(title_logo(), art_palette(129)));
  add(fork, 402, art_pict(title_corner(), art_palette(129)));
  add(fork, 401, art_pict(score_panel(), art_palette(128)));
  add(fork, 3130, art_pict(pause_sign(), art_palette(128)));
  add(fork, 888, art_pict(gameover_logo(), art_palette(888)));
  for (int i = 0; i < 8; i++) add(fork, 900 + i, art_pict(gameover_anim(i), art_palette(888)));
}

void demo_pictures_vorpane(std::vector<WrResource>* fork) {
  add(fork, 667, art_pict(ending(), art_palette(888)));
  add(fork, 151, art_pict(about_logo(), art_palette(129)));
  add(fork, 150, art_pict(about_credits(), art_palette(129)));
  add(fork, 153, art_pict(about_strip(), art_palette(129)));
}
