// Sprite sheets: equal frames stacked top to bottom in one 8-bit bitmap,
// described by a one-line text file, and the four ways of drawing a frame.
//
// Format notes. A sheet named N in the artwork folder A is two files:
//   A/spr/N.bmp  8-bit indexed, frame width wide, frames x frame height tall,
//                frame 1 at the top;
//   A/spr/N.spr  one line "SPRITE frames width height transparent", e.g.
//                "SPRITE 4 16 16 0"; anything after the four numbers is
//                ignored. The transparent index is the low byte of the value.
// Frame numbers count from 1; 0 and below draw frame 1 and numbers past the
// last frame wrap around (frame 5 of 4 is frame 1).
#pragma once
#include <cstddef>
#include <cstdint>

#include "gfx/bitmap.h"
#include "gfx/text_scan.h"

struct SpriteSheet {
  Bitmap bitmap;
  int32_t frames = 0;
  int32_t frame_width = 0;
  int32_t frame_height = 0;
  uint8_t transparent = 0;  // the index that is never drawn
};

// Loads A/spr/N.bmp and A/spr/N.spr. Logs "cannot open %s" or
// "bad sprite file %s: <where and why>" (after gfx_load_bmp's own messages);
// fields read before a failure keep their values.
bool gfx_load_sprite_sheet(SpriteSheet* sheet, const char* folder, const char* name);
// Reads the description line held in data (size bytes, no terminator
// needed) into the sheet's frame fields; false unless all four numbers are
// there and the count and the frame's sides are 1..GFX_BMP_MAX_SIDE (a
// number beyond that bound is damage and reads as 0). On failure, fault
// (when given) says which number is wrong and where.
bool gfx_parse_sprite_desc(SpriteSheet* sheet, const char* data, size_t size,
                           TextFault* fault = nullptr);

// The frame's top-left pixel lands at (x, y).
void gfx_draw_sprite(const SpriteSheet* sheet, int frame, int x, int y);
void gfx_draw_sprite_clipped(const SpriteSheet* sheet, int frame, int x, int y, int clip_x,
                             int clip_y, int clip_w, int clip_h);
// Frames 1..frames only (any other number draws nothing); leaves out the
// transparent index and skip_index.
void gfx_draw_sprite_except(const SpriteSheet* sheet, int frame, int x, int y,
                            uint8_t skip_index);
// Through a circle of diameter min(width, height) centred in the frame; the
// soft rim is blended with what lies underneath. Frames wider or taller than
// 64 are drawn as gfx_draw_sprite_clipped.
void gfx_draw_sprite_circle(const SpriteSheet* sheet, int frame, int x, int y, int clip_x,
                            int clip_y, int clip_w, int clip_h);
