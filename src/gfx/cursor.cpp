// The artwork cursor: reading cursor_hand.cur into plat_cursor.
#include "gfx/cursor.h"

#include <SDL3/SDL.h>

#include "gfx/text_scan.h"
#include "platform/log.h"
#include "platform/text.h"

namespace {

constexpr int MAX_COLOURS = 32;
// The hot spot is an offset from the pointer; one farther off than this puts
// the whole cursor off the screen anyway, and keeping it here keeps the
// present path's sums small.
constexpr int32_t HOT_LIMIT = 65536;

int32_t clamp(int32_t v, int32_t lo, int32_t hi) { return v < lo ? lo : v > hi ? hi : v; }

bool parse(PlatCursor* cursor, const char* data, size_t size, TextFault* fault) {
  TextScan s = gfx_scan_begin(data, size);
  constexpr int32_t ANY_LO = INT32_MIN, ANY_HI = INT32_MAX;
  int32_t w, h, hx, hy, n;
  if (!gfx_scan_word(&s, "CURSOR")) {
    if (fault) plat_copy(fault->text, sizeof fault->text, "line 1: it does not start with CURSOR");
    return false;
  }
  if (!gfx_scan_field(&s, &w, 1, 32, fault, "the width") ||
      !gfx_scan_field(&s, &h, 1, 32, fault, "the height") ||
      !gfx_scan_field(&s, &hx, ANY_LO, ANY_HI, fault, "the hot spot's x") ||
      !gfx_scan_field(&s, &hy, ANY_LO, ANY_HI, fault, "the hot spot's y"))
    return false;
  gfx_scan_space(&s);
  if (!gfx_scan_word(&s, "COLORS")) {
    gfx_scan_fault(&s, fault, "COLORS is not there");
    return false;
  }
  if (!gfx_scan_field(&s, &n, 1, MAX_COLOURS, fault, "the colour count")) return false;

  uint32_t colours[MAX_COLOURS];
  for (int k = 0; k < n; k++) {
    int32_t r, g, b;
    if (!gfx_scan_field(&s, &r, ANY_LO, ANY_HI, fault, "colour %d's red", k) ||
        !gfx_scan_field(&s, &g, ANY_LO, ANY_HI, fault, "colour %d's green", k) ||
        !gfx_scan_field(&s, &b, ANY_LO, ANY_HI, fault, "colour %d's blue", k))
      return false;
    colours[k] = 0xFF000000u | (uint32_t)clamp(r, 0, 255) << 16 | (uint32_t)clamp(g, 0, 255) << 8 |
                 (uint32_t)clamp(b, 0, 255);
  }
  gfx_scan_skip_line(&s);

  // One text line per pixel row; the k-th lowercase letter is colour k, any
  // other byte (and anything past a short row's end) is transparent.
  for (int row = 0; row < h; row++) {
    const char* line;
    size_t len;
    if (!gfx_scan_line(&s, &line, &len)) {
      if (fault)
        plat_format(fault->text, sizeof fault->text, "the file ends before pixel row %d of %d",
                    row + 1, (int)h);
      return false;
    }
    for (int c = 0; c < w; c++) {
      const char ch = (size_t)c < len ? line[c] : '.';
      const int k = ch - 'a';
      cursor->pixels[row * w + c] = ch >= 'a' && ch <= 'z' && k < n ? colours[k] : 0;
    }
  }
  cursor->width = w;
  cursor->height = h;
  cursor->hot_x = clamp(hx, -HOT_LIMIT, HOT_LIMIT);
  cursor->hot_y = clamp(hy, -HOT_LIMIT, HOT_LIMIT);
  return true;
}

}  // namespace

bool gfx_parse_cursor(PlatCursor* cursor, const char* data, size_t size, TextFault* fault) {
  if (parse(cursor, data, size, fault)) return true;
  cursor->width = 0;
  return false;
}

bool gfx_load_cursor(const char* folder) {
  char path[PLAT_PATH_BYTES];
  size_t size = 0;
  char* text = gfx_read_text_at(path, &size, folder, "cursor_hand.cur");
  if (!text) {
    plat_cursor.width = 0;
    return false;
  }
  TextFault fault;
  const bool ok = gfx_parse_cursor(&plat_cursor, text, size, &fault);
  SDL_free(text);
  if (!ok) plat_log("bad cursor file %s: %s", path, fault.text);
  return ok;
}
