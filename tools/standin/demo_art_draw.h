// What the demo_art*.cpp files share: the five palettes, an indexed canvas
// with the few drawing operations the pictures need, text in the program's
// built-in pixel fonts, a small deterministic noise source, and the packing
// of canvases into 'PICT' resources. Not a public interface: demo_art.h is.
//
// Palette layout shared by 'clut' 128, 129, 999 and 888 (ramps of their own
// hues each): index 0 white (the transparent index of sprites and icons),
// 1..15 greys from light to dark, 16 ramps of 14 shades at 16 + 14 r + s
// (shade 0 a pale tint, 5 the full hue, 13 nearly black), 15 colours of the
// palette's own at 240..254, and 255 black. 'clut' 889 is the intro's
// cycling palette: 1..246 one turn of the colour wheel, the rest fixed.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "wr_bytes.h"
#include "wr_pict.h"

// --- palettes ---------------------------------------------------------------

struct ArtRgb {
  uint8_t r, g, b;
};
struct ArtPalette {
  ArtRgb c[256];
};

// The Doveton pack's own colours (the game palette's layout, other hues); its
// sprite pictures carry them and are mapped onto the game palette.
constexpr int ART_DOVETON = 7001;

// The palette of a 'clut' id: 128, 129, 999, 889 or 888, or ART_DOVETON.
const ArtPalette& art_palette(int clut_id);
// Its entries for a colour table: value = index.
std::vector<WrColour> art_colours(const ArtPalette& pal);
int art_nearest(const ArtPalette& pal, int r, int g, int b);

constexpr int ART_WHITE = 0;
constexpr int ART_BLACK = 255;
constexpr int ART_SHADES = 14;
constexpr int ART_EXTRA = 240;
// k = 0 (lightest) .. 14 (darkest).
inline int art_grey(int k) { return 1 + (k < 0 ? 0 : k > 14 ? 14 : k); }
// shade 0 (pale) .. 13 (nearly black), clamped.
inline int art_ramp(int ramp, int shade) {
  return 16 + ramp * ART_SHADES + (shade < 0 ? 0 : shade > 13 ? 13 : shade);
}

// The ramps of the game palette ('clut' 128), in order.
enum GameRamp {
  R_RED, R_ORANGE, R_GOLD, R_YELLOW, R_LIME, R_GREEN, R_TEAL, R_CYAN,
  R_SKY, R_BLUE, R_VIOLET, R_PURPLE, R_MAGENTA, R_PINK, R_BROWN, R_SAND
};
// Its extra colours.
// GameExtra
constexpr int G_FRAME1 = ART_EXTRA + 0;
constexpr int G_FRAME2 = ART_EXTRA + 1;
constexpr int G_FRAME3 = ART_EXTRA + 2;
constexpr int G_TEXT_YELLOW = ART_EXTRA + 3;
constexpr int G_CREAM = ART_EXTRA + 4;
constexpr int G_CREAM2 = ART_EXTRA + 5;
constexpr int G_CREAM3 = ART_EXTRA + 6;
constexpr int G_CREAM4 = ART_EXTRA + 7;
constexpr int G_HILITE = ART_EXTRA + 8;
constexpr int G_SKIN = ART_EXTRA + 9;
constexpr int G_SKIN2 = ART_EXTRA + 10;
constexpr int G_SLIME = ART_EXTRA + 11;
constexpr int G_STEEL = ART_EXTRA + 12;
constexpr int G_STEEL2 = ART_EXTRA + 13;
constexpr int G_NIGHT = ART_EXTRA + 14;

// The ramps of the title palette ('clut' 129).
enum TitleRamp {
  T_NAVY, T_ROYAL, T_SKY, T_CYAN, T_TEAL, T_GREEN, T_GOLD, T_AMBER, T_ORANGE, T_RED,
  T_CRIMSON, T_MAGENTA, T_PURPLE, T_VIOLET, T_BROWN, T_SILVER
};
// TitleExtra
constexpr int TX_LIGHT_BLUE = ART_EXTRA + 0;
constexpr int TX_BLUE2 = ART_EXTRA + 1;
constexpr int TX_BLUE3 = ART_EXTRA + 2;
constexpr int TX_YELLOW = ART_EXTRA + 3;
constexpr int TX_GREY = ART_EXTRA + 4;
constexpr int TX_CREAM = ART_EXTRA + 5;
constexpr int TX_CREAM2 = ART_EXTRA + 6;
constexpr int TX_CREAM3 = ART_EXTRA + 7;
constexpr int TX_PAPER = ART_EXTRA + 8;
constexpr int TX_INK = ART_EXTRA + 9;
constexpr int TX_HILITE = ART_EXTRA + 10;
constexpr int TX_SKIN = ART_EXTRA + 11;
constexpr int TX_SKIN2 = ART_EXTRA + 12;
constexpr int TX_DEEP = ART_EXTRA + 13;
constexpr int TX_DEEP2 = ART_EXTRA + 14;

