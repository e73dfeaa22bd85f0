// The look at a BMP's headers that comes before SDL_LoadBMP: the loader
// allocates what the header claims, so a damaged or hostile header (a width
// of two billion in a 1 KB file) must be turned away before it gets there.
#pragma once
#include <cstdint>

struct SDL_IOStream;

// No artwork picture comes near this many pixels on either side; a header
// that claims more is refused ("picture too large").
constexpr int32_t GFX_BMP_MAX_SIDE = 8192;

// Reads the headers from io's current position (the start of the file) and
// checks them against the file's size: the "BM" signature, a known info
// header, a width and height of 1..GFX_BMP_MAX_SIDE (a negative height is a
// top-down picture), a bit depth the loader takes, and pixel data that fits
// in the file after its stated offset (rows padded to 4 bytes, times the
// height; a run-length picture may claim at most what its bytes can expand
// to). Null when the picture may be loaded, else the reason it may not.
// The stream is left at an unspecified position.
const char* gfx_check_bmp(SDL_IOStream* io);
