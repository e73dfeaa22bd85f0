#include "extract/convert_picture.h"

#include <algorithm>
#include <cstring>

#include "extract/bytes.h"
#include "extract/colour_table.h"
#include "extract/pict.h"
#include "extract/run.h"

namespace {

// The colours of a decoded picture as the source of a mapping: its own
// table when that defines anything, else the one-bit default of white 0 and
// black 1.
void picture_source(const IndexedImage* image, uint8_t* defined, uint8_t (*colours)[3]) {
  bool any = false;
  if (image->has_colour_table)
    for (int i = 0; i < 256 && !any; i++) any = image->defined[i] != 0;
  if (any) {
    std::memcpy(defined, image->defined, 256);
    std::memcpy(colours, image->colours, 256 * 3);
    return;
  }
  std::memset(defined, 0, 256);
  std::memset(colours, 0, 256 * 3);
  defined[0] = defined[1] = 1;
  colours[0][0] = colours[0][1] = colours[0][2] = 255;
}

// The picture's pixels mapped onto the palette: one byte per pixel.
uint8_t* map_indexed(const IndexedImage* image, const RgbPalette* palette) {
  uint8_t defined[256];
  uint8_t colours[256][3];
  picture_source(image, defined, colours);
  int* map = xtr_map_colours(256, colours, defined, palette);
  uint64_t count = (uint64_t)image->width * (uint64_t)image->height;
  uint8_t* out = (uint8_t*)xtr_alloc(count);
  for (uint64_t i = 0; i < count; i++) {
    int index = image->pixels[i];
    out[i] = (uint8_t)(index >= 0 && index < 256 ? map[index] : 0);
  }
  return out;
}

// The canvas mapped onto the palette: its distinct colours, sorted as
// 24-bit values, are mapped once; each pixel finds its colour's entry by
// binary search.
uint8_t* map_canvas(const RgbCanvas* canvas, const RgbPalette* palette) {
  uint64_t count = (uint64_t)canvas->width * (uint64_t)canvas->height;
  uint32_t* distinct = (uint32_t*)xtr_alloc(count * sizeof(uint32_t));
  const uint8_t* rgb = canvas->rgb;
  for (uint64_t i = 0; i < count; i++)
    distinct[i] = (uint32_t)rgb[3 * i] << 16 | (uint32_t)rgb[3 * i + 1] << 8 | rgb[3 * i + 2];
  std::sort(distinct, distinct + count);
  uint32_t* end = std::unique(distinct, distinct + count);
  int n = (int)(end - distinct);
  uint8_t(*colours)[3] = (uint8_t(*)[3])xtr_alloc((uint64_t)n * 3);
  for (int i = 0; i < n; i++) {
    colours[i][0] = (uint8_t)(distinct[i] >> 16);
    colours[i][1] = (uint8_t)(distinct[i] >> 8);
    colours[i][2] = (uint8_t)distinct[i];
  }
  int* map = xtr_map_colours(n, colours, nullptr, palette);
  uint8_t* out = (uint8_t*)xtr_alloc(count);
  for (uint64_t i = 0; i < count; i++) {
    uint32_t c = (uint32_t)rgb[3 * i] << 16 | (uint32_t)rgb[3 * i + 1] << 8 | rgb[3 * i + 2];
    out[i] = (uint8_t)map[std::lower_bound(distinct, end, c) - distinct];
  }
  return out;
}

// Pixel (x, y) of a parsed icon is opaque unless its mask bit (most
// significant first) says otherwise; a mask shorter than the icon leaves the
// rest opaque.
bool cicn_opaque(const CicnImage* icon, int x, int y) {
  if (!icon->mask || icon->mask_length == 0) return true;
  uint64_t at = (uint64_t)y * (uint64_t)icon->mask_row_bytes + (uint64_t)(x / 8);
  if (at >= icon->mask_length) return true;
  return (icon->mask[at] >> (7 - x % 8) & 1) != 0;
}

}  // namespace

