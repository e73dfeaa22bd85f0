/*
 * Renders one item of an illustrated page into plat_screen, shifted by (dx, dy): text in a face
 * picked from the item's font number and size, a filled rectangle spanning (x, y) to (x2, y2), a
 * line, or one of the page's images. Image items reuse fields: x2 picks the image, font caps its
 * width and y2 its height. draw_page_image then copies only the image's nonzero values, over the
 * row and column spans the gfx clipping gives.
 */
#include "screens/page_draw.h"

#include "gfx/bitmap.h"
#include "gfx/clip.h"
#include "settings/artwork.h"

namespace {

// Rows 0..min(h, height) - 1 and columns 0..min(w, width) - 1 of an image at
// (x, y), value 0 left out and the values copied as they are.
void draw_page_image(const Bitmap& image, int x, int y, int w, int h) {
  if (!image.pixels) return;
  const int cols = w < image.width ? w : image.width;
  const int rows = h < image.height ? h : image.height;
  if (cols <= 0 || rows <= 0) return;
  const GfxSpan sx = gfx_span_x(x, cols), sy = gfx_span_y(y, rows);
  for (int r = sy.first; r < sy.last; r++) {
    // Source rows step by the image's full width, not by cols, so a width cap crops columns
    // without skewing rows.
    const uint8_t* src = image.pixels + (size_t)r * (size_t)image.width;
    uint8_t* dst = plat_screen + (size_t)(y + r) * SCREEN_W + x;
    for (int c = sx.first; c < sx.last; c++)
      if (src[c]) dst[c] = src[c];
  }
}

}  // namespace

const Font* ui_page_font(int font, int size) {
  if (font == 3) return size >= 12 ? &art.font_chicago12 : &art.font_geneva9;
  if (size >= 22) return &art.font_newyork24;
  if (size >= 16) return &art.font_newyork18;
  return &art.font_newyork14;
}

void ui_draw_page_item(const Page& page, const PageItem& item, int dx, int dy) {
  const uint8_t colour = (uint8_t)item.colour;
  switch (item.kind) {
    case 'T':
      gfx_draw_text(ui_page_font(item.font, item.size), item.x + dx, item.y + dy,
                    item.text ? item.text : "", colour, item.style);
      break;
    case 'R':
      gfx_fill_rect(item.x + dx, item.y + dy, item.x2 - item.x, item.y2 - item.y, colour);
      break;
    case 'L':
      gfx_draw_line(item.x + dx, item.y + dy, item.x2 + dx, item.y2 + dy, colour);
      break;
    case 'B':
      if (item.x2 >= 0 && item.x2 < page.image_count)
        draw_page_image(page.images[item.x2], item.x + dx, item.y + dy, item.font, item.y2);
      break;
    default:
      break;
  }
}
