// The converters for everything that is not a picture: bitmap fonts ('NFNT'
// and the two fonts the program carries), the colour cursor ('crsr'),
// sampled sounds ('snd '), string lists ('STR#') and the stored high scores
// ('VoPr'). Each takes one resource's bytes as found in its fork and writes
// its files through the output writers (extract/output.h); names are
// relative to the run's output folder. Damage that makes a resource
// unusable ends the run through xtr_fail with the converter's message; every
// temporary block is released before a converter returns.
#pragma once
#include <cstdint>

#include "extract/builtin_fonts.h"
#include "extract/output.h"

// The palette of every font strike: 0 black (background), 1 white (ink), the
// rest black.
const RgbPalette* xtr_font_palette();

// Writes "<base>.bmp" (the strike) and "<base>.fnt" (the glyph table). Fails
// with "a font is not in the format I know" for a character range, strike
// height or strike width out of bounds.
void xtr_nfnt_to_font(const uint8_t* data, uint64_t size, const char* base);

// Writes a built-in font's strike and its stored .fnt text under its name.
void xtr_write_embedded_font(const XtrBuiltinFont* font);

// Writes the .cur text file. Fails with "the cursor is not in the format I
// know" for a size outside 1..64 or a pixel size other than 1, 2, 4 or 8.
void xtr_crsr_to_cur(const uint8_t* data, uint64_t size, const char* name);

// Writes an 8-bit mono WAV file and answers true; answers false, writing
// nothing, when the sound has no commands, no sound or buffer command, or
// no room for the sound header it names.
bool xtr_snd_to_wav(const uint8_t* data, uint64_t size, const char* name);

// The rounding of a 16.16 sample rate to whole hertz: halves go to the even
// neighbour.
uint32_t xtr_snd_rate_hz(uint32_t rate_16_16);

// Appends each string of the list as one line ("\n" after each).
void xtr_str_list_to_text(const uint8_t* data, uint64_t size, GrowBuffer* text);

// Writes scores.txt from the stored high-score record.
void xtr_scores_to_text(const uint8_t* data, uint64_t size, const char* name);
