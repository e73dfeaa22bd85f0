// Sprite sheets: loading the .bmp + .spr pair and drawing frames.
//
// Drawing, in order:
//  1. normalise the frame number (1 for 0 and below, wrap past the last);
//  2. cut the frame to the clip rectangle and the screen as column and row
//     spans;
//  3. cut each row again to the bytes the sheet really holds, so that a .spr
//     that promises more frames than its picture has (or a sheet whose
//     picture failed to load) draws only what exists and never reads past it;
//  4. copy every pixel but the transparent one (and the skip index), or
//     blend through the circle mask.
#include "gfx/sprite_sheet.h"

#include <SDL3/SDL.h>

#include <algorithm>

#include "gfx/bmp_check.h"
#include "gfx/clip.h"
#include "gfx/draw_log.h"
#include "gfx/text_scan.h"
#include "platform/log.h"
#include "platform/text.h"

namespace {

// The circle mask of the last frame size drawn through it: coverage 0..64
// for each pixel, shared by every sheet.
constexpr int MASK_MAX = 64;
struct CircleMask {
  int width, height;  // 0 x 0 until the first circle draw
  uint8_t coverage[MASK_MAX * MASK_MAX];
};
CircleMask circle_mask;

// Counts, for every pixel, which of its 8 x 8 sample points fall inside the
// circle of diameter min(width, height) centred in the frame.
void build_circle_mask(int width, int height) {
  const float cx = width / 2.0f, cy = height / 2.0f;
  const float radius = (width < height ? width : height) / 2.0f;
  const float limit = radius * radius;
  for (int r = 0; r < height; r++) {
    for (int c = 0; c < width; c++) {
      int count = 0;
      for (int b = 0; b < 8; b++) {
        const float py = r + (b + 0.5f) / 8 - cy;
        for (int a = 0; a < 8; a++) {
          const float px = c + (a + 0.5f) / 8 - cx;
          if (px * px + py * py <= limit) count++;
        }
      }
      circle_mask.coverage[r * width + c] = (uint8_t)count;
    }
  }
  circle_mask.width = width;
  circle_mask.height = height;
}

// Frame numbers count from 1; 0 and below mean 1, larger ones wrap.
int normal_frame(const SpriteSheet* s, int frame) {
  int k = frame <= 0 ? 1 : frame;
  if (k > s->frames) k = (k - 1) % s->frames + 1;
  return k;
}

enum class Mode { copy, except, circle };

void draw_frame(const SpriteSheet* s, int k, int x, int y, int64_t clip_x, int64_t clip_y,
                int64_t clip_w, int64_t clip_h, Mode mode, uint8_t skip) {
  const Bitmap& b = s->bitmap;
  const int64_t fw = s->frame_width, fh = s->frame_height;
  if (!b.pixels || b.width <= 0 || b.height <= 0 || fw <= 0 || fh <= 0) return;
  gfx_log_drawn(false, x, y, (int)std::min<int64_t>(x + fw, INT32_MAX),
                (int)std::min<int64_t>(y + fh, INT32_MAX), "sprite");

  const GfxSpan cols = gfx_span_and(gfx_span_x(x, fw), gfx_span(x, fw, clip_x, clip_x + clip_w));
  const GfxSpan rows = gfx_span_and(gfx_span_y(y, fh), gfx_span(y, fh, clip_y, clip_y + clip_h));
  if (cols.first == cols.last || rows.first == rows.last) return;

  // Frame k starts (k - 1) x fh x fw bytes in; a frame past the end of the
  // buffer has nothing to draw.
  const int64_t total = (int64_t)b.width * b.height, frame_bytes = fw * fh;
  if (k - 1 > (total - 1) / frame_bytes) return;
  const int64_t base = (k - 1) * frame_bytes;

  for (int r = rows.first; r < rows.last; r++) {
    const int64_t row_start = base + r * fw;
    if (row_start >= total) break;
    const int last = total - row_start < cols.last ? (int)(total - row_start) : cols.last;
    const uint8_t* src = b.pixels + row_start;
    uint8_t* dst = plat_screen + (y + r) * SCREEN_W;
    for (int c = cols.first; c < last; c++) {
      const uint8_t v = src[c];
      if (v == s->transparent) continue;
      if (mode == Mode::except && v == skip) continue;
      uint8_t& out = dst[x + c];
      if (mode != Mode::circle) {
        out = v;
        continue;
      }
      const int m = circle_mask.coverage[r * fw + c];
      if (m == 0) continue;
      if (m == 64) {
        out = v;
        continue;
      }
      // The soft rim: the frame's own colour over the colour underneath.
      const PaletteEntry& fg = b.palette[v];
      const PaletteEntry& bg = plat_palette[out];
      out = gfx_nearest_colour((m * fg.r + (64 - m) * bg.r) / 64, (m * fg.g + (64 - m) * bg.g) / 64,
                               (m * fg.b + (64 - m) * bg.b) / 64);
    }
  }
}

}  // namespace

