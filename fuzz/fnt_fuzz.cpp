// The font table reader, then text drawn with whatever it read over a small
// strip: every byte value, bold and underlined, at the screen's edges.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "gfx/font.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static uint8_t strip[24 * 10];
  for (size_t i = 0; i < sizeof strip; i++) strip[i] = (uint8_t)(i % 3);
  Font font;
  font.bitmap.width = 24;
  font.bitmap.height = 10;
  font.bitmap.pixels = strip;
  TextFault fault;
  fault.text[0] = '\0';
  const bool ok = gfx_parse_font_table(&font, reinterpret_cast<const char*>(data), size, &fault);
  // A refusal always says where and why.
  if (!ok && !fault.text[0]) __builtin_trap();

  // Even a table that failed half-way is drawn: what was read stays in place.
  char text[256];
  for (int i = 0; i < 255; i++) text[i] = (char)(i + 1);
  text[255] = '\0';
  gfx_draw_text(&font, 0, 0, text, 1, 0);
  gfx_draw_text(&font, -20, 478, text, 1, TEXT_BOLD | TEXT_UNDERLINE);
  gfx_draw_text(&font, 2000000000, -2000000000, text, 1, TEXT_UNDERLINE);
  // Centred in a 120-pixel slot and right-aligned, as the title's selectors
  // and the options dialog place their values.
  gfx_draw_text(&font, 426 + (120 - gfx_text_width(&font, text, TEXT_BOLD)) / 2, 240, text, 1,
                TEXT_BOLD);
  gfx_draw_text(&font, 600 - gfx_text_width(&font, text, 0), 100, text, 1, 0);
  (void)ok;
  return 0;
}
