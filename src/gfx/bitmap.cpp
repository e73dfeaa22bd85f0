// Loading 8-bit BMPs and drawing whole bitmaps, patterns and the nearest
// colour search.
#include "gfx/bitmap.h"

#include <SDL3/SDL.h>

#include <cstdlib>
#include <cstring>

#include "gfx/bmp_check.h"
#include "gfx/clip.h"
#include "platform/log.h"

namespace {

// SDL does not always say why a load failed; a refusal still gives a reason.
const char* reason_or(const char* error, const char* fallback) {
  return error && error[0] ? error : fallback;
}

}  // namespace

bool gfx_load_bmp_at(Bitmap* bitmap, const char* folder, const char* name_fmt, ...) {
  char path[PLAT_PATH_BYTES];
  va_list ap;
  va_start(ap, name_fmt);
  const bool fits = plat_vjoin_path(path, folder, name_fmt, ap);
  va_end(ap);
  if (fits) return gfx_load_bmp(bitmap, path);
  plat_log("cannot load %s: %s", path, "path too long");
  return false;
}

bool gfx_load_bmp(Bitmap* bitmap, const char* path) {
  const char* why = PLAT_CANNOT_OPEN;
  SDL_IOStream* io = plat_io_open_regular(path, &why);
  if (!io) {
    plat_log_cannot_load(path, why);
    return false;
  }
  return gfx_load_bmp_io(bitmap, io, path);
}

bool gfx_load_bmp_io(Bitmap* bitmap, SDL_IOStream* io, const char* path) {
  // SDL_LoadBMP allocates whatever the header claims; the header is checked
  // against the file first.
  const Sint64 start = SDL_TellIO(io);
  if (const char* why = gfx_check_bmp(io)) {
    SDL_CloseIO(io);
    plat_log("cannot load %s: %s", path, why);
    return false;
  }
  if (SDL_SeekIO(io, start, SDL_IO_SEEK_SET) != start) {
    SDL_CloseIO(io);
    plat_log("cannot load %s: %s", path, "cannot read the file");
    return false;
  }
  SDL_ClearError();
  SDL_Surface* surface = SDL_LoadBMP_IO(io, true);
  if (!surface) {
    plat_log("cannot load %s: %s", path, reason_or(SDL_GetError(), "damaged picture"));
    return false;
  }
  if (surface->format != SDL_PIXELFORMAT_INDEX8) {
    plat_log("%s is not an 8-bit indexed BMP", path);
    SDL_DestroySurface(surface);
    return false;
  }
  // The file's colours widened to 16 bits (255 * 257 = 65535); entries past
  // its colour table stay black.
  Palette palette = {};
  if (const SDL_Palette* sp = SDL_GetSurfacePalette(surface)) {
    for (int i = 0; i < 256 && i < sp->ncolors; i++)
      palette[i] = PaletteEntry{sp->colors[i].r * 257, sp->colors[i].g * 257, sp->colors[i].b * 257};
  }
  const int w = surface->w, h = surface->h;
  uint8_t* pixels = (uint8_t*)std::malloc(w > 0 && h > 0 ? (size_t)w * (size_t)h : 1);
  if (!pixels) {
    plat_log("cannot load %s: %s", path, "out of memory");
    SDL_DestroySurface(surface);
    return false;
  }
  const bool locked = SDL_MUSTLOCK(surface) && SDL_LockSurface(surface);
  const uint8_t* src = (const uint8_t*)surface->pixels;
  for (int row = 0; row < h && src; row++)
    std::memcpy(pixels + (size_t)row * w, src + (size_t)row * surface->pitch, (size_t)w);
  if (locked) SDL_UnlockSurface(surface);
  SDL_DestroySurface(surface);

  std::free(bitmap->pixels);
  bitmap->pixels = pixels;
  bitmap->width = w;
  bitmap->height = h;
  bitmap->palette = palette;
  return true;
}

void gfx_free_bitmap(Bitmap* bitmap) {
  std::free(bitmap->pixels);
  bitmap->pixels = nullptr;
  bitmap->width = bitmap->height = 0;
}

