// The sprite description reader, then every sprite draw with whatever it
// read, over a small picture: no description may make a draw read past the
// picture or write past the screen.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "gfx/sprite_sheet.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static uint8_t pixels[16 * 40];
  for (size_t i = 0; i < sizeof pixels; i++) pixels[i] = (uint8_t)(i * 7);
  SpriteSheet s;
  s.bitmap.width = 16;
  s.bitmap.height = 40;
  s.bitmap.pixels = pixels;
  for (int i = 0; i < 256; i++) s.bitmap.palette[i] = PaletteEntry{i * 257, 65535 - i * 257, i * 100};
  TextFault fault;
  if (!gfx_parse_sprite_desc(&s, reinterpret_cast<const char*>(data), size, &fault)) {
    // A refusal always says where and why, in a terminated line.
    if (!fault.text[0] || !std::memchr(fault.text, 0, sizeof fault.text)) __builtin_trap();
    return 0;
  }

  const int places[][2] = {{0, 0}, {-7, -5}, {630, 470}, {-2000000000, 2000000000}};
  const int past = s.frames > 0 && s.frames < INT32_MAX ? s.frames + 1 : 1;
  const int frames[] = {-1, 0, 1, 2, 3, s.frames, past};
  for (const auto& p : places) {
    for (int k : frames) {
      gfx_draw_sprite(&s, k, p[0], p[1]);
      gfx_draw_sprite_except(&s, k, p[0], p[1], 3);
      gfx_draw_sprite_clipped(&s, k, p[0], p[1], 5, 5, 10, 10);
      gfx_draw_sprite_circle(&s, k, p[0], p[1], 0, 0, 640, 480);
    }
  }
  // A row of eleven digits ending at a right edge, as the score panel
  // draws its numbers.
  for (int k = 0; k < 11; k++) gfx_draw_sprite(&s, k + 1, 620 - s.frame_width * (11 - k), 10);
  // The sheet whose picture is gone draws nothing and reads nothing.
  s.bitmap.pixels = nullptr;
  gfx_draw_sprite(&s, 1, 0, 0);
  gfx_draw_sprite_circle(&s, 1, 0, 0, 0, 0, 640, 480);
  return 0;
}
