#include "demo_art_draw.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "extract/builtin_fonts.h"

// --- palettes ---------------------------------------------------------------

namespace {

struct Hue {
  int r, g, b;
};

// Each channel is clamped into 0..255 rather than wrapped, so ramp arithmetic that overshoots
// saturates.
ArtRgb rgb(int r, int g, int b) {
  auto clamp = [](int v) { return (uint8_t)(v < 0 ? 0 : v > 255 ? 255 : v); };
  return {clamp(r), clamp(g), clamp(b)};
}

// Shade s of a ramp: from a pale tint (0) through the hue itself (5) down to
// a dark, slightly cooled shade (13), the way pixel artists shift shadows
// towards blue.
ArtRgb ramp_shade(Hue h, int s) {
  // Shades 0 to 5 blend white into the hue with t = (s+1)/6, so shade 5 is the hue exactly. For
  // hue (225,35,35), shade 2 has t = 0.5: red 127.5+112.5 = 240 and green 127.5+17.5 = 145, giving
  // (240,145,145).
  if (s <= 5) {
    float t = (float)(s + 1) / 6.0f;
    return rgb((int)std::lround(255 * (1 - t) + h.r * t), (int)std::lround(255 * (1 - t) + h.g * t),
               (int)std::lround(255 * (1 - t) + h.b * t));
  }
  // Shades 6 to 13 move towards a dark target with f = (s-5)/8. Blue's target keeps more of the
  // hue and adds 22, which gives the cooling. Hue (50,70,215) at shade 13 lands on (11,11,48).
  float f = (float)(s - 5) / 8.0f;
  float dr = h.r * 0.10f + 6, dg = h.g * 0.10f + 4, db = h.b * 0.12f + 22;
  return rgb((int)std::lround(h.r + (dr - h.r) * f), (int)std::lround(h.g + (dg - h.g) * f),
             (int)std::lround(h.b + (db - h.b) * f));
}

// Index 0 is white, 1 to 15 are greys stepping down by 16 from 240 to 16, and 255 is black. The
// ramps and extras go wherever art_ramp and ART_EXTRA place them.
void ramp_palette(ArtPalette* p, const Hue (&hues)[16], const Hue (&extra)[15]) {
  p->c[0] = rgb(255, 255, 255);
  for (int k = 0; k < 15; k++) {
    int v = 240 - 16 * k;
    p->c[1 + k] = rgb(v, v, v);
  }
  for (int r = 0; r < 16; r++)
    for (int s = 0; s < ART_SHADES; s++) p->c[art_ramp(r, s)] = ramp_shade(hues[r], s);
  for (int i = 0; i < 15; i++) p->c[ART_EXTRA + i] = rgb(extra[i].r, extra[i].g, extra[i].b);
  p->c[255] = rgb(0, 0, 0);
}

const Hue GAME_HUES[16] = {
    {225, 35, 35},  {245, 125, 25}, {235, 185, 35}, {250, 235, 70},
    {150, 215, 45}, {45, 175, 65},  {25, 165, 145}, {45, 195, 225},
    {65, 145, 240}, {50, 70, 215},  {120, 70, 215}, {175, 55, 195},
    {225, 55, 155}, {245, 135, 175}, {155, 95, 45}, {195, 175, 120}};
const Hue GAME_EXTRA[15] = {
    {117, 117, 255}, {156, 156, 255}, {195, 195, 255}, {252, 243, 5},  {248, 238, 205},
    {228, 208, 165}, {190, 165, 120}, {135, 110, 75},  {250, 250, 250}, {240, 190, 150},
    {200, 140, 105}, {140, 230, 60},  {170, 180, 200}, {110, 120, 145}, {20, 24, 48}};

const Hue TITLE_HUES[16] = {
    {30, 40, 140},  {60, 90, 230},  {90, 160, 245}, {60, 210, 235},
    {30, 160, 150}, {60, 190, 80},  {240, 190, 40}, {250, 150, 30},
    {240, 100, 30}, {220, 40, 50},  {180, 20, 70},  {220, 60, 170},
    {150, 60, 200}, {100, 80, 220}, {140, 90, 50},  {150, 160, 190}};
const Hue TITLE_EXTRA[15] = {
    {117, 117, 255}, {156, 156, 255}, {195, 195, 255}, {252, 243, 5},   {117, 117, 117},
    {248, 238, 205}, {228, 208, 165}, {190, 165, 120}, {250, 246, 232}, {24, 20, 40},
    {250, 250, 250}, {240, 190, 150}, {200, 140, 105}, {12, 10, 36},    {20, 16, 60}};

const Hue MAKER_HUES[16] = {
    {240, 195, 60}, {205, 127, 50}, {184, 105, 60}, {200, 40, 40},
    {30, 150, 150}, {25, 35, 90},   {50, 80, 200},  {100, 170, 240},
    {60, 170, 80},  {130, 60, 170}, {240, 225, 180}, {245, 140, 30},
    {240, 120, 160}, {160, 215, 60}, {110, 125, 150}, {120, 80, 45}};
const Hue MAKER_EXTRA[15] = {
    {255, 240, 170}, {255, 225, 120}, {210, 160, 40}, {150, 100, 20}, {90, 60, 10},
    {8, 12, 30},     {14, 20, 46},    {22, 30, 66},   {250, 250, 250}, {200, 200, 210},
    {255, 250, 220}, {60, 40, 10},    {180, 60, 20},  {40, 50, 90},    {252, 243, 5}};

const Hue OVER_HUES[16] = {
    {255, 215, 60}, {255, 140, 20}, {230, 45, 20},  {170, 15, 35},
    {115, 40, 145}, {55, 40, 140},  {50, 90, 200},  {30, 150, 150},
    {50, 160, 70},  {225, 175, 40}, {130, 80, 40},  {240, 130, 160},
    {210, 50, 150}, {200, 175, 120}, {150, 210, 50}, {90, 160, 240}};
const Hue OVER_EXTRA[15] = {
    {217, 239, 178}, {201, 236, 226}, {248, 238, 205}, {220, 200, 160}, {240, 190, 150},
    {200, 140, 105}, {255, 90, 10},   {90, 85, 95},    {60, 55, 66},    {16, 10, 30},
    {28, 16, 46},    {44, 22, 60},    {255, 250, 220}, {235, 228, 210}, {180, 170, 150}};

// Doveton's sprites: the same ramps turned towards dusky, sweeter colours.
const Hue DOVETON_HUES[16] = {
    {200, 40, 90},  {250, 110, 90}, {250, 200, 90}, {255, 245, 140},
    {120, 230, 120}, {30, 140, 110}, {40, 130, 170}, {120, 220, 250},
    {150, 120, 250}, {60, 40, 170}, {170, 90, 230}, {120, 40, 150},
    {250, 80, 200}, {255, 170, 210}, {120, 70, 60}, {230, 210, 170}};
const Hue DOVETON_EXTRA[15] = {
    {117, 117, 255}, {156, 156, 255}, {195, 195, 255}, {252, 243, 5},  {255, 240, 225},
    {235, 205, 190}, {195, 160, 150}, {140, 100, 100}, {252, 250, 255}, {240, 190, 150},
    {200, 140, 105}, {255, 120, 220}, {200, 190, 230}, {120, 110, 160}, {20, 10, 40}};

// The intro's wheel: one turn of hue over the cycling entries, with the
// brightness rising and falling twice so that moving bands show.
void intro_palette(ArtPalette* p) {
  p->c[0] = rgb(255, 255, 255);
  // h runs over 0 to 6 once across the cycling entries. The three clamped tent functions give pure
  // red at h 0, green at 2 and blue at 4. The cosine makes two full periods, so brightness v
  // swings between 0.24 and 1.0. Entry 0 gets (255,0,0). The casts truncate rather than round.
  for (int i = 0; i < I_CYCLE_COUNT; i++) {
    float h = (float)i / (float)I_CYCLE_COUNT * 6.0f;
    float v = 0.62f + 0.38f * std::cos((float)i / (float)I_CYCLE_COUNT * 4.0f * 3.14159265f);
    float r = std::max(0.0f, std::min(1.0f, std::fabs(h - 3.0f) - 1.0f));
    float g = std::max(0.0f, std::min(1.0f, 2.0f - std::fabs(h - 2.0f)));
    float b = std::max(0.0f, std::min(1.0f, 2.0f - std::fabs(h - 4.0f)));
    p->c[I_CYCLE_FIRST + i] = rgb((int)(255 * r * v), (int)(255 * g * v), (int)(255 * b * v));
  }
  p->c[I_BLACK] = rgb(0, 0, 0);
  p->c[I_DARK] = rgb(18, 14, 40);
  p->c[I_DARK2] = rgb(40, 30, 80);
  p->c[I_GOLD] = rgb(255, 230, 120);
  p->c[I_GOLD2] = rgb(235, 170, 40);
  p->c[I_GOLD3] = rgb(150, 90, 10);
  p->c[I_CREAM] = rgb(255, 250, 230);
  p->c[I_RED] = rgb(200, 30, 40);
  p->c[I_WHITE] = rgb(255, 255, 255);
}

}  // namespace

