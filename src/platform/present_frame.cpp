// Presenting the indexed screen.
//
// Every frame goes through the same pipeline:
//
//  1. A 256-entry table of 32-bit pixels is built from plat_shown_palette
//     (the high byte of each 16-bit component), in the textures' byte order
//     (plat_video.frame_format), so that the upload copies without swapping.
//  2. All 307,200 indices of plat_screen are converted through the table into
//     the 32-bit frame.
//  3. The renderer's output size and the window's pixel density are read and
//     the layout is computed (layout.cpp) and stored in plat_layout.
//  4. The artwork cursor, when on and the pointer is over the window, is
//     written into the frame at the pointer's screen pixel, so that it
//     scales with the screen and is cut at its edges.
//  5. The frame is uploaded into the streaming screen texture.
//  6. The output is cleared to black; on the desktop, when the image does not
//     touch the output's left or top edge, the letterbox gets the tiled
//     backdrop and the seven-ring frame around the image.
//  7. The layout's pieces are drawn, then the menu focus highlight, the
//     touch controls and a screenshot's note, and the frame is presented
//     (vsync paces it).
//
// A frame identical to the last one presented is not presented again: the
// inputs of the pipeline (the screen's indices, the table, the layout's
// input, where the cursor lands, the backdrop, the frame's rings, the focus
// highlight, the screenshot's note) are kept from the last present and
// compared first, so that a screen that waits, or redraws what it already
// shows, costs a comparison instead of a conversion, an upload and a
// present. The touch controls,
// which follow fingers, are always presented; a window uncovered or a
// renderer that lost its textures asks for the next frame whatever it holds
// (plat_present_invalidate).
//
// Nothing here allocates: the frame, the backdrop buffer, the copies of
// what was shown and the layout are fixed module records. The palette
// effects (palette_effects.cpp) and the paced waits (paced_waits.cpp)
// present through plat_show and plat_present_frame.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "gfx/bitmap.h"
#include "platform/input.h"
#include "platform/layout.h"
#include "platform/page.h"
#include "platform/platform.h"
#include "platform/pointer_keys.h"
#include "platform/screenshot.h"
#include "platform/touch.h"

uint8_t plat_screen[SCREEN_PIXELS];
Palette plat_palette;
Palette plat_shown_palette;
PlatCursor plat_cursor;

