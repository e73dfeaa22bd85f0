// Page files: any bytes parse into items whose fields follow their kind, and
// every item is then drawn as the instruction pages and the boxes draw it
// (texts in every face, rectangles, lines and images, at two offsets), so a
// number that could overflow a sum or walk a line for ever shows up here.
#include <SDL3/SDL.h>

#include <cstdint>
#include <cstdlib>

#include "screens/page_draw.h"
#include "settings/artwork.h"
#include "settings/pages.h"
#include "settings/text_lines.h"

namespace {

// Every face the pages can pick: a 40 x 12 strip with a glyph every 5
// columns, and two 6 x 4 page images.
void give_faces(Page* page) {
  static uint8_t strip[40 * 12], image[6 * 4];
  for (size_t i = 0; i < sizeof strip; i++) strip[i] = (uint8_t)(i % 3);
  for (size_t i = 0; i < sizeof image; i++) image[i] = (uint8_t)(i * 11);
  Font* const faces[] = {&art.font_geneva9, &art.font_newyork14, &art.font_newyork18,
                         &art.font_newyork24, &art.font_chicago12};
  for (Font* f : faces) {
    f->bitmap.width = 40;
    f->bitmap.height = 12;
    f->bitmap.pixels = strip;
    f->ascent = 9;
    f->descent = 3;
    f->height = 12;
    for (int c = 0; c < 256; c++) {
      f->glyphs.strip_x[c] = c % 8 * 5;
      f->glyphs.width[c] = 4;
      f->glyphs.x_offset[c] = 0;
      f->glyphs.advance[c] = 5;
    }
  }
  for (int n = 0; n < 2; n++) {
    page->images[n].width = 6;
    page->images[n].height = 4;
    page->images[n].pixels = image;
  }
  page->image_count = 2;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TextLines lines = cfg_lines_from_memory(data, size);
  Page page{};
  give_faces(&page);
  page.item_count = art_parse_page(&lines, &page.items);
  for (int i = 0; i < page.item_count; i++) {
    const PageItem& it = page.items[i];
    // Only text items carry a text, and every text item has one.
    if ((it.kind == 'T') != (it.text != nullptr)) std::abort();
    if (it.kind != 'T' && (it.size != 0 || it.style != 0)) std::abort();
    if (it.kind == 'B' && it.colour != 0) std::abort();
    // The boxes draw their pages at an offset of up to a screen's size.
    ui_draw_page_item(page, it, 0, 0);
    ui_draw_page_item(page, it, 640, -480);
  }
  art_free_page_items(&page);
  return 0;
}