// The returned reference is to static storage, so it stays valid and unchanged for the rest of the
// run. Id 129 gives the title table, 999 the maker, 889 the intro, 888 the game-over and
// ART_DOVETON the Doveton table. Every other id, 128 included, gives the game table.
const ArtPalette& art_palette(int clut_id) {
  static ArtPalette game, title, maker, intro, over, doveton;
  static bool made = false;
  if (!made) {
    ramp_palette(&game, GAME_HUES, GAME_EXTRA);
    ramp_palette(&title, TITLE_HUES, TITLE_EXTRA);
    ramp_palette(&maker, MAKER_HUES, MAKER_EXTRA);
    ramp_palette(&over, OVER_HUES, OVER_EXTRA);
    ramp_palette(&doveton, DOVETON_HUES, DOVETON_EXTRA);
    intro_palette(&intro);
    made = true;
  }
  switch (clut_id) {
    case 129: return title;
    case 999: return maker;
    case 889: return intro;
    case 888: return over;
    case ART_DOVETON: return doveton;
    default: return game;
  }
}

// Each 8-bit channel is widened to 16 bits by multiplying by 257, so 255 becomes 65535 and 128
// becomes 32896. Each entry's value is its own index.
std::vector<WrColour> art_colours(const ArtPalette& pal) {
  std::vector<WrColour> out;
  for (int i = 0; i < 256; i++)
    out.push_back({(uint16_t)i, (uint16_t)(pal.c[i].r * 257), (uint16_t)(pal.c[i].g * 257),
                   (uint16_t)(pal.c[i].b * 257)});
  return out;
}