namespace {

constexpr int BACKDROP_MAX_PIXELS = 65536;
constexpr int FRAME_RINGS = 7;

struct PresentState {
  uint32_t lut[256];
  uint32_t frame[SCREEN_PIXELS];
  uint32_t backdrop_pixels[BACKDROP_MAX_PIXELS];
  const Bitmap* backdrop;
  int backdrop_w, backdrop_h;  // the size the backdrop texture was made with
  bool frame_on;
  uint8_t frame_index[FRAME_RINGS];
  int cursor_mode;
  uint64_t presents;
};
PresentState present;

// Everything a present's output depends on besides the screen's and the
// backdrop's pixels. Made from zeroed bytes, so that two compare whole.
struct ShownKey {
  uint32_t lut[256];  // in the textures' byte order
  SDL_PixelFormat format;
  LayoutInput layout;
  bool cursor;         // the cursor is composited, its hot spot at cursor_x, cursor_y
  int cursor_x, cursor_y;
  bool letterbox;      // the backdrop and the rings are drawn
  const Bitmap* backdrop;
  int backdrop_w, backdrop_h;
  bool frame_on;
  uint8_t frame_index[FRAME_RINGS];
  bool focus;
  SDL_Rect focus_rect;
  bool touch;  // the touch controls are drawn (and so the frame always presented)
  char note[96];  // the screenshot's note, empty when none shows
};

// What the window shows now: the last present's inputs.
struct Shown {
  bool valid;
  ShownKey key;
  uint8_t screen[SCREEN_PIXELS];
  uint8_t backdrop[BACKDROP_MAX_PIXELS];
  PlatCursor cursor;
};
Shown shown;

void fill_edges(float x, float y, float w, float h, float t) {
  const SDL_FRect edges[4] = {{x, y, w, t}, {x, y + h - t, w, t}, {x, y, t, h}, {x + w - t, y, t, h}};
  SDL_RenderFillRects(plat_video.renderer, edges, 4);
}

// ARGB8888 <-> ABGR8888: red and blue change places.
uint32_t swap_red_blue(uint32_t v) { return (v & 0xFF00FF00u) | (v >> 16 & 0xFFu) | (v & 0xFFu) << 16; }

bool frame_is_abgr() { return plat_video.frame_format == SDL_PIXELFORMAT_ABGR8888; }

// Whether the cursor is composited into this frame, and the screen pixel of
// its top-left corner.
bool cursor_spot(const PresentLayout& l, int* x0, int* y0) {
  if (present.cursor_mode != 1 || plat_cursor.width == 0) return false;
  // Only while the pointer is over the window: before it first comes in,
  // and after it leaves, its position is stale or none (a corner).
  if (!(SDL_GetWindowFlags(plat_video.window) & SDL_WINDOW_MOUSE_FOCUS)) return false;
  float mx, my, fx, fy;
  SDL_GetMouseState(&mx, &my);
  plat_point_to_screen(l, mx, my, &fx, &fy);
  *x0 = (int)fx - plat_cursor.hot_x;
  *y0 = (int)fy - plat_cursor.hot_y;
  return true;
}

void composite_cursor(int x0, int y0) {
  for (int cy = 0; cy < plat_cursor.height; cy++) {
    int y = y0 + cy;
    if (y < 0 || y >= SCREEN_H) continue;
    for (int cx = 0; cx < plat_cursor.width; cx++) {
      int x = x0 + cx;
      uint32_t c = plat_cursor.pixels[cy * plat_cursor.width + cx];
      if (c != 0 && x >= 0 && x < SCREEN_W)
        present.frame[y * SCREEN_W + x] = frame_is_abgr() ? swap_red_blue(c) : c;
    }
  }
}

bool backdrop_drawn() {
  const Bitmap* b = present.backdrop;
  return b && plat_video.backdrop_tex && b->pixels && b->width == present.backdrop_w &&
         b->height == present.backdrop_h;
}

void draw_letterbox(const PresentLayout& l, int ow, int oh) {
  const Bitmap* b = present.backdrop;
  // Every backdrop has the size of the first one; one of another size is
  // not drawn rather than read past its pixels.
  if (backdrop_drawn()) {
    plat_convert_pixels(b->pixels, present.backdrop_pixels, b->width * b->height, present.lut);
    SDL_UpdateTexture(plat_video.backdrop_tex, nullptr, present.backdrop_pixels, b->width * 4);
    SDL_FRect all = {0, 0, (float)ow, (float)oh};
    SDL_RenderTextureTiled(plat_video.renderer, plat_video.backdrop_tex, nullptr, l.scale, &all);
  }
  if (present.frame_on) {
    float s = l.scale;
    for (int j = 1; j <= FRAME_RINGS; j++) {
      const PaletteEntry& e = plat_shown_palette[present.frame_index[j - 1]];
      SDL_SetRenderDrawColor(plat_video.renderer, (Uint8)(e.r >> 8), (Uint8)(e.g >> 8),
                             (Uint8)(e.b >> 8), 255);
      fill_edges(l.offx - j * s, l.offy - j * s, (SCREEN_W + 2 * j) * s, (SCREEN_H + 2 * j) * s, s);
    }
  }
}

// The menu focus highlight's rectangle, when one is drawn.
bool focus_spot(SDL_Rect* r) { return !plat_input.play && plat_pointer_focus_rect(r); }

void draw_focus_highlight(const PresentLayout& l) {
  SDL_Rect r;
  if (!focus_spot(&r)) return;
  float s = l.scale, t = std::max(2.0f, s);
  SDL_SetRenderDrawColor(plat_video.renderer, 255, 215, 64, 255);
  fill_edges(r.x * s + l.offx - 3 * s, r.y * s + l.offy - 3 * s, r.w * s + 6 * s, r.h * s + 6 * s,
             t);
}

// A note (the screenshot's) in SDL's own 8 x 8 font, white on a black
// strip in the screen image's top left corner (the bottom is the player's
// in play), in whole multiples of the font's pixels, cut to the output.
void draw_note(const PresentLayout& l, int ow, const char* note) {
  const float k = std::max(1.0f, std::floor(l.scale));
  const float glyph = SDL_DEBUG_TEXT_FONT_CHARACTER_SIZE, pad = 4;
  const float w = glyph * (float)std::strlen(note) + 2 * pad, h = glyph + 2 * pad;
  const float x = std::max(0.0f, std::min((float)l.offx / k, ow / k - w));
  const float y = std::max(0.0f, (float)l.offy / k);
  SDL_SetRenderScale(plat_video.renderer, k, k);
  SDL_SetRenderDrawColor(plat_video.renderer, 0, 0, 0, 255);
  const SDL_FRect box = {x, y, w, h};
  SDL_RenderFillRect(plat_video.renderer, &box);
  SDL_SetRenderDrawColor(plat_video.renderer, 255, 255, 255, 255);
  SDL_RenderDebugText(plat_video.renderer, x + pad, y + pad, note);
  SDL_SetRenderScale(plat_video.renderer, 1, 1);
}

}  // namespace