namespace {

// Components are 16-bit; anything farther out (a damaged value) is held at
// +-2^24 first, so that the sum of three squares always fits in 64 bits.
int64_t hold(int64_t v) { return v < -(1 << 24) ? -(1 << 24) : v > (1 << 24) ? (1 << 24) : v; }

bool has_pixels(const Bitmap* b) { return b && b->pixels && b->width > 0 && b->height > 0; }

// The shared walk of gfx_draw_bitmap and its remapped twin: map is null for
// a plain copy.
void draw_bitmap(const Bitmap* b, int x, int y, const uint8_t* map, bool skip_zero) {
  if (!has_pixels(b)) return;
  const GfxSpan cols = gfx_span_x(x, b->width), rows = gfx_span_y(y, b->height);
  const bool plain = !map && !skip_zero;
  for (int r = rows.first; r < rows.last; r++) {
    const uint8_t* src = b->pixels + (size_t)r * b->width;
    uint8_t* dst = plat_screen + (y + r) * SCREEN_W;
    if (plain) {
      if (cols.last > cols.first)
        std::memcpy(dst + x + cols.first, src + cols.first, (size_t)(cols.last - cols.first));
      continue;
    }
    for (int c = cols.first; c < cols.last; c++) {
      const uint8_t v = src[c];
      if (skip_zero && v == 0) continue;
      dst[x + c] = map ? map[v] : v;
    }
  }
}

}  // namespace

void gfx_draw_bitmap(const Bitmap* bitmap, int x, int y) { draw_bitmap(bitmap, x, y, nullptr, false); }

void gfx_draw_bitmap_remapped(const Bitmap* bitmap, int x, int y, bool skip_zero) {
  if (!has_pixels(bitmap)) return;
  // Search the palette once per value that the visible part actually uses.
  bool known[256] = {};
  uint8_t map[256];
  const GfxSpan cols = gfx_span_x(x, bitmap->width), rows = gfx_span_y(y, bitmap->height);
  for (int r = rows.first; r < rows.last; r++) {
    const uint8_t* src = bitmap->pixels + (size_t)r * bitmap->width;
    for (int c = cols.first; c < cols.last; c++) {
      const uint8_t v = src[c];
      if (known[v]) continue;
      const PaletteEntry& e = bitmap->palette[v];
      map[v] = gfx_nearest_colour(e.r, e.g, e.b);
      known[v] = true;
    }
  }
  draw_bitmap(bitmap, x, y, map, skip_zero);
}

uint8_t gfx_nearest_colour(int32_t r, int32_t g, int32_t b) {
  const int64_t qr = hold(r), qg = hold(g), qb = hold(b);
  int best = 0;
  int64_t best_distance = INT64_MAX;
  for (int i = 0; i < 256; i++) {
    const PaletteEntry& e = plat_palette[i];
    const int64_t dr = qr - hold(e.r), dg = qg - hold(e.g), db = qb - hold(e.b);
    const int64_t d = dr * dr + dg * dg + db * db;
    if (d < best_distance) {  // strictly less: the lowest index wins a tie
      best_distance = d;
      best = i;
    }
  }
  return (uint8_t)best;
}

void gfx_fill_pattern(const Bitmap* bitmap, int x, int y, int w, int h) {
  if (!has_pixels(bitmap)) return;
  const GfxSpan cols = gfx_span_x(x, w), rows = gfx_span_y(y, h);
  const int left = x + cols.first, len = cols.last - cols.first;
  if (len <= 0) return;
  const int bw = bitmap->width, bh = bitmap->height;
  // Screen pixel (px, py) takes bitmap pixel (px mod width, py mod height),
  // so a row repeats the one a pattern height above it, and within a row
  // every pixel repeats the one a pattern width to its left. On-screen
  // coordinates are never negative, so the remainders are not either.
  for (int r = rows.first; r < rows.last; r++) {
    const int py = y + r;
    uint8_t* dst = plat_screen + py * SCREEN_W + left;
    if (r - rows.first >= bh) {
      std::memcpy(dst, dst - bh * SCREEN_W, (size_t)len);
      continue;
    }
    const uint8_t* src = bitmap->pixels + (size_t)(py % bh) * bw;
    const int period = len < bw ? len : bw;
    for (int c = 0; c < period; c++) dst[c] = src[(left + c) % bw];
    for (int done = period; done < len;) {
      const int n = done < len - done ? done : len - done;
      std::memcpy(dst + done, dst, (size_t)n);
      done += n;
    }
  }
}