// Nearest by squared RGB distance over all 256 entries. The comparison is strict, so a tie keeps
// the lowest index.
int art_nearest(const ArtPalette& pal, int r, int g, int b) {
  int best = 0;
  long best_d = -1;
  for (int i = 0; i < 256; i++) {
    long dr = pal.c[i].r - r, dg = pal.c[i].g - g, db = pal.c[i].b - b;
    long d = dr * dr + dg * dg + db * db;
    if (best_d < 0 || d < best_d) {
      best = i;
      best_d = d;
    }
  }
  return best;
}

// --- the canvas -----------------------------------------------------------

ArtCanvas art_canvas(int w, int h, int fill) {
  ArtCanvas c;
  c.w = w;
  c.h = h;
  c.px.assign((size_t)w * (size_t)h, (uint8_t)fill);
  return c;
}

// Every pixel goes through art_put. A width or height of 0 or less draws nothing.
void art_fill_rect(ArtCanvas* c, int x, int y, int w, int h, int colour) {
  for (int j = y; j < y + h; j++)
    for (int i = x; i < x + w; i++) art_put(c, i, j, colour);
}

// Four one-pixel edges, so corner pixels are drawn twice; this is harmless with a single colour.
void art_frame_rect(ArtCanvas* c, int x, int y, int w, int h, int colour) {
  art_fill_rect(c, x, y, w, 1, colour);
  art_fill_rect(c, x, y + h - 1, w, 1, colour);
  art_fill_rect(c, x, y, 1, h, colour);
  art_fill_rect(c, x + w - 1, y, 1, h, colour);
}

