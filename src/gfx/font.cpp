// Bitmap fonts: loading the .bmp strip with its .fnt table, drawing text
// with bold and underline, and the built-in 5 x 8 font.
#include "gfx/font.h"

#include <SDL3/SDL.h>

#include <algorithm>

#include "gfx/bmp_check.h"
#include "gfx/draw_log.h"
#include "gfx/clip.h"
#include "gfx/text_scan.h"
#include "platform/log.h"
#include "platform/text.h"

namespace {

int clamp_int(int64_t v) { return v > INT32_MAX ? INT32_MAX : v < INT32_MIN ? INT32_MIN : (int)v; }

// One pass of one glyph: ink where the strip is not 0. The strip is read
// only inside its own bounds, so a table that points past the strip (or a
// font whose strip failed to load) draws nothing there.
void draw_glyph(const Font* f, int c, int64_t pen, int64_t top, uint8_t index) {
  const Bitmap& strip = f->bitmap;
  if (!strip.pixels || strip.width <= 0 || strip.height <= 0) return;
  const int64_t left = pen + f->glyphs.x_offset[c], sx = f->glyphs.strip_x[c];
  const int64_t width = f->glyphs.width[c];
  const GfxSpan cols = gfx_span_and(gfx_span_x(left, width), gfx_span(sx, width, 0, strip.width));
  const GfxSpan rows = gfx_span_and(gfx_span_y(top, f->height), gfx_span(0, f->height, 0, strip.height));
  for (int j = rows.first; j < rows.last; j++) {
    const uint8_t* src = strip.pixels + (size_t)j * strip.width;
    uint8_t* dst = plat_screen + (top + j) * SCREEN_W;
    for (int k = cols.first; k < cols.last; k++)
      if (src[sx + k] != 0) dst[left + k] = index;
  }
}

// The built-in font at scale 1 or 2: codes outside 32..126 draw as "?".
void draw_builtin(int x, int y, const char* text, uint8_t index, int scale) {
  int64_t pen = x;
  for (const unsigned char* p = (const unsigned char*)text; *p; p++, pen += 6 * scale) {
    const int code = *p >= GFX_SMALL_FIRST && *p < GFX_SMALL_FIRST + GFX_SMALL_GLYPHS ? *p : '?';
    const uint8_t* glyph = gfx_small_font[code - GFX_SMALL_FIRST];
    for (int row = 0; row < 8; row++) {
      for (int col = 0; col < 5; col++) {
        if (!(glyph[row] & (0x80 >> col))) continue;
        for (int dy = 0; dy < scale; dy++) {
          const int64_t py = (int64_t)y + row * scale + dy;
          if (py < 0 || py >= SCREEN_H) continue;
          for (int dx = 0; dx < scale; dx++) {
            const int64_t px = pen + col * scale + dx;
            if (px >= 0 && px < SCREEN_W) plat_screen[py * SCREEN_W + px] = index;
          }
        }
      }
    }
  }
}

// The rectangle a text's ink covers, for the draw log: columns and rows
// from its first inked pixel to past its last.
struct InkBox {
  int64_t left = INT64_MAX, top = INT64_MAX, right = INT64_MIN, bottom = INT64_MIN;
  void add(int64_t l, int64_t t, int64_t r, int64_t b) {
    left = std::min(left, l);
    top = std::min(top, t);
    right = std::max(right, r);
    bottom = std::max(bottom, b);
  }
};

// The ink of one glyph: the strip's rows that hold any of it.
void add_glyph_ink(const Font* f, int c, int64_t pen, int64_t top, bool bold, InkBox* ink) {
  const Bitmap& strip = f->bitmap;
  const int64_t sx = f->glyphs.strip_x[c], width = f->glyphs.width[c];
  if (!strip.pixels || width <= 0 || sx < 0 || sx + width > strip.width) return;
  int first = -1, last = -1;
  for (int j = 0; j < f->height && j < strip.height; j++)
    for (int64_t k = 0; k < width; k++)
      if (strip.pixels[(size_t)j * (size_t)strip.width + (size_t)(sx + k)] != 0) {
        if (first < 0) first = j;
        last = j;
        break;
      }
  if (first < 0) return;
  const int64_t left = pen + f->glyphs.x_offset[c];
  ink->add(left, top + first, left + width + (bold ? 1 : 0), top + last + 1);
}

}  // namespace

