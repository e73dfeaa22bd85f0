// PNG files of our own making: the screenshots, and the pictures the tools
// write for looking at. The program links no compression library, so the
// deflate, the CRC and the Adler checksum are here too.
//
// The deflate is built for speed on what this game draws (long runs, tiles
// and repeated sprites): matches of 3 to 258 bytes found through a hash of
// three bytes within a 32 KB window, written with the fixed Huffman codes,
// or as stored blocks where those would come out larger. Every stream
// inflates with any decoder.
#pragma once
#include <cstddef>
#include <cstdint>

// CRC-32 as PNG and zip use it (start with 0) and the Adler-32 of zlib
// streams (start with 1), each carried on over further data.
uint32_t plat_crc32(uint32_t crc, const void* data, size_t size);
uint32_t plat_adler32(uint32_t adler, const void* data, size_t size);

// The most bytes plat_deflate writes for size bytes of input.
size_t plat_deflate_bound(size_t size);
// Raw deflate of size bytes into out, which holds at least
// plat_deflate_bound(size) bytes; returns the length written, 0 when memory
// for the match finder ran out or out is too small.
size_t plat_deflate(const uint8_t* in, size_t size, uint8_t* out, size_t capacity);

// The largest image written: 16384 pixels a side.
constexpr int PLAT_PNG_SIDE_MAX = 16384;

struct PlatPngImage {
  int width, height;
  int channels;            // 1: palette indices, 3: red, green, blue, 4: and straight alpha
  const uint8_t* pixels;   // rows of width x channels bytes, the top row first
  const uint8_t* palette;  // with one channel: 256 entries of red, green, blue
};
// The whole file in a fresh SDL_malloc block (free it with SDL_free) and
// its size; null when a side is not 1..PLAT_PNG_SIDE_MAX, the channels are
// not 1, 3 or 4, a palette is missing, or memory runs out.
uint8_t* plat_png_encode(const PlatPngImage& image, size_t* size);