// Integer Bresenham with both ends drawn. From (0,0) to (3,1) it puts (0,0), (1,0), (2,1) and
// (3,1).
void art_line(ArtCanvas* c, int x0, int y0, int x1, int y1, int colour) {
  int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
  int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
  int err = dx + dy;
  for (;;) {
    art_put(c, x0, y0, colour);
    if (x0 == x1 && y0 == y1) break;
    int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x0 += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y0 += sy;
    }
  }
}

void art_fill_ellipse(ArtCanvas* c, float cx, float cy, float rx, float ry, int colour) {
  art_shade_ellipse(c, cx, cy, rx, ry, [colour](float, float) { return colour; });
}

// Even-odd scanline fill sampled at pixel centres. An edge counts only when py lies in the
// half-open range between its ends, so a vertex two edges share is not crossed twice. Each span
// fills the x whose centre x+0.5 lies in [left, right). The square {0,0, 4,0, 4,4, 0,4} fills
// exactly columns and rows 0 to 3. Fewer than three points draw nothing, and an odd trailing
// number is ignored.
void art_fill_polygon(ArtCanvas* c, const std::vector<float>& xy, int colour) {
  size_t n = xy.size() / 2;
  if (n < 3) return;
  float top = xy[1], bottom = xy[1];
  for (size_t i = 0; i < n; i++) {
    top = std::min(top, xy[2 * i + 1]);
    bottom = std::max(bottom, xy[2 * i + 1]);
  }
  for (int y = (int)std::floor(top); y <= (int)std::ceil(bottom); y++) {
    float py = (float)y + 0.5f;
    std::vector<float> cross;
    for (size_t i = 0; i < n; i++) {
      float ax = xy[2 * i], ay = xy[2 * i + 1];
      float bx = xy[2 * ((i + 1) % n)], by = xy[2 * ((i + 1) % n) + 1];
      if ((ay <= py && by > py) || (by <= py && ay > py))
        cross.push_back(ax + (py - ay) / (by - ay) * (bx - ax));
    }
    std::sort(cross.begin(), cross.end());
    for (size_t k = 0; k + 1 < cross.size(); k += 2)
      for (int x = (int)std::ceil(cross[k] - 0.5f); (float)x + 0.5f < cross[k + 1]; x++)
        art_put(c, x, y, colour);
  }
}

// Puts every pixel whose centre lies within r of the segment, which gives round caps. The search
// box is padded by r+1. A zero-length segment projects to t = 0 and draws a disc around (x0,y0).
void art_thick_line(ArtCanvas* c, float x0, float y0, float x1, float y1, float r, int colour) {
  int left = (int)std::floor(std::min(x0, x1) - r - 1), right = (int)std::ceil(std::max(x0, x1) + r + 1);
  int top = (int)std::floor(std::min(y0, y1) - r - 1), bottom = (int)std::ceil(std::max(y0, y1) + r + 1);
  float dx = x1 - x0, dy = y1 - y0, len2 = dx * dx + dy * dy;
  for (int y = top; y <= bottom; y++)
    for (int x = left; x <= right; x++) {
      float px = (float)x + 0.5f, py = (float)y + 0.5f;
      float t = len2 > 0 ? ((px - x0) * dx + (py - y0) * dy) / len2 : 0;
      t = std::max(0.0f, std::min(1.0f, t));
      float ex = px - (x0 + t * dx), ey = py - (y0 + t * dy);
      if (ex * ex + ey * ey <= r * r) art_put(c, x, y, colour);
    }
}