// The ramps of the maker's logo palette ('clut' 999).
enum MakerRamp {
  M_GOLD, M_BRONZE, M_COPPER, M_RED, M_TEAL, M_NAVY, M_ROYAL, M_SKY, M_GREEN, M_PURPLE,
  M_CREAM, M_ORANGE, M_PINK, M_LIME, M_SLATE, M_BROWN
};

// The ramps of the game-over palette ('clut' 888).
enum OverRamp {
  O_FLAME, O_ORANGE, O_RED, O_CRIMSON, O_PURPLE, O_INDIGO, O_BLUE, O_TEAL, O_GREEN, O_GOLD,
  O_BROWN, O_PINK, O_MAGENTA, O_SAND, O_LIME, O_SKY
};
// OverExtra
constexpr int OX_PALE_GREEN = ART_EXTRA + 0;
constexpr int OX_PALE_CYAN = ART_EXTRA + 1;
constexpr int OX_CREAM = ART_EXTRA + 2;
constexpr int OX_CREAM2 = ART_EXTRA + 3;
constexpr int OX_SKIN = ART_EXTRA + 4;
constexpr int OX_SKIN2 = ART_EXTRA + 5;
constexpr int OX_EMBER = ART_EXTRA + 6;
constexpr int OX_SMOKE = ART_EXTRA + 7;
constexpr int OX_SMOKE2 = ART_EXTRA + 8;
constexpr int OX_NIGHT = ART_EXTRA + 9;
constexpr int OX_NIGHT2 = ART_EXTRA + 10;
constexpr int OX_NIGHT3 = ART_EXTRA + 11;
constexpr int OX_STAR = ART_EXTRA + 12;
constexpr int OX_BONE = ART_EXTRA + 13;
constexpr int OX_BONE2 = ART_EXTRA + 14;

// The intro palette ('clut' 889): 1..246 cycle, these stay.
// IntroFixed
constexpr int I_BLACK = 247 + 0;
constexpr int I_DARK = 247 + 1;
constexpr int I_DARK2 = 247 + 2;
constexpr int I_GOLD = 247 + 3;
constexpr int I_GOLD2 = 247 + 4;
constexpr int I_GOLD3 = 247 + 5;
constexpr int I_CREAM = 247 + 6;
constexpr int I_RED = 247 + 7;
constexpr int I_WHITE = 247 + 8;
constexpr int I_CYCLE_FIRST = 1;
constexpr int I_CYCLE_COUNT = 246;

// --- the canvas -----------------------------------------------------------

struct ArtCanvas {
  int w = 0, h = 0;
  std::vector<uint8_t> px;  // w x h palette indexes, rows top to bottom
};

ArtCanvas art_canvas(int w, int h, int fill);
inline bool art_inside(const ArtCanvas& c, int x, int y) {
  return x >= 0 && y >= 0 && x < c.w && y < c.h;
}
inline int art_get(const ArtCanvas& c, int x, int y) {
  return art_inside(c, x, y) ? c.px[(size_t)y * (size_t)c.w + (size_t)x] : -1;
}
inline void art_put(ArtCanvas* c, int x, int y, int colour) {
  if (colour >= 0 && art_inside(*c, x, y)) c->px[(size_t)y * (size_t)c->w + (size_t)x] = (uint8_t)colour;
}