RgbPalette xtr_clut_palette(const uint8_t* data, uint64_t size) {
  // A 'clut' is a colour table whose value field always gives the index
  // (its low byte); the flags are not read. Indexes no entry names stay
  // black.
  RgbPalette p = {};
  xtr_read_colour_table(XtrBytes{data, size}, 0, XTR_INDEX_VALUE_LOW_BYTE, nullptr, p.colours);
  return p;
}

int xtr_nearest_colour(const RgbPalette* palette, int r, int g, int b) {
  int best = 0;
  long best_distance = -1;
  for (int i = 0; i < 256; i++) {
    long dr = r - palette->colours[i][0], dg = g - palette->colours[i][1],
         db = b - palette->colours[i][2];
    long d = dr * dr + dg * dg + db * db;
    if (best_distance < 0 || d < best_distance) {
      best = i;
      best_distance = d;
      if (d == 0) break;
    }
  }
  return best;
}

int* xtr_map_colours(int n, const uint8_t (*colours)[3], const uint8_t* defined,
                     const RgbPalette* target) {
  int* map = (int*)xtr_alloc((uint64_t)(n > 0 ? n : 0) * sizeof(int));
  for (int i = 0; i < n; i++) {
    if (defined && !defined[i]) continue;  // stays 0
    const uint8_t* c = colours[i];
    // The same colour at the same index keeps its index even when a lower
    // index holds it too; otherwise the nearest search finds the lowest
    // exact match first (distance 0), then the nearest colour.
    if (i < 256 && std::memcmp(target->colours[i], c, 3) == 0)
      map[i] = i;
    else
      map[i] = xtr_nearest_colour(target, c[0], c[1], c[2]);
  }
  return map;
}

int xtr_transparent_index(const RgbPalette* palette) {
  for (int i = 0; i < 256; i++) {
    const uint8_t* c = palette->colours[i];
    if (c[0] == 255 && c[1] == 255 && c[2] == 255) return i;
  }
  return 0;
}

void xtr_pict_to_bmp(const uint8_t* pict, uint64_t size, const RgbPalette* palette,
                     const char* name) {
  int mark = xtr_mark();
  IndexedImage image;
  const char* text = xtr_pict_indexed(pict, size, &image);
  if (text) xtr_fail("%s: %s", name, text);
  uint8_t* pixels = map_indexed(&image, palette);
  xtr_write_bmp(name, image.width, image.height, pixels, palette);
  xtr_release_to(mark);
}

void xtr_sprite_sheet(const uint8_t* pict, uint64_t size, const SpriteSpec* layout,
                      const RgbPalette* palette, const char* folder, int left_margin,
                      int top_margin) {
  int mark = xtr_mark();

  // 1. The picture in palette indexes: its first bitmap when that is indexed
  //    with a colour table, else every bitmap painted into a canvas.
  int W, H;
  uint8_t* source;
  IndexedImage image;
  const char* text = xtr_pict_indexed(pict, size, &image);
  if (!text && image.has_colour_table) {
    W = image.width;
    H = image.height;
    source = map_indexed(&image, palette);
  } else {
    xtr_release_to(mark);
    RgbCanvas canvas;
    text = xtr_pict_walk(pict, size, nullptr, nullptr, &canvas);
    if (text) xtr_fail("%s/%s: %s", folder, layout->name, text);
    W = canvas.width;
    H = canvas.height;
    source = map_canvas(&canvas, palette);
  }

  // 2. The frame grid. A picture of exactly the frames stacked one below
  //    the other is taken as it is. Otherwise the frames stand side by side
  //    with a one-pixel gap, the first at the margins; a narrower picture
  //    gives fewer frames, never fewer than one.
  int64_t w = layout->width, h = layout->height, n = layout->frames;
  int64_t x0, y0, step_x, step_y, frames;
  if (W == w && H == n * h) {
    x0 = y0 = 0;
    step_x = 0;
    step_y = h;
    frames = n;
  } else {
    x0 = left_margin;
    y0 = top_margin;
    step_x = w + 1;
    step_y = 0;
    frames = std::min(n, std::max<int64_t>(1, (step_x - w - x0 + W) / step_x));
  }

  // 3. The sheet: frame k's rows follow frame k - 1's; pixels that fall
  //    outside the picture stay 0.
  uint8_t* sheet = (uint8_t*)xtr_alloc((uint64_t)(w * frames * h));
  for (int64_t k = 0; k < frames; k++) {
    for (int64_t r = 0; r < h; r++) {
      int64_t y = y0 + k * step_y + r;
      if (y < 0 || y >= H) continue;
      uint8_t* out = sheet + (k * h + r) * w;
      for (int64_t c = 0; c < w; c++) {
        int64_t x = x0 + k * step_x + c;
        if (x >= 0 && x < W) out[c] = source[y * W + x];
      }
    }
  }

  char name[PLAT_PATH_BYTES];
  plat_format(name, sizeof name, "%s/%s.bmp", folder, layout->name);
  xtr_write_bmp(name, (int)w, (int)(frames * h), sheet, palette);
  char line[80];
  size_t length = plat_format(line, sizeof line, "SPRITE %d %d %d %d\n", (int)frames, (int)w,
                              (int)h, xtr_transparent_index(palette));
  plat_format(name, sizeof name, "%s/%s.spr", folder, layout->name);
  xtr_write_file(name, line, length);
  xtr_release_to(mark);
}