namespace {

// Marks background pixels that touch a pixel which is neither background nor the outline colour.
// Only the four edge neighbours count unless diagonal is set. A neighbour value below 0 never
// counts. All marks are painted after the scan, so new outline pixels cannot feed the same pass.
// Because outline-coloured pixels are ignored, a second call does not thicken the outline.
void outline_with(ArtCanvas* c, int colour, int bg, bool diagonal) {
  std::vector<uint8_t> mark(c->px.size(), 0);
  for (int y = 0; y < c->h; y++)
    for (int x = 0; x < c->w; x++) {
      if (art_get(*c, x, y) != bg) continue;
      bool touch = false;
      for (int dy = -1; dy <= 1 && !touch; dy++)
        for (int dx = -1; dx <= 1 && !touch; dx++) {
          if ((dx == 0 && dy == 0) || (!diagonal && dx != 0 && dy != 0)) continue;
          int v = art_get(*c, x + dx, y + dy);
          touch = v >= 0 && v != bg && v != colour;
        }
      if (touch) mark[(size_t)y * (size_t)c->w + (size_t)x] = 1;
    }
  for (size_t i = 0; i < mark.size(); i++)
    if (mark[i]) c->px[i] = (uint8_t)colour;
}

}  // namespace

void art_outline(ArtCanvas* c, int colour, int bg) { outline_with(c, colour, bg, false); }
void art_outline8(ArtCanvas* c, int colour, int bg) { outline_with(c, colour, bg, true); }

// Pixels equal to transparent are skipped. A transparent value that no pixel holds copies all of
// them.
void art_blit(ArtCanvas* dst, const ArtCanvas& src, int x, int y, int transparent) {
  for (int j = 0; j < src.h; j++)
    for (int i = 0; i < src.w; i++) {
      int v = art_get(src, i, j);
      if (v != transparent) art_put(dst, x + i, y + j, v);
    }
}

// Each character of each row is looked up in the legend, and characters missing from it leave the
// canvas untouched. A character listed twice is put once per entry, so the last entry shows.
void art_stamp(ArtCanvas* c, int x, int y, const char* const* rows, int count,
               const std::vector<std::pair<char, int>>& legend) {
  for (int j = 0; j < count; j++)
    for (int i = 0; rows[j][i]; i++)
      for (const auto& l : legend)
        if (l.first == rows[j][i]) art_put(c, x + i, y + j, l.second);
}

// The copy keeps the size and flips each row left to right.
ArtCanvas art_mirror(const ArtCanvas& c) {
  ArtCanvas m = c;
  for (int y = 0; y < c.h; y++)
    for (int x = 0; x < c.w; x++)
      m.px[(size_t)y * (size_t)c.w + (size_t)x] = c.px[(size_t)y * (size_t)c.w + (size_t)(c.w - 1 - x)];
  return m;
}

ArtCanvas art_convert(const ArtCanvas& c, const ArtPalette& from, const ArtPalette& to) {
  int map[256];
  // White stays the transparent white; every other colour goes to the
  // nearest colour other than that white.
  for (int i = 0; i < 256; i++) {
    map[i] = ART_WHITE;
    long best = -1;
    // The search starts at 1, so index 0 is never a target; equal distances keep the lowest index.
    // The map is built once per palette index, which makes the pixel pass a single lookup.
    for (int j = 1; i != ART_WHITE && j < 256; j++) {
      long dr = to.c[j].r - from.c[i].r, dg = to.c[j].g - from.c[i].g, db = to.c[j].b - from.c[i].b;
      long d = dr * dr + dg * dg + db * db;
      if (best < 0 || d < best) {
        best = d;
        map[i] = j;
      }
    }
  }
  ArtCanvas out = c;
  for (uint8_t& v : out.px) v = (uint8_t)map[v];
  return out;
}

