#include "extract/page.h"

#include "extract/bytes.h"
#include "extract/convert_picture.h"
#include "extract/pict.h"
#include "extract/run.h"

namespace {

// One drawing item, one line of the page file.
//   T  a, b = x, y of the baseline; c font; d size; e face; f colour; text
//   L  a, b = x1, y1; c, d = x2, y2; e colour
//   F  (framed) and R (painted): a, b, c, d = left, top, right, bottom; e colour
//   B  a, b = left, top of the destination; c slot; d, e = its width, height
struct PageDrawItem {
  char kind;
  int a, b, c, d, e, f;
  const uint8_t* text;  // inside the picture; copied only when written
  int text_length;
};

// The walk's state: what QuickDraw would remember while drawing.
struct PageWalk {
  XtrBytes pict;
  const RgbPalette* palette;
  int font, size, face;
  int fg_r, fg_g, fg_b;  // high bytes of the foreground colour
  int pen_x, pen_y;
  int top, left, bottom, right;  // the last rectangle
  PageDrawItem* items;  // XTR_PAGE_MAX_ITEMS + 1 slots
  int item_count;
  PictBitmap* bitmaps;  // XTR_PAGE_MAX_BITMAPS slots
  int bitmap_count;
};

PageDrawItem* add_item(PageWalk* w, char kind) {
  PageDrawItem* item = &w->items[w->item_count++];
  *item = PageDrawItem{};
  item->kind = kind;
  return item;
}

// The palette index of the current foreground colour, taken when an item is
// made.
int fg_index(const PageWalk* w) {
  return xtr_nearest_colour(w->palette, w->fg_r, w->fg_g, w->fg_b);
}

// A text item at the pen (after the opcode's move) whose count byte is at
// count_at; returns the position after the text (by the full count).
uint64_t add_text(PageWalk* w, uint64_t count_at) {
  uint32_t count = xtr_u8(w->pict, count_at);
  PageDrawItem* item = add_item(w, 'T');
  item->a = w->pen_x;
  item->b = w->pen_y;
  item->c = w->font;
  item->d = w->size;
  item->e = w->face;
  item->f = fg_index(w);
  uint64_t start = count_at + 1;
  uint64_t inside = start < w->pict.size ? w->pict.size - start : 0;
  item->text = inside ? w->pict.data + start : nullptr;
  item->text_length = (int)(count < inside ? count : inside);
  return start + count;
}

void add_rect(PageWalk* w, char kind) {
  PageDrawItem* item = add_item(w, kind);
  item->a = w->left;
  item->b = w->top;
  item->c = w->right;
  item->d = w->bottom;
  item->e = fg_index(w);
}

// Every other opcode is skipped by the length the picture decoder's table
// gives it, except those the page cannot follow: the walk ends at an opcode
// whose length is unknown, at a QuickTime picture, at a polygon or region to
// draw, and at every opcode from 0x0100 up but the version 2 header.
bool skipped(uint32_t op, const XtrBytes& p, uint64_t pos, uint64_t* next) {
  if (op >= 0x0100 && op != 0x0C00) return false;
  if (xtr_pict_opcode_rule((int)op).rule == PICT_OUTLINE) return false;
  uint64_t length = 0;
  if (xtr_pict_data_length(p.data, p.size, pos + 2, (int)op, &length)) return false;
  *next = pos + 2 + length;
  return true;
}

// Format notes: the opcodes the walk understands (version 2: every opcode
// is two bytes and the data after it is padded to an even length; offsets
// count from the opcode, words are big-endian and coordinates signed).
//
//   0x0003 font (word)          0x000D size (word)      0x0004 face (byte)
//   0x001A foreground colour: red, green, blue (words; the high bytes used)
//   0x0020 line: v1, h1, v2, h2
//   0x0028 LongText: v, h, count, text     0x0029 DHText: dh, count, text
//   0x002A DVText: dv, count, text         0x002B DHDVText: dh, dv, count, text
//   0x0030..0x0034 frame/paint/erase/invert/fill a rectangle: top, left,
//          bottom, right; 0x0038..0x003C the same on the last rectangle
//   0x0090, 0x0091, 0x0098..0x009B the bitmap opcodes
// Every other opcode is skipped (above).
void walk(PageWalk* w) {
  XtrBytes p = w->pict;
  uint64_t pos = 10;
  if (xtr_u16(p, 10) == 0x0011 && xtr_u16(p, 12) == 0x02FF) pos = 14;
  while (pos + 2 <= p.size && w->item_count < XTR_PAGE_MAX_ITEMS) {
    uint32_t op = xtr_u16(p, pos);
    uint64_t next;
    if (op == 0x00FF) {
      break;
    } else if (op == 0x0003) {
      w->font = xtr_s16(p, pos + 2);
      next = pos + 4;
    } else if (op == 0x000D) {
      w->size = xtr_s16(p, pos + 2);
      next = pos + 4;
    } else if (op == 0x0004) {
      w->face = (int)xtr_u8(p, pos + 2);
      next = pos + 4;
    } else if (op == 0x001A) {
      w->fg_r = (int)xtr_u8(p, pos + 2);
      w->fg_g = (int)xtr_u8(p, pos + 4);
      w->fg_b = (int)xtr_u8(p, pos + 6);
      next = pos + 8;
    } else if (op == 0x0020) {
      PageDrawItem* item = add_item(w, 'L');
      item->a = xtr_s16(p, pos + 4);
      item->b = xtr_s16(p, pos + 2);
      item->c = xtr_s16(p, pos + 8);
      item->d = xtr_s16(p, pos + 6);
      item->e = fg_index(w);
      next = pos + 10;
    } else if (op == 0x0028) {
      w->pen_y = xtr_s16(p, pos + 2);
      w->pen_x = xtr_s16(p, pos + 4);
      next = add_text(w, pos + 6);
    } else if (op == 0x0029) {
      w->pen_x += (int)xtr_u8(p, pos + 2);
      next = add_text(w, pos + 3);
    } else if (op == 0x002A) {
      w->pen_y += (int)xtr_u8(p, pos + 2);
      next = add_text(w, pos + 3);
    } else if (op == 0x002B) {
      w->pen_x += (int)xtr_u8(p, pos + 2);
      w->pen_y += (int)xtr_u8(p, pos + 3);
      next = add_text(w, pos + 4);
    } else if (op >= 0x0030 && op <= 0x0034) {
      w->top = xtr_s16(p, pos + 2);
      w->left = xtr_s16(p, pos + 4);
      w->bottom = xtr_s16(p, pos + 6);
      w->right = xtr_s16(p, pos + 8);
      add_rect(w, op == 0x0031 ? 'R' : 'F');
      next = pos + 10;
    } else if (op >= 0x0038 && op <= 0x003C) {
      add_rect(w, op == 0x0039 ? 'R' : 'F');
      next = pos + 2;
    } else if (xtr_pict_is_bitmap((int)op)) {
      if (w->bitmap_count == XTR_PAGE_MAX_BITMAPS) break;
      int slot = w->bitmap_count++;
      PictBitmap* bm = &w->bitmaps[slot];
      next = xtr_pict_bitmap(p.data, p.size, pos + 2, (int)op, bm);
      PageDrawItem* item = add_item(w, 'B');
      item->a = bm->dest.left;
      item->b = bm->dest.top;
      item->c = slot;
      item->d = bm->dest.right - bm->dest.left;
      item->e = bm->dest.bottom - bm->dest.top;
    } else if (!skipped(op, p, pos, &next)) {
      break;
    }
    pos = xtr_pict_even(next);
  }
}

// The page file: one line per item, the offsets taken off every coordinate.
void write_text(const PageWalk* w, const char* name, int dx, int dy) {
  GrowBuffer text = {};
  for (int i = 0; i < w->item_count; i++) {
    const PageDrawItem* it = &w->items[i];
    if (it->kind == 'T') {
      xtr_buf_format(&text, "T %d %d %d %d %d %d ", it->a - dx, it->b - dy, it->c, it->d, it->e,
                     it->f);
      xtr_buf_append(&text, it->text, (uint64_t)it->text_length);
      xtr_buf_append(&text, "\n", 1);
    } else if (it->kind == 'B') {
      xtr_buf_format(&text, "B %d %d %d %d %d\n", it->a - dx, it->b - dy, it->c, it->d, it->e);
    } else {
      xtr_buf_format(&text, "%c %d %d %d %d %d\n", it->kind, it->a - dx, it->b - dy, it->c - dx,
                     it->d - dy, it->e);
    }
  }
  char file[PLAT_PATH_BYTES];
  plat_format(file, sizeof file, "%s.txt", name);
  xtr_write_file(file, text.data, text.length);
}

// Bitmap n in the palette: indexed pixels through the map of its colour
// table (0 where an index is undefined), direct-colour pixels all 0.
void write_image(const PageWalk* w, const char* name, int n) {
  const PictBitmap* bm = &w->bitmaps[n];
  int mark = xtr_mark();
  int* map = xtr_map_colours(256, bm->colours, bm->defined, w->palette);
  uint8_t* out = (uint8_t*)xtr_alloc((uint64_t)bm->width * (uint64_t)bm->height);
  if (bm->pixel_size <= 8) {
    for (int y = 0; y < bm->height; y++) {
      for (int x = 0; x < bm->width; x++) {
        int index = xtr_pixel_index(bm, x, y);
        if (index >= 0 && index < 256 && bm->defined[index])
          out[(uint64_t)y * (uint64_t)bm->width + (uint64_t)x] = (uint8_t)map[index];
      }
    }
  }
  char file[PLAT_PATH_BYTES];
  plat_format(file, sizeof file, "%s_img%d.bmp", name, n);
  xtr_write_bmp(file, bm->width, bm->height, out, w->palette);
  xtr_release_to(mark);  // each image goes as soon as it is written
}

}  // namespace

void xtr_pict_to_page(const uint8_t* pict, uint64_t size, const RgbPalette* palette,
                      const char* name, int x_offset, int y_offset) {
  int mark = xtr_mark();
  PageWalk w = {};
  w.pict = XtrBytes{pict, size};
  w.palette = palette;
  w.font = 3;
  w.size = 12;
  w.items = (PageDrawItem*)xtr_alloc(sizeof(PageDrawItem) * (XTR_PAGE_MAX_ITEMS + 1));
  w.bitmaps = (PictBitmap*)xtr_alloc(sizeof(PictBitmap) * XTR_PAGE_MAX_BITMAPS);
  walk(&w);
  write_text(&w, name, x_offset, y_offset);
  for (int n = 0; n < w.bitmap_count; n++) write_image(&w, name, n);
  xtr_release_to(mark);
}
