// The PNG writer: checksums, a fast deflate and the chunks around it.
#include "platform/png.h"

#include <SDL3/SDL.h>

#include <cstring>

#include "platform/deflate_format.h"

namespace {

// ---- Checksums ----------------------------------------------------------

struct CrcTable {
  uint32_t entry[256];
};

constexpr CrcTable make_crc_table() {
  CrcTable t{};
  for (uint32_t n = 0; n < 256; n++) {
    uint32_t c = n;
    for (int k = 0; k < 8; k++) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    t.entry[n] = c;
  }
  return t;
}

constexpr CrcTable CRC_TABLE = make_crc_table();

// ---- Deflate ------------------------------------------------------------

constexpr int WINDOW = 32768;
constexpr int HASH_BITS = 15;
constexpr int HASH_SIZE = 1 << HASH_BITS;
constexpr int MIN_MATCH = 3;
constexpr int MAX_MATCH = 258;
constexpr int MAX_CHAIN = 16;    // candidates looked at for one match
constexpr int GOOD_ENOUGH = 64;  // a match this long ends the search
constexpr size_t STORED_BLOCK = 65535;


struct FixedCodes {
  uint16_t lit_code[288];  // bit-reversed, ready to be written low bit first
  uint8_t lit_bits[288];
  uint8_t dist_code[30];
  uint8_t length_symbol[MAX_MATCH + 1];  // index into DEFLATE_LENGTH_BASE
  uint8_t dist_small[512];               // distance - 1 below 512: its code
  uint8_t dist_large[256];               // (distance - 1) >> 7 from 512 on: its code
};

constexpr uint32_t reverse_bits(uint32_t v, int bits) {
  uint32_t r = 0;
  for (int i = 0; i < bits; i++) r |= ((v >> i) & 1u) << (bits - 1 - i);
  return r;
}

// The fixed literal/length codes: 0..143 in 8 bits from 0x30, 144..255 in
// 9 from 0x190, 256..279 in 7 from 0, 280..287 in 8 from 0xC0.
constexpr FixedCodes make_fixed_codes() {
  FixedCodes f{};
  for (int s = 0; s < 288; s++) {
    int code = 0xC0 + (s - 280), bits = 8;
    if (s < 144) {
      code = 0x30 + s;
    } else if (s < 256) {
      code = 0x190 + (s - 144);
      bits = 9;
    } else if (s < 280) {
      code = s - 256;
      bits = 7;
    }
    f.lit_code[s] = (uint16_t)reverse_bits((uint32_t)code, bits);
    f.lit_bits[s] = (uint8_t)bits;
  }
  for (int d = 0; d < 30; d++) f.dist_code[d] = (uint8_t)reverse_bits((uint32_t)d, 5);
  for (int i = 0, len = MIN_MATCH; len <= MAX_MATCH; len++) {
    while (i < 28 && len >= DEFLATE_LENGTH_BASE[i + 1]) i++;
    f.length_symbol[len] = (uint8_t)i;
  }
  for (int d = 0, code = 0; d < WINDOW; d++) {
    while (code < 29 && d + 1 >= DEFLATE_DIST_BASE[code + 1]) code++;
    if (d < 512) f.dist_small[d] = (uint8_t)code;
    if (d >= 512) f.dist_large[d >> 7] = (uint8_t)code;
  }
  return f;
}

constexpr FixedCodes FIXED = make_fixed_codes();

int dist_code_of(int distance) {
  const int d = distance - 1;
  return d < 512 ? FIXED.dist_small[d] : FIXED.dist_large[d >> 7];
}

// Bits written low bit first into a bounded buffer; writing past its end
// only sets the flag.
struct BitWriter {
  uint8_t* out;
  size_t capacity, length;
  uint64_t acc;
  int count;
  bool full;
};

void put_bits(BitWriter* w, uint32_t value, int bits) {
  w->acc |= (uint64_t)value << w->count;
  w->count += bits;
  while (w->count >= 8) {
    if (w->length < w->capacity)
      w->out[w->length++] = (uint8_t)w->acc;
    else
      w->full = true;
    w->acc >>= 8;
    w->count -= 8;
  }
}

void flush_bits(BitWriter* w) {
  if (w->count > 0) put_bits(w, 0, 8 - w->count);
}

void put_literal(BitWriter* w, int symbol) {
  put_bits(w, FIXED.lit_code[symbol], FIXED.lit_bits[symbol]);
}

void put_match(BitWriter* w, int length, int distance) {
  const int li = FIXED.length_symbol[length];
  put_literal(w, 257 + li);
  if (DEFLATE_LENGTH_EXTRA[li]) put_bits(w, (uint32_t)(length - DEFLATE_LENGTH_BASE[li]), DEFLATE_LENGTH_EXTRA[li]);
  const int dc = dist_code_of(distance);
  put_bits(w, FIXED.dist_code[dc], 5);
  if (DEFLATE_DIST_EXTRA[dc]) put_bits(w, (uint32_t)(distance - DEFLATE_DIST_BASE[dc]), DEFLATE_DIST_EXTRA[dc]);
}

uint32_t hash3(const uint8_t* p) {
  const uint32_t v = (uint32_t)p[0] | (uint32_t)p[1] << 8 | (uint32_t)p[2] << 16;
  return (v * 2654435761u) >> (32 - HASH_BITS);
}

// The match finder's tables: the latest position of each hash, and for
// each position in the window the one before it with the same hash.
struct Chains {
  int32_t head[HASH_SIZE];
  int32_t prev[WINDOW];
};

void insert(Chains* c, const uint8_t* in, size_t pos) {
  const uint32_t h = hash3(in + pos);
  c->prev[pos & (WINDOW - 1)] = c->head[h];
  c->head[h] = (int32_t)pos;
}

// The longest earlier match at pos (0 when none of MIN_MATCH bytes).
int longest_match(const Chains* c, const uint8_t* in, size_t size, size_t pos, int* distance) {
  const int limit = (int)(size - pos < (size_t)MAX_MATCH ? size - pos : (size_t)MAX_MATCH);
  int best = 0;
  int32_t candidate = c->head[hash3(in + pos)];
  for (int chain = 0; chain < MAX_CHAIN && candidate >= 0; chain++) {
    const size_t back = pos - (size_t)candidate;
    if (back > (size_t)WINDOW) break;
    const uint8_t* a = in + candidate;
    const uint8_t* b = in + pos;
    // The byte that would make this match longer than the best decides first.
    if (a[best] == b[best]) {
      int n = 0;
      while (n < limit && a[n] == b[n]) n++;
      if (n > best) {
        best = n;
        *distance = (int)back;
        if (n >= GOOD_ENOUGH || n == limit) break;
      }
    }
    const int32_t next = c->prev[candidate & (WINDOW - 1)];
    if (next >= candidate) break;  // a slot already taken by a later position
    candidate = next;
  }
  return best >= MIN_MATCH ? best : 0;
}

size_t stored_size(size_t size) {
  const size_t blocks = size == 0 ? 1 : (size + STORED_BLOCK - 1) / STORED_BLOCK;
  return size + 5 * blocks;
}

size_t write_stored(const uint8_t* in, size_t size, uint8_t* out) {
  size_t n = 0, pos = 0;
  do {
    const size_t len = size - pos < STORED_BLOCK ? size - pos : STORED_BLOCK;
    out[n++] = pos + len == size ? 1 : 0;  // BFINAL, BTYPE 00, byte-aligned
    out[n++] = (uint8_t)len;
    out[n++] = (uint8_t)(len >> 8);
    out[n++] = (uint8_t)~len;
    out[n++] = (uint8_t)(~len >> 8);
    if (len) std::memcpy(out + n, in + pos, len);
    n += len;
    pos += len;
  } while (pos < size);
  return n;
}

// ---- PNG ----------------------------------------------------------------

void put_be32(uint8_t* p, uint32_t v) {
  p[0] = (uint8_t)(v >> 24);
  p[1] = (uint8_t)(v >> 16);
  p[2] = (uint8_t)(v >> 8);
  p[3] = (uint8_t)v;
}

// A chunk at out: length, type, data (already in place after the type when
// data is null), CRC. Returns the chunk's whole size.
size_t put_chunk(uint8_t* out, const char* type, const uint8_t* data, size_t size) {
  put_be32(out, (uint32_t)size);
  std::memcpy(out + 4, type, 4);
  if (data && size) std::memcpy(out + 8, data, size);
  put_be32(out + 8 + size, plat_crc32(0, out + 4, size + 4));
  return size + 12;
}

}  // namespace