// Nearest-neighbour enlargement: each source pixel becomes a k by k block, so a 2x1 canvas at k =
// 3 becomes 6x3.
ArtCanvas art_scale(const ArtCanvas& c, int k) {
  ArtCanvas out = art_canvas(c.w * k, c.h * k, 0);
  for (int y = 0; y < out.h; y++)
    for (int x = 0; x < out.w; x++) out.px[(size_t)y * (size_t)out.w + (size_t)x] = (uint8_t)art_get(c, x / k, y / k);
  return out;
}

// Only the first pair matching a pixel's original value applies. With pairs (1,2) and (2,3), a 1
// becomes 2 and does not go on to 3.
void art_recolour(ArtCanvas* c, const std::vector<std::pair<int, int>>& map) {
  for (uint8_t& v : c->px)
    for (const auto& m : map)
      if (v == m.first) {
        v = (uint8_t)m.second;
        break;
      }
}

// --- text -------------------------------------------------------------------

namespace {

// Per-code tables from the .fnt text. strip_x is where the glyph starts in the font's strike
// bitmap, width is its ink width, x_offset shifts the ink from the pen, and advance is the pen
// step.
struct FontMetrics {
  const XtrBuiltinFont* font = nullptr;
  int ascent = 0, descent = 0, height = 0;
  int strip_x[256] = {}, width[256] = {}, x_offset[256] = {}, advance[256] = {};
};

// The .fnt text of a built-in font, read once: "FONT ascent descent height"
// and one line "strip_x width x_offset advance" per code.
const FontMetrics& metrics(ArtFontId id) {
  // Two slots: ART_CHICAGO12 uses slot 1 and every other id uses slot 0 with Geneva 9. A null font
  // pointer means the slot is not parsed yet. Malformed text aborts rather than drawing with
  // partial metrics.
  static FontMetrics m[2];
  FontMetrics* f = &m[id == ART_CHICAGO12 ? 1 : 0];
  if (f->font) return *f;
  f->font = id == ART_CHICAGO12 ? &xtr_builtin_font_chicago12() : &xtr_builtin_font_geneva9();
  std::string text(f->font->fnt_text, f->font->fnt_length);
  const char* p = text.c_str();
  int used = 0;
  if (std::sscanf(p, "FONT %d %d %d%n", &f->ascent, &f->descent, &f->height, &used) != 3) std::abort();
  p += used;
  for (int code = 0; code < 256; code++) {
    if (std::sscanf(p, "%d %d %d %d%n", &f->strip_x[code], &f->width[code], &f->x_offset[code],
                    &f->advance[code], &used) != 4)
      std::abort();
    p += used;
  }
  return *f;
}

// The strike is one bitmap, most significant bit first, with rows padded to whole bytes. Column 10
// reads byte 1 at shift 5. Points outside the strike read as no ink.
bool strike_bit(const XtrBuiltinFont* font, int x, int y) {
  if (x < 0 || y < 0 || x >= font->width || y >= font->height) return false;
  int row_bytes = (font->width + 7) / 8;
  return (font->bits[(size_t)y * (size_t)row_bytes + (size_t)x / 8] >> (7 - x % 8)) & 1;
}

}  // namespace

// gx is measured from the pen. Only columns 0 to width-1 after x_offset can hold ink. The code is
// masked so that any int indexes the 256-entry tables.
bool art_glyph_ink(ArtFontId font, int code, int gx, int gy) {
  const FontMetrics& f = metrics(font);
  code &= 0xFF;
  int col = gx - f.x_offset[code];
  if (col < 0 || col >= f.width[code]) return false;
  return strike_bit(f.font, f.strip_x[code] + col, gy);
}

