// The page converter: a picture of styled text, lines, rectangles and
// bitmaps (an instruction page, the poem) becomes a page file that the game
// redraws item by item, "%s.txt" (the page name), and one BMP per bitmap,
// "%s_img%d.bmp" (page name, bitmap number).
//
// The picture is walked with an opcode loop of its own that keeps the
// drawing state (font, size, face, colour, pen, last rectangle) which the
// general picture walker ignores. Nothing in the walk is an error: an opcode
// it cannot size ends the walk and what was collected is written.
#pragma once
#include <cstdint>

#include "extract/output.h"

constexpr int XTR_PAGE_MAX_ITEMS = 4095;
constexpr int XTR_PAGE_MAX_BITMAPS = 16;

// Writes the page. The offsets are subtracted from every coordinate written.
void xtr_pict_to_page(const uint8_t* pict, uint64_t size, const RgbPalette* palette,
                      const char* name, int x_offset, int y_offset);