void art_fill_rect(ArtCanvas* c, int x, int y, int w, int h, int colour);
void art_frame_rect(ArtCanvas* c, int x, int y, int w, int h, int colour);
void art_line(ArtCanvas* c, int x0, int y0, int x1, int y1, int colour);
// Filled ellipse of centre (cx, cy) and radii (rx, ry) in pixel units; a pixel
// is inside when its centre is.
void art_fill_ellipse(ArtCanvas* c, float cx, float cy, float rx, float ry, int colour);
// Shaded: colour(nx, ny) gets the position inside the ellipse, -1..1 each.
template <class F>
void art_shade_ellipse(ArtCanvas* c, float cx, float cy, float rx, float ry, F colour) {
  for (int y = (int)(cy - ry - 1); y <= (int)(cy + ry + 1); y++)
    for (int x = (int)(cx - rx - 1); x <= (int)(cx + rx + 1); x++) {
      float nx = ((float)x + 0.5f - cx) / rx, ny = ((float)y + 0.5f - cy) / ry;
      if (nx * nx + ny * ny <= 1.0f) art_put(c, x, y, colour(nx, ny));
    }
}
// Every pixel of the rectangle through colour(x, y) (-1 leaves it).
template <class F>
void art_paint(ArtCanvas* c, int x0, int y0, int w, int h, F colour) {
  for (int y = y0; y < y0 + h; y++)
    for (int x = x0; x < x0 + w; x++) art_put(c, x, y, colour(x, y));
}
// A filled polygon (even-odd rule on pixel centres).
void art_fill_polygon(ArtCanvas* c, const std::vector<float>& xy, int colour);
// A thick line: a disc of radius r swept from (x0, y0) to (x1, y1).
void art_thick_line(ArtCanvas* c, float x0, float y0, float x1, float y1, float r, int colour);
// Pixels of value bg that touch (4-neighbours) a pixel other than bg and
// other than the outline colour itself become the outline colour.
void art_outline(ArtCanvas* c, int colour, int bg);
// As art_outline, but diagonal neighbours count too.
void art_outline8(ArtCanvas* c, int colour, int bg);
// Copies src onto dst at (x, y), leaving out pixels of value transparent.
void art_blit(ArtCanvas* dst, const ArtCanvas& src, int x, int y, int transparent);
// Draws a picture written as text rows: each character is looked up in
// legend (pairs of a character and a colour); others are left alone.
void art_stamp(ArtCanvas* c, int x, int y, const char* const* rows, int count,
               const std::vector<std::pair<char, int>>& legend);
// Mirrors left to right.
ArtCanvas art_mirror(const ArtCanvas& c);
// Each pixel (white, index 0, left as it is) to the nearest colour of
// another palette.
ArtCanvas art_convert(const ArtCanvas& c, const ArtPalette& from, const ArtPalette& to);
// Every pixel a k x k block.
ArtCanvas art_scale(const ArtCanvas& c, int k);
// Replaces colours: each pair (from, to).
void art_recolour(ArtCanvas* c, const std::vector<std::pair<int, int>>& map);

// --- text in the built-in fonts --------------------------------------------

enum ArtFontId { ART_GENEVA9, ART_CHICAGO12 };
// Draws text with its baseline at y, each font pixel a scale x scale block;
// returns the advance in canvas pixels.
int art_text(ArtCanvas* c, ArtFontId font, int x, int y, const std::string& text, int colour,
             int scale = 1);
int art_text_width(ArtFontId font, const std::string& text, int scale = 1);
int art_font_ascent(ArtFontId font);

// Big lettering: the glyphs of font drawn at scale, each pixel filled by
// fill(x, y) (canvas coordinates), with an outline of width 1 in edge and a
// drop shadow offset (shadow_dx, shadow_dy) in shadow (-1: none). Returns the
// advance.
int art_big_text(ArtCanvas* c, ArtFontId font, int x, int y, const std::string& text, int scale,
                 const std::function<int(int, int)>& fill, int edge, int shadow, int shadow_dx,
                 int shadow_dy);
// The same, each font pixel sx wide and sy high.
int art_big_text_xy(ArtCanvas* c, ArtFontId font, int x, int y, const std::string& text, int sx, int sy,
                    const std::function<int(int, int)>& fill, int edge, int shadow, int shadow_dx,
                    int shadow_dy);
// Whether the glyph of code has ink at (gx, gy), gy counted from the top of
// the font's cell (the baseline lies at the ascent).
bool art_glyph_ink(ArtFontId font, int code, int gx, int gy);

// --- noise ------------------------------------------------------------------

// A fixed-seed generator: the same sequence on every run.
struct ArtRandom {
  uint32_t state;
  explicit ArtRandom(uint32_t seed) : state(seed * 2654435761u + 0x9E3779B9u) {}
  uint32_t next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
  }
  int below(int n) { return n > 0 ? (int)(next() % (uint32_t)n) : 0; }
  float unit() { return (float)(next() & 0xFFFFFF) / 16777216.0f; }
};
// Smooth value noise in 0..1 that repeats every period cells (so tiles join
// seamlessly), sampled at (x, y) in cell units.
float art_noise(float x, float y, int period, uint32_t seed);

// --- pictures -----------------------------------------------------------------

// A version 2 'PICT' holding the canvas as one PackBitsRect with the
// palette as its colour table.
WrBytes art_pict(const ArtCanvas& c, const ArtPalette& pal);
// The same with a colour table of only the indexes the canvas uses.
WrBytes art_pict_used(const ArtCanvas& c, const ArtPalette& pal);