void plat_palette_lut(const Palette& palette, uint32_t lut[256]) {
  for (int i = 0; i < 256; i++) {
    const PaletteEntry& e = palette[i];
    lut[i] = 0xFF000000u | (uint32_t)((e.r >> 8) & 0xFF) << 16 | (uint32_t)((e.g >> 8) & 0xFF) << 8 |
             (uint32_t)((e.b >> 8) & 0xFF);
  }
}

uint32_t plat_frame_argb(int index) {
  if (index < 0 || index >= SCREEN_PIXELS) return 0;
  const uint32_t v = present.frame[index];
  return frame_is_abgr() ? swap_red_blue(v) : v;
}

void plat_present_frame() {
  if (!plat_video.renderer || !plat_video.screen_tex) return;
  ShownKey key;
  std::memset(&key, 0, sizeof key);
  plat_palette_lut(plat_shown_palette, key.lut);
  if (frame_is_abgr())
    for (uint32_t& v : key.lut) v = swap_red_blue(v);
  key.format = plat_video.frame_format;

  int ow = SCREEN_W, oh = SCREEN_H;
  SDL_GetCurrentRenderOutputSize(plat_video.renderer, &ow, &oh);
  LayoutInput& in = key.layout;
  in.out_w = ow;
  in.out_h = oh;
  in.density = SDL_GetWindowPixelDensity(plat_video.window);
  in.phone = plat_video.phone;
  in.scale_option = plat_settings.scale;
  in.in_play = plat_input.play;
  SDL_Rect safe;
  if (plat_video.phone && SDL_GetWindowSafeArea(plat_video.window, &safe) && safe.w > 0 &&
      safe.h > 0) {
    float d = in.density > 0 ? in.density : 1.0f;
    in.safe_valid = true;
    in.safe_x = safe.x * d;
    in.safe_y = safe.y * d;
    in.safe_w = safe.w * d;
    in.safe_h = safe.h * d;
  }
  plat_layout = plat_compute_layout(in);
  const PresentLayout& l = plat_layout;

  key.cursor = cursor_spot(l, &key.cursor_x, &key.cursor_y);
  key.letterbox = !plat_video.phone && (l.offx > 0 || l.offy > 0);
  if (key.letterbox) {
    if (backdrop_drawn()) {
      key.backdrop = present.backdrop;
      key.backdrop_w = present.backdrop->width;
      key.backdrop_h = present.backdrop->height;
    }
    key.frame_on = present.frame_on;
    if (key.frame_on) std::memcpy(key.frame_index, present.frame_index, FRAME_RINGS);
  }
  key.focus = focus_spot(&key.focus_rect);
  if (const char* note = plat_screen_note()) plat_copy(key.note, sizeof key.note, note);
  const int backdrop_bytes = key.backdrop_w * key.backdrop_h;

  const bool touch = key.touch = plat_touch_active();
  if (shown.valid && !touch && std::memcmp(&key, &shown.key, sizeof key) == 0 &&
      std::memcmp(plat_screen, shown.screen, sizeof shown.screen) == 0 &&
      (!key.backdrop || std::memcmp(key.backdrop->pixels, shown.backdrop, backdrop_bytes) == 0) &&
      (!key.cursor || std::memcmp(&plat_cursor, &shown.cursor, sizeof plat_cursor) == 0))
    return;
  shown.valid = true;
  shown.key = key;
  std::memcpy(shown.screen, plat_screen, sizeof shown.screen);
  if (key.backdrop) std::memcpy(shown.backdrop, key.backdrop->pixels, backdrop_bytes);
  if (key.cursor) shown.cursor = plat_cursor;

  std::memcpy(present.lut, key.lut, sizeof present.lut);
  plat_convert_pixels(plat_screen, present.frame, SCREEN_PIXELS, present.lut);
  if (key.cursor) composite_cursor(key.cursor_x, key.cursor_y);
  SDL_UpdateTexture(plat_video.screen_tex, nullptr, present.frame, SCREEN_W * 4);
  SDL_SetRenderDrawColor(plat_video.renderer, 0, 0, 0, 255);
  SDL_RenderClear(plat_video.renderer);
  if (key.letterbox) draw_letterbox(l, ow, oh);
  for (int i = 0; i < l.piece_count; i++) {
    const LayoutPiece& p = l.pieces[i];
    SDL_FRect src = {p.sx, p.sy, p.sw, p.sh}, dst = {p.dx, p.dy, p.dw, p.dh};
    SDL_RenderTexture(plat_video.renderer, plat_video.screen_tex, &src, &dst);
  }
  draw_focus_highlight(l);
  if (touch) plat_draw_touch_controls();
  if (key.note[0]) draw_note(l, ow, key.note);
  SDL_RenderPresent(plat_video.renderer);
  present.presents++;
  plat_page_turn();
}