int art_font_ascent(ArtFontId font) { return metrics(font).ascent; }

// Sums advances only, so ink overhang, edges and shadows are not included. Bytes are read as
// unsigned so codes above 127 index correctly.
int art_text_width(ArtFontId font, const std::string& text, int scale) {
  const FontMetrics& f = metrics(font);
  int w = 0;
  for (unsigned char ch : text) w += f.advance[ch] * scale;
  return w;
}

int art_text(ArtCanvas* c, ArtFontId font, int x, int y, const std::string& text, int colour,
             int scale) {
  // A single colour with edge and shadow set to -1, which turns both off.
  return art_big_text(c, font, x, y, text, scale, [colour](int, int) { return colour; }, -1, -1, 0, 0);
}

int art_big_text(ArtCanvas* c, ArtFontId font, int x, int y, const std::string& text, int scale,
                 const std::function<int(int, int)>& fill, int edge, int shadow, int shadow_dx,
                 int shadow_dy) {
  return art_big_text_xy(c, font, x, y, text, scale, scale, fill, edge, shadow, shadow_dx, shadow_dy);
}

int art_big_text_xy(ArtCanvas* c, ArtFontId font, int x, int y, const std::string& text, int sx, int sy,
                    const std::function<int(int, int)>& fill, int edge, int shadow, int shadow_dx,
                    int shadow_dy) {
  const FontMetrics& f = metrics(font);
  // y is the baseline, and the top of the mask sits ascent*sy above it.
  int top = y - f.ascent * sy;
  // The ink mask of the whole text first, so that outline and shadow can
  // go round the letters as one shape.
  int width = art_text_width(font, text, sx);
  // The mask is 2 pixels wider on the left and 2*sx+2 wider overall, and glyphs are sampled from
  // gx -2 to advance+1. This catches ink hanging outside the advance. ox = x-2 later cancels the
  // left padding.
  int mw = width + 2 * sx + 4, mh = f.height * sy;
  std::vector<uint8_t> ink((size_t)mw * (size_t)mh, 0);
  int pen = 0;
  for (unsigned char ch : text) {
    for (int gy = 0; gy < f.height; gy++)
      for (int gx = -2; gx < f.advance[ch] + 2; gx++)
        if (art_glyph_ink(font, ch, gx, gy))
          for (int ky = 0; ky < sy; ky++)
            for (int kx = 0; kx < sx; kx++) {
              int mx = pen + gx * sx + kx + 2, my = gy * sy + ky;
              if (mx >= 0 && mx < mw && my >= 0 && my < mh) ink[(size_t)my * (size_t)mw + (size_t)mx] = 1;
            }
    pen += f.advance[ch] * sx;
  }
  auto at = [&](int mx, int my) {
    return mx >= 0 && my >= 0 && mx < mw && my < mh && ink[(size_t)my * (size_t)mw + (size_t)mx];
  };
  auto near_ink = [&](int mx, int my) {
    for (int dy = -1; dy <= 1; dy++)
      for (int dx = -1; dx <= 1; dx++)
        if (at(mx + dx, my + dy)) return true;
    return false;
  };
  int ox = x - 2, oy = top;
  // The shadow is drawn before the letters. When an edge is on, it uses the grown mask, so the
  // shadow matches the outlined shape.
  if (shadow >= 0)
    for (int my = -1; my <= mh; my++)
      for (int mx = -1; mx <= mw; mx++)
        if (edge >= 0 ? near_ink(mx, my) : at(mx, my)) art_put(c, ox + mx + shadow_dx, oy + my + shadow_dy, shadow);
  // Loops run one pixel past the mask so that the edge can sit beyond it. fill is called with
  // canvas coordinates, so a fill can shade by position.
  for (int my = -1; my <= mh; my++)
    for (int mx = -1; mx <= mw; mx++) {
      if (at(mx, my))
        art_put(c, ox + mx, oy + my, fill(ox + mx, oy + my));
      else if (edge >= 0 && near_ink(mx, my))
        art_put(c, ox + mx, oy + my, edge);
    }
  return width;
}