bool gfx_parse_sprite_desc(SpriteSheet* sheet, const char* data, size_t size, TextFault* fault) {
  TextScan s = gfx_scan_begin(data, size);
  if (!gfx_scan_word(&s, "SPRITE")) {
    if (fault) plat_copy(fault->text, sizeof fault->text, "line 1: it does not start with SPRITE");
    return false;
  }
  // A sheet's picture is at most GFX_BMP_MAX_SIDE on each side, so no frame
  // (nor count of frames) can be larger; larger numbers are damage. Such a
  // number is not kept: the sheet then draws nothing.
  struct Field {
    int32_t* value;
    const char* what;
  };
  const Field sizes[] = {{&sheet->frames, "the frame count"},
                         {&sheet->frame_width, "the frame width"},
                         {&sheet->frame_height, "the frame height"}};
  bool ok = true;
  for (const Field& f : sizes) {
    if (!ok) break;
    // Read as any number first, so that one out of range is still read
    // over (and reported) rather than read as missing.
    TextScan at = s;
    int32_t v = 0;
    if (!gfx_scan_field(&s, &v, INT32_MIN, INT32_MAX, fault, "%s", f.what)) {
      ok = false;
      break;
    }
    *f.value = v > GFX_BMP_MAX_SIDE || v < 0 ? 0 : v;
    if (v < 1 || v > GFX_BMP_MAX_SIDE) {
      gfx_scan_space(&at);
      gfx_scan_fault(&at, fault, "%s %ld is outside 1..%d", f.what, (long)v, GFX_BMP_MAX_SIDE);
      ok = false;
    }
  }
  int32_t transparent = 0;
  if (ok) ok = gfx_scan_field(&s, &transparent, INT32_MIN, INT32_MAX, fault, "the transparent index");
  sheet->transparent = (uint8_t)(transparent & 0xFF);
  return ok;
}

bool gfx_load_sprite_sheet(SpriteSheet* sheet, const char* folder, const char* name) {
  if (!gfx_load_bmp_at(&sheet->bitmap, folder, "spr/%s.bmp", name)) return false;
  char path[PLAT_PATH_BYTES];
  size_t size = 0;
  char* text = gfx_read_text_at(path, &size, folder, "spr/%s.spr", name);
  if (!text) return false;
  TextFault fault;
  const bool ok = gfx_parse_sprite_desc(sheet, text, size, &fault);
  SDL_free(text);
  if (!ok) plat_log("bad sprite file %s: %s", path, fault.text);
  return ok;
}

void gfx_draw_sprite(const SpriteSheet* sheet, int frame, int x, int y) {
  gfx_draw_sprite_clipped(sheet, frame, x, y, 0, 0, SCREEN_W, SCREEN_H);
}

void gfx_draw_sprite_clipped(const SpriteSheet* sheet, int frame, int x, int y, int clip_x,
                             int clip_y, int clip_w, int clip_h) {
  if (sheet->frames <= 0 || sheet->frame_height < 1) return;
  draw_frame(sheet, normal_frame(sheet, frame), x, y, clip_x, clip_y, clip_w, clip_h, Mode::copy, 0);
}

void gfx_draw_sprite_except(const SpriteSheet* sheet, int frame, int x, int y,
                            uint8_t skip_index) {
  if (frame < 1 || frame > sheet->frames) return;
  draw_frame(sheet, frame, x, y, 0, 0, SCREEN_W, SCREEN_H, Mode::except, skip_index);
}

void gfx_draw_sprite_circle(const SpriteSheet* sheet, int frame, int x, int y, int clip_x,
                            int clip_y, int clip_w, int clip_h) {
  if (sheet->frames <= 0) return;
  const int w = sheet->frame_width, h = sheet->frame_height;
  if (w > MASK_MAX || h > MASK_MAX) {
    gfx_draw_sprite_clipped(sheet, frame, x, y, clip_x, clip_y, clip_w, clip_h);
    return;
  }
  if (w <= 0 || h <= 0) return;
  if (circle_mask.width != w || circle_mask.height != h) build_circle_mask(w, h);
  draw_frame(sheet, normal_frame(sheet, frame), x, y, clip_x, clip_y, clip_w, clip_h, Mode::circle, 0);
}