void plat_present_invalidate() { shown.valid = false; }

uint64_t plat_presents() { return present.presents; }

void plat_show() {
  plat_shown_palette = plat_palette;
  plat_present_frame();
}

bool plat_make_frame_textures(SDL_PixelFormat format) {
  SDL_DestroyTexture(plat_video.screen_tex);
  SDL_DestroyTexture(plat_video.backdrop_tex);
  plat_video.backdrop_tex = nullptr;
  plat_video.frame_format = format;
  plat_present_invalidate();
  plat_video.screen_tex = SDL_CreateTexture(plat_video.renderer, format,
                                            SDL_TEXTUREACCESS_STREAMING, SCREEN_W, SCREEN_H);
  if (!plat_video.screen_tex) return false;
  SDL_SetTextureScaleMode(plat_video.screen_tex,
                          plat_video.phone ? SDL_SCALEMODE_LINEAR : SDL_SCALEMODE_NEAREST);
  // The backdrop's texture is made again, in the same format, for the
  // backdrop now set (or the next one).
  plat_set_backdrop(present.backdrop);
  return true;
}

void plat_set_backdrop(const Bitmap* bitmap) {
  present.backdrop = bitmap;
  if (bitmap && !plat_video.backdrop_tex && plat_video.renderer && bitmap->width > 0 &&
      bitmap->height > 0 && bitmap->width * bitmap->height <= BACKDROP_MAX_PIXELS) {
    present.backdrop_w = bitmap->width;
    present.backdrop_h = bitmap->height;
    plat_video.backdrop_tex = SDL_CreateTexture(plat_video.renderer, plat_video.frame_format,
                                                SDL_TEXTUREACCESS_STREAMING, bitmap->width,
                                                bitmap->height);
    if (plat_video.backdrop_tex)
      SDL_SetTextureScaleMode(plat_video.backdrop_tex, SDL_SCALEMODE_NEAREST);
  }
}

void plat_set_screen_frame(const uint8_t* indices, bool on) {
  present.frame_on = on;
  if (indices) std::memcpy(present.frame_index, indices, FRAME_RINGS);
}

void plat_show_cursor(int mode) { present.cursor_mode = mode; }