CicnImage xtr_cicn_parse(const uint8_t* data, uint64_t size) {
  // Format notes: a colour icon, big-endian.
  //
  //    0  pixel map (50): base address, row bytes (+4, top two bits are
  //       flags), bounds top, left, bottom, right (+6 .. +12), ..., pixel
  //       size (+32), ...
  //   50  mask bitmap (14): base address, row bytes (+4), bounds (+6 .. +12)
  //   64  one-bit bitmap (14), laid out like the mask
  //   78  icon data handle (4)
  //   82  the mask rows, then the one-bit rows, then a colour table, then
  //       the pixel rows
  XtrBytes b = {data, size};
  CicnImage icon = {};
  icon.width = xtr_s16(b, 12) - xtr_s16(b, 8);
  icon.height = xtr_s16(b, 10) - xtr_s16(b, 6);
  int depth = (int)xtr_u16(b, 32);
  if (icon.width < 1 || icon.width > 256 || icon.height < 1 || icon.height > 256 ||
      (depth != 1 && depth != 2 && depth != 4 && depth != 8))
    xtr_fail("a colour icon is not in the format I know");

  // A bitmap's full size: row bytes times its height (none when the bounds
  // are upside down).
  auto bitmap_size = [&](uint64_t at) {
    int rows = xtr_s16(b, at + 10) - xtr_s16(b, at + 6);
    return rows > 0 ? (uint64_t)xtr_u16(b, at + 4) * (uint64_t)rows : 0;
  };
  uint64_t mask_size = bitmap_size(50);
  uint64_t one_bit_size = bitmap_size(64);
  icon.mask_row_bytes = (int)xtr_u16(b, 54);
  icon.mask_length = size > 82 ? std::min(mask_size, size - 82) : 0;
  if (icon.mask_length > 0) icon.mask = data + 82;

  uint64_t pixels_at = xtr_read_colour_table(b, 82 + mask_size + one_bit_size, XTR_INDEX_BY_FLAGS,
                                             icon.defined, icon.colours);
  uint64_t row_bytes = xtr_u16(b, 4) & 0x3FFF;
  int per_byte = 8 / depth;
  icon.pixels = (uint8_t*)xtr_alloc((uint64_t)icon.width * (uint64_t)icon.height);
  for (int y = 0; y < icon.height; y++) {
    for (int x = 0; x < icon.width; x++) {
      uint64_t column = (uint64_t)(x / per_byte);
      uint32_t byte = column < row_bytes ? xtr_u8(b, pixels_at + row_bytes * (uint64_t)y + column) : 0;
      int shift = 8 - depth * (x % per_byte + 1);
      icon.pixels[y * icon.width + x] = (uint8_t)(byte >> shift & ((1u << depth) - 1));
    }
  }
  return icon;
}