uint32_t plat_crc32(uint32_t crc, const void* data, size_t size) {
  const uint8_t* p = (const uint8_t*)data;
  uint32_t c = crc ^ 0xFFFFFFFFu;
  for (size_t i = 0; i < size; i++) c = CRC_TABLE.entry[(c ^ p[i]) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

uint32_t plat_adler32(uint32_t adler, const void* data, size_t size) {
  constexpr uint32_t MOD = 65521;
  constexpr size_t RUN = 5552;  // the most bytes before the sums could overflow 32 bits
  const uint8_t* p = (const uint8_t*)data;
  uint32_t a = adler & 0xFFFF, b = adler >> 16;
  while (size > 0) {
    const size_t n = size < RUN ? size : RUN;
    for (size_t i = 0; i < n; i++) {
      a += p[i];
      b += a;
    }
    a %= MOD;
    b %= MOD;
    p += n;
    size -= n;
  }
  return b << 16 | a;
}

size_t plat_deflate_bound(size_t size) { return stored_size(size); }

size_t plat_deflate(const uint8_t* in, size_t size, uint8_t* out, size_t capacity) {
  if (capacity < plat_deflate_bound(size)) return 0;
  Chains* chains = (Chains*)SDL_malloc(sizeof(Chains));
  if (!chains) return 0;
  std::memset(chains->head, 0xFF, sizeof chains->head);  // -1: no position yet

  BitWriter w{out, capacity, 0, 0, 0, false};
  put_bits(&w, 1, 1);  // BFINAL: one block
  put_bits(&w, 1, 2);  // BTYPE 01: the fixed codes
  size_t pos = 0;
  while (pos < size && !w.full) {
    int distance = 0;
    const int length = size - pos >= (size_t)MIN_MATCH
                           ? longest_match(chains, in, size, pos, &distance)
                           : 0;
    if (length == 0) {
      if (size - pos >= (size_t)MIN_MATCH) insert(chains, in, pos);
      put_literal(&w, in[pos++]);
      continue;
    }
    put_match(&w, length, distance);
    const size_t end = pos + (size_t)length;
    for (; pos < end; pos++)
      if (size - pos >= (size_t)MIN_MATCH) insert(chains, in, pos);
  }
  put_literal(&w, 256);  // end of block
  flush_bits(&w);
  SDL_free(chains);
  // Data that does not shrink (noise) goes out as it is.
  if (w.full || w.length > stored_size(size)) return write_stored(in, size, out);
  return w.length;
}

uint8_t* plat_png_encode(const PlatPngImage& image, size_t* size) {
  const int w = image.width, h = image.height, ch = image.channels;
  if (w < 1 || h < 1 || w > PLAT_PNG_SIDE_MAX || h > PLAT_PNG_SIDE_MAX || !image.pixels) return nullptr;
  if ((ch != 1 && ch != 3 && ch != 4) || (ch == 1 && !image.palette)) return nullptr;

  // The rows, each after its filter byte (0: none).
  const size_t row = (size_t)w * (size_t)ch;
  const size_t raw_size = (row + 1) * (size_t)h;
  uint8_t* raw = (uint8_t*)SDL_malloc(raw_size);
  if (!raw) return nullptr;
  for (int y = 0; y < h; y++) {
    raw[(row + 1) * (size_t)y] = 0;
    std::memcpy(raw + (row + 1) * (size_t)y + 1, image.pixels + row * (size_t)y, row);
  }

  const size_t palette_size = ch == 1 ? 768 : 0;
  const size_t z_capacity = 2 + plat_deflate_bound(raw_size) + 4;
  const size_t capacity = 8 + 25 + (palette_size ? palette_size + 12 : 0) + 12 + z_capacity + 12;
  uint8_t* png = (uint8_t*)SDL_malloc(capacity);
  if (!png) {
    SDL_free(raw);
    return nullptr;
  }
  static const uint8_t SIGNATURE[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  std::memcpy(png, SIGNATURE, 8);
  size_t n = 8;
  uint8_t ihdr[13];
  put_be32(ihdr, (uint32_t)w);
  put_be32(ihdr + 4, (uint32_t)h);
  ihdr[8] = 8;                                  // bits per sample
  ihdr[9] = ch == 1 ? 3 : ch == 3 ? 2 : 6;      // palette, RGB or RGBA
  ihdr[10] = ihdr[11] = ihdr[12] = 0;           // deflate, filter set 0, no interlace
  n += put_chunk(png + n, "IHDR", ihdr, sizeof ihdr);
  if (palette_size) n += put_chunk(png + n, "PLTE", image.palette, palette_size);

  // IDAT's data is written in place: a zlib header (deflate with a 32 KB
  // window, the fastest level, its check bits), the stream, the Adler-32.
  uint8_t* z = png + n + 8;
  z[0] = 0x78;
  z[1] = 0x01;
  const size_t stream = plat_deflate(raw, raw_size, z + 2, z_capacity - 6);
  if (stream == 0) {
    SDL_free(raw);
    SDL_free(png);
    return nullptr;
  }
  put_be32(z + 2 + stream, plat_adler32(1, raw, raw_size));
  SDL_free(raw);
  n += put_chunk(png + n, "IDAT", nullptr, 2 + stream + 4);
  n += put_chunk(png + n, "IEND", nullptr, 0);
  *size = n;
  return png;
}
