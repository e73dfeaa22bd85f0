// The picture and icon converters: colour tables ('clut') into palettes,
// pictures ('PICT') into 8-bit BMPs, sprite pictures into sprite sheets (a
// BMP and a .spr line), colour icons ('cicn') and pixel patterns ('ppat')
// into BMPs.
//
// The common step is colour mapping: every source colour is matched to an
// index of the target palette (an exact colour at the same index keeps that
// index, else the nearest colour, ties to the lowest index). Every converter
// releases its temporary memory when its files are written; a failure ends
// the run through xtr_fail. File names are relative to the output folder.
#pragma once
#include <cstdint>

#include "extract/output.h"

// One row of the sprite table: the picture, its frames and the sheet's name.
struct SpriteSpec {
  int pict_id;
  int frames;
  int width, height;  // of one frame; all three are at least 1
  const char* name;
};

// A parsed colour icon.
struct CicnImage {
  int width, height;
  uint8_t* pixels;  // width x height colour indexes, rows top to bottom (run memory)
  uint8_t defined[256];
  uint8_t colours[256][3];
  const uint8_t* mask;  // into the resource; null when it has no mask data
  uint64_t mask_length;
  int mask_row_bytes;
};

// The palette of a 'clut' resource: indexes no entry names stay black.
RgbPalette xtr_clut_palette(const uint8_t* data, uint64_t size);

// Maps n source colours onto the target palette; defined may be null (all
// defined). The map (n ints) comes from the run's allocation list.
int* xtr_map_colours(int n, const uint8_t (*colours)[3], const uint8_t* defined,
                     const RgbPalette* target);
// The index of the nearest colour (squared distance; ties to the lowest).
int xtr_nearest_colour(const RgbPalette* palette, int r, int g, int b);
// The first white index of the palette, or 0 when it has no white: sprite
// sheets and icons leave this index out when they are drawn.
int xtr_transparent_index(const RgbPalette* palette);

// The picture's first bitmap as one BMP in the palette.
void xtr_pict_to_bmp(const uint8_t* pict, uint64_t size, const RgbPalette* palette,
                     const char* name);
// "%s/%s.bmp" and "%s/%s.spr" (folder, sheet name). The margins place the
// first frame when the frames stand side by side with one-pixel gaps.
void xtr_sprite_sheet(const uint8_t* pict, uint64_t size, const SpriteSpec* layout,
                      const RgbPalette* palette, const char* folder, int left_margin,
                      int top_margin);

// Fails with "a colour icon is not in the format I know".
CicnImage xtr_cicn_parse(const uint8_t* data, uint64_t size);
// The icon in the palette; masked-out pixels take the transparent index.
void xtr_cicn_to_bmp(const uint8_t* data, uint64_t size, const RgbPalette* palette,
                     const char* name);
// The icon in a palette of its own colours (1, 2, 3 ... in index order;
// index 0 white, for the masked-out pixels).
void xtr_cicn_own_palette(const uint8_t* data, uint64_t size, const char* name);

// The pattern in the palette; fails with "%s: odd pattern size" (the name).
void xtr_ppat_to_bmp(const uint8_t* data, uint64_t size, const RgbPalette* palette,
                     const char* name);