void xtr_cicn_to_bmp(const uint8_t* data, uint64_t size, const RgbPalette* palette,
                     const char* name) {
  int mark = xtr_mark();
  CicnImage icon = xtr_cicn_parse(data, size);
  int* map = xtr_map_colours(256, icon.colours, icon.defined, palette);
  uint8_t transparent = (uint8_t)xtr_transparent_index(palette);
  uint8_t* out = (uint8_t*)xtr_alloc((uint64_t)icon.width * (uint64_t)icon.height);
  for (int y = 0; y < icon.height; y++) {
    for (int x = 0; x < icon.width; x++) {
      int index = icon.pixels[y * icon.width + x];
      bool shown = cicn_opaque(&icon, x, y) && icon.defined[index];
      out[y * icon.width + x] = shown ? (uint8_t)map[index] : transparent;
    }
  }
  xtr_write_bmp(name, icon.width, icon.height, out, palette);
  xtr_release_to(mark);
}

void xtr_cicn_own_palette(const uint8_t* data, uint64_t size, const char* name) {
  int mark = xtr_mark();
  CicnImage icon = xtr_cicn_parse(data, size);
  RgbPalette own;
  std::memset(own.colours, 255, sizeof own.colours);
  uint8_t renumber[256] = {};  // the icon's index -> its new index (0: none)
  int next = 1;
  for (int i = 0; i < 256 && next < 256; i++) {
    if (!icon.defined[i]) continue;
    std::memcpy(own.colours[next], icon.colours[i], 3);
    renumber[i] = (uint8_t)next++;
  }
  uint8_t* out = (uint8_t*)xtr_alloc((uint64_t)icon.width * (uint64_t)icon.height);
  for (int y = 0; y < icon.height; y++)
    for (int x = 0; x < icon.width; x++)
      if (cicn_opaque(&icon, x, y))
        out[y * icon.width + x] = renumber[icon.pixels[y * icon.width + x]];
  xtr_write_bmp(name, icon.width, icon.height, out, &own);
  xtr_release_to(mark);
}

void xtr_ppat_to_bmp(const uint8_t* data, uint64_t size, const RgbPalette* palette,
                     const char* name) {
  // Format notes: a pixel pattern, big-endian.
  //
  //   +2  offset of its pixel map (4)     +6  offset of its pixel data (4)
  //   pixel map: row bytes at +4 (top two bits are flags), bounds top, left,
  //   bottom, right at +6 .. +12, the offset of its colour table at +42.
  //   The pixel data is one byte per pixel whatever the map's pixel size.
  int mark = xtr_mark();
  XtrBytes b = {data, size};
  uint64_t map_at = xtr_u32(b, 2), pixels_at = xtr_u32(b, 6);
  if (map_at >= size) map_at = 0;
  if (pixels_at >= size) pixels_at = 0;
  int top = xtr_s16(b, map_at + 6), left = xtr_s16(b, map_at + 8);
  int bottom = xtr_s16(b, map_at + 10), right = xtr_s16(b, map_at + 12);
  int width = right - left, height = bottom - top;
  if (left >= right || top >= bottom || width > 1024 || height > 1024)
    xtr_fail("%s: odd pattern size", name);
  uint64_t row_bytes = xtr_u16(b, map_at + 4) & 0x3FFF;

  uint8_t colours[256][3] = {};
  xtr_read_colour_table(b, xtr_u32(b, map_at + 42), XTR_INDEX_BY_FLAGS, nullptr, colours);

  uint8_t used[256] = {};
  uint8_t* out = (uint8_t*)xtr_alloc((uint64_t)width * (uint64_t)height);
  for (int y = 0; y < height; y++) {
    for (int x = 0; x < width; x++) {
      uint8_t index = (uint8_t)xtr_u8(b, pixels_at + row_bytes * (uint64_t)y + (uint64_t)x);
      out[y * width + x] = index;
      used[index] = 1;
    }
  }
  int* map = xtr_map_colours(256, colours, used, palette);
  for (int i = 0; i < width * height; i++) out[i] = (uint8_t)map[out[i]];
  xtr_write_bmp(name, width, height, out, palette);
  xtr_release_to(mark);
}
