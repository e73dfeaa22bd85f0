// Drawing the items of an illustrated page (the instruction pages and the
// poem), as the page file describes them.
#pragma once
#include "gfx/font.h"
#include "settings/pages.h"

// The face of a text item: font 3 is Chicago 12 from 12 points on and
// Geneva 9 below; any other font is New York 24 from 22 points, 18 from 16,
// else 14.
const Font* ui_page_font(int font, int size);
// One item at an offset: texts, filled rectangles, lines and the page's
// images (index 0 transparent, the image's palette ignored); other kinds
// draw nothing.
void ui_draw_page_item(const Page& page, const PageItem& item, int dx, int dy);