// --- noise ------------------------------------------------------------------

namespace {

// Coordinates wrap into 0..period-1 so the noise repeats every period units; period must be above
// 0. The hash keeps 16 bits, which gives a value in 0..1.
float lattice(int x, int y, int period, uint32_t seed) {
  x = ((x % period) + period) % period;
  y = ((y % period) + period) % period;
  uint32_t h = (uint32_t)x * 374761393u + (uint32_t)y * 668265263u + seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  return (float)(h & 0xFFFF) / 65535.0f;
}

}  // namespace

// Value noise: the four lattice corners are blended bilinearly with the smoothstep fade 3t²-2t³.
// The result stays in 0..1 and equals the lattice value at whole coordinates; x = 0.5 gives a
// weight of 0.5. The same arguments always give the same value.
float art_noise(float x, float y, int period, uint32_t seed) {
  int x0 = (int)std::floor(x), y0 = (int)std::floor(y);
  float fx = x - (float)x0, fy = y - (float)y0;
  fx = fx * fx * (3 - 2 * fx);
  fy = fy * fy * (3 - 2 * fy);
  float a = lattice(x0, y0, period, seed), b = lattice(x0 + 1, y0, period, seed);
  float c = lattice(x0, y0 + 1, period, seed), d = lattice(x0 + 1, y0 + 1, period, seed);
  return (a + (b - a) * fx) * (1 - fy) + (c + (d - c) * fx) * fy;
}

// --- pictures -----------------------------------------------------------------

namespace {

WrBytes pict_of(const ArtCanvas& c, const std::vector<WrColour>& colours, int depth,
                const std::vector<int>& index) {
  WrPict p;
  // The bounds pass the height before the width, in QuickDraw's top, left, bottom, right order.
  wr_pict_begin(&p, 2, {0, 0, c.h, c.w});
  WrBitmap bm;
  bm.pixel_size = depth;
  bm.component_size = depth;
  bm.bounds = {0, 0, c.h, c.w};
  bm.colours = colours;
  bm.rows = wr_rows_indexed(c.w, c.h, depth, index, wr_bitmap_row_bytes(bm));
  wr_pict_bitmap(&p, 0x98, bm);
  wr_pict_end(&p);
  return p.bytes;
}

}  // namespace

// 8 bits with the full table, so pixel values are written as they are.
WrBytes art_pict(const ArtCanvas& c, const ArtPalette& pal) {
  return pict_of(c, art_colours(pal), 8, std::vector<int>(c.px.begin(), c.px.end()));
}

WrBytes art_pict_used(const ArtCanvas& c, const ArtPalette& pal) {
  bool used[256] = {};
  for (uint8_t v : c.px) used[v] = true;
  std::vector<WrColour> all = art_colours(pal), some;
  int slot[256];
  for (int i = 0; i < 256; i++)
    if (used[i]) {
      slot[i] = (int)some.size();
      some.push_back(all[(size_t)i]);
    }
  // With more than 16 colours the picture stays 8-bit. The table keeps only the used entries, but
  // each keeps its palette index as its value, so raw pixels still match.
  if (some.size() > 16) return pict_of(c, some, 8, std::vector<int>(c.px.begin(), c.px.end()));
  // Few colours: a 4-bit picture whose table numbers its entries 0, 1, 2 ...
  std::vector<int> index;
  // Pixels become slot numbers in order of first palette index. A canvas using 0, 37 and 255
  // writes pixels 0, 1 and 2, with table values 0, 1 and 2.
  for (uint8_t v : c.px) index.push_back(slot[v]);
  for (size_t i = 0; i < some.size(); i++) some[i].value = (uint16_t)i;
  return pict_of(c, some, 4, index);
}