bool gfx_parse_font_table(Font* font, const char* data, size_t size, TextFault* fault) {
  TextScan s = gfx_scan_begin(data, size);
  // The strip is at most GFX_BMP_MAX_SIDE on each side, so no glyph reaches
  // beyond it, and no glyph moves the pen or stands off from it by more than
  // GFX_GLYPH_STEP_MAX; a number past these is damage, not a font, and is
  // not kept.
  const int32_t side = GFX_BMP_MAX_SIDE, step = GFX_GLYPH_STEP_MAX;
  if (!gfx_scan_word(&s, "FONT")) {
    if (fault) plat_copy(fault->text, sizeof fault->text, "line 1: it does not start with FONT");
    return false;
  }
  if (!gfx_scan_field(&s, &font->ascent, -side, side, fault, "the ascent") ||
      !gfx_scan_field(&s, &font->descent, -side, side, fault, "the descent") ||
      !gfx_scan_field(&s, &font->height, 0, side, fault, "the height"))
    return false;
  GlyphTable& g = font->glyphs;
  for (int c = 0; c < 256; c++) {
    if (!gfx_scan_field(&s, &g.strip_x[c], 0, side, fault, "character %d's strip x", c) ||
        !gfx_scan_field(&s, &g.width[c], 0, side, fault, "character %d's width", c) ||
        !gfx_scan_field(&s, &g.x_offset[c], -step, step, fault, "character %d's x offset", c) ||
        !gfx_scan_field(&s, &g.advance[c], -step, step, fault, "character %d's advance", c))
      return false;
  }
  return true;
}

bool gfx_load_font(Font* font, const char* folder, const char* name) {
  if (!gfx_load_bmp_at(&font->bitmap, folder, "%s.bmp", name)) return false;
  char path[PLAT_PATH_BYTES];
  size_t size = 0;
  char* text = gfx_read_text_at(path, &size, folder, "%s.fnt", name);
  if (!text) return false;
  TextFault fault;
  const bool ok = gfx_parse_font_table(font, text, size, &fault);
  SDL_free(text);
  if (!ok) plat_log("bad font file %s: %s", path, fault.text);
  return ok;
}

int gfx_draw_text(const Font* font, int x, int y, const char* text, uint8_t index, int flags) {
  const bool bold = flags & TEXT_BOLD;
  const int64_t top = (int64_t)y - font->ascent;
  const bool logging = gfx_draw_log_on();
  InkBox ink;
  int64_t pen = x;
  for (const unsigned char* p = (const unsigned char*)text; *p; p++) {
    draw_glyph(font, *p, pen, top, index);
    if (bold) draw_glyph(font, *p, pen + 1, top, index);
    if (logging) add_glyph_ink(font, *p, pen, top, bold, &ink);
    pen += (int64_t)font->glyphs.advance[*p] + (bold ? 1 : 0);
  }
  const int64_t line = (int64_t)y + 1;
  if ((flags & TEXT_UNDERLINE) && line >= 0 && line < SCREEN_H) {
    const GfxSpan cols = gfx_span_x(x, pen - x);
    for (int c = cols.first; c < cols.last; c++) plat_screen[line * SCREEN_W + x + c] = index;
  }
  if ((flags & TEXT_UNDERLINE) && pen > x) ink.add(x, line, pen, line + 1);
  if (logging && ink.left < ink.right)
    gfx_log_drawn(true, clamp_int(ink.left), clamp_int(ink.top), clamp_int(ink.right),
                  clamp_int(ink.bottom), text);
  return clamp_int(pen - x);
}

int gfx_text_width(const Font* font, const char* text, int flags) {
  const int extra = (flags & TEXT_BOLD) ? 1 : 0;
  int64_t width = 0;
  for (const unsigned char* p = (const unsigned char*)text; *p; p++)
    width += (int64_t)font->glyphs.advance[*p] + extra;
  return clamp_int(width);
}

void gfx_draw_small_text(int x, int y, const char* text, uint8_t index) {
  draw_builtin(x, y, text, index, 1);
}

void gfx_draw_big_text(int x, int y, const char* text, uint8_t index) {
  draw_builtin(x, y, text, index, 2);
}
