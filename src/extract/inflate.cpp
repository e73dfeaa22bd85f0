// Format notes (RFC 1951). A DEFLATE stream is a run of blocks, each headed
// by three bits: BFINAL (the last block) and BTYPE (0 stored, 1 fixed codes,
// 2 dynamic codes, 3 reserved). Bits are packed starting at the least
// significant bit of each byte. Numbers (extra bits, header fields) are read
// least significant bit first; Huffman codes are read first bit = most
// significant bit of the code.
//
// A stored block skips to the next byte boundary, then holds LEN, NLEN (two
// little-endian u16) and LEN bytes.
//
// A coded block is a sequence of literal/length symbols: 0..255 are literal
// bytes, 256 ends the block, 257..285 give a match length (3..258, with extra
// bits) that is followed by a distance symbol 0..29 (distance 1..32768, with
// extra bits). The match copies length bytes from distance bytes back, and
// may overlap itself, which repeats a pattern.
//
// A dynamic block first sends its two codes as code lengths, themselves
// compressed with a small code over 19 symbols: 0..15 are lengths, 16 repeats
// the previous length 3..6 times, 17 and 18 give 3..10 and 11..138 zeros.
//
// Codes are canonical: the code lengths alone define them. Codes of one length
// are consecutive integers, assigned in symbol order, and the first code of
// length n + 1 follows the last code of length n, doubled. So a code can be
// decoded one bit at a time knowing only how many codes each length has
// (decode_walk). That is the reference decode. The fast decode looks up the
// next LOOKUP_BITS bits of the stream in a table built from the same counts;
// a code longer than that carries on with the bit walk from the state the
// table's bits lead to, so both decodes agree for every input, whole, damaged,
// incomplete or over-subscribed codes alike.
#include "extract/inflate.h"

#include <cstring>

#include "extract/run.h"
#include "platform/deflate_format.h"

namespace {

constexpr int MAXBITS = 15;
constexpr int MAXLCODES = 286;  // most literal/length codes a dynamic block may send
constexpr int MAXDCODES = 30;
constexpr int FIXLCODES = 288;
constexpr int LIT_LOOKUP_BITS = 10;
constexpr int DIST_LOOKUP_BITS = 8;

// The order in which a dynamic block sends the code-length code's lengths.
const uint8_t CODE_LENGTH_ORDER[19] = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};

// The decoding state of one call. The bit buffer holds the stream's next
// bit_count bits, next bit in bit 0. The bits above them are either zero or
// already the stream's next bits (the fast path loads whole words ahead), so
// loading a byte on top of them is harmless.
struct BitReader {
  const uint8_t* in;
  uint64_t in_size;
  uint64_t in_pos;  // next byte not yet loaded
  uint64_t bits;
  unsigned bit_count;
  uint8_t* out;
  uint64_t out_cap;
  uint64_t out_len;
};

// A canonical code: count[n] codes of length n, symbol[] in code order. The
// lookup table maps the next lookup_bits bits of the stream to
// (symbol << 4 | code length), or 0 when those bits start no code of that
// length or shorter; walk_first and walk_index are the bit walk's state after
// lookup_bits unmatched bits, so the walk goes on from there.
struct HuffmanTable {
  uint16_t count[MAXBITS + 1];
  uint16_t symbol[FIXLCODES];
  int lookup_bits;
  int walk_first;
  int walk_index;
  uint16_t lookup[1 << LIT_LOOKUP_BITS];
};

struct FixedTables {
  HuffmanTable lit;
  HuffmanTable dist;
  bool built;
};
FixedTables fixed_tables;

[[noreturn]] void damaged(const char* what) { xtr_fail("the zip is damaged (%s)", what); }

// Makes sure the buffer holds n bits (n <= 32), loading whole bytes.
inline void need(BitReader* s, unsigned n) {
  while (s->bit_count < n) {
    if (s->in_pos >= s->in_size) damaged("data ends early");
    s->bits |= (uint64_t)s->in[s->in_pos++] << s->bit_count;
    s->bit_count += 8;
  }
}

inline unsigned take(BitReader* s, unsigned n) {
  need(s, n);
  unsigned v = (unsigned)(s->bits & ((1u << n) - 1));
  s->bits >>= n;
  s->bit_count -= n;
  return v;
}

// One symbol, one bit at a time (RFC 1951, 3.2.2): code is the bits so far,
// first the first code of the current length, index the position in symbol[]
// of that length's first symbol.
int decode_walk(BitReader* s, const HuffmanTable* h) {
  int code = 0, first = 0, index = 0;
  for (int len = 1; len <= MAXBITS; len++) {
    code |= (int)take(s, 1);
    int count = h->count[len];
    if (code - count < first) return h->symbol[index + (code - first)];
    index += count;
    first += count;
    first <<= 1;
    code <<= 1;
  }
  damaged("bad code");
}

unsigned reverse_bits(unsigned v, int n) {
  unsigned r = 0;
  for (int i = 0; i < n; i++, v >>= 1) r = (r << 1) | (v & 1);
  return r;
}

// Builds the table from n code lengths. The answer tells completeness: 0 for
// a complete code (or no codes at all), above 0 incomplete, below 0
// over-subscribed. The table is built in every case.
int build(HuffmanTable* h, const uint8_t* length, int n, int lookup_bits) {
  std::memset(h->count, 0, sizeof h->count);
  for (int i = 0; i < n; i++) h->count[length[i]]++;

  int left = 0;
  if (h->count[0] != n) {
    left = 1;
    for (int len = 1; len <= MAXBITS; len++) {
      left = 2 * left - h->count[len];
      if (left < 0) break;
    }
  }

  uint16_t offset[MAXBITS + 2];
  offset[1] = 0;
  for (int len = 1; len <= MAXBITS; len++) offset[len + 1] = (uint16_t)(offset[len] + h->count[len]);
  for (int i = 0; i < n; i++)
    if (length[i] != 0) h->symbol[offset[length[i]]++] = (uint16_t)i;

  // The lookup table: every reachable code of up to lookup_bits bits fills
  // the entries whose low bits are that code, reversed (the stream sends the
  // code's first bit first). A code numbered past 2^len can never be read,
  // which only an over-subscribed code has.
  h->lookup_bits = lookup_bits;
  int size = 1 << lookup_bits;
  std::memset(h->lookup, 0, sizeof(uint16_t) * (size_t)size);
  int first = 0, index = 0;
  for (int len = 1; len <= lookup_bits; len++) {
    int count = h->count[len];
    for (int k = 0; k < count && first + k < (1 << len); k++) {
      uint16_t entry = (uint16_t)(h->symbol[index + k] << 4 | len);
      for (int at = (int)reverse_bits((unsigned)(first + k), len); at < size; at += 1 << len)
        h->lookup[at] = entry;
    }
    index += count;
    first = (first + count) << 1;
  }
  h->walk_first = first;
  h->walk_index = index;
  return left;
}

// The bit walk after lookup_bits bits that the table could not settle; the
// buffer holds all the bits a code can need.
int decode_rest(const HuffmanTable* h, uint64_t* bits, unsigned* bit_count) {
  int n = h->lookup_bits;
  int code = (int)reverse_bits((unsigned)(*bits & ((1u << n) - 1)), n) << 1;
  uint64_t b = *bits >> n;
  int first = h->walk_first, index = h->walk_index;
  for (int len = n + 1; len <= MAXBITS; len++) {
    code |= (int)(b & 1);
    b >>= 1;
    int count = h->count[len];
    if (code - count < first) {
      *bits = b;
      *bit_count -= (unsigned)len;
      return h->symbol[index + (code - first)];
    }
    index += count;
    first += count;
    first <<= 1;
    code <<= 1;
  }
  damaged("bad code");
}

inline uint64_t load_le64(const uint8_t* p) {
  return (uint64_t)p[0] | (uint64_t)p[1] << 8 | (uint64_t)p[2] << 16 | (uint64_t)p[3] << 24 |
         (uint64_t)p[4] << 32 | (uint64_t)p[5] << 40 | (uint64_t)p[6] << 48 | (uint64_t)p[7] << 56;
}

// Copies a match of len bytes from dist back. Overlapping copies repeat the
// pattern, as a byte-by-byte copy would. Whole words are copied when the
// match is at least a word back and the block has room to overrun by a word
// (the overrun is overwritten later, since the output must be filled).
inline void copy_match(uint8_t* out, uint64_t at, uint64_t cap, uint64_t dist, unsigned len) {
  uint8_t* to = out + at;
  const uint8_t* from = to - dist;
  if (dist >= 8 && at + len + 8 <= cap) {
    uint8_t* end = to + len;
    do {
      std::memcpy(to, from, 8);
      to += 8;
      from += 8;
    } while (to < end);
  } else if (dist == 1) {
    std::memset(to, *from, len);
  } else {
    for (unsigned i = 0; i < len; i++) to[i] = from[i];
  }
}

// The fast path of a coded block, run while at least 8 input bytes are left:
// each pass tops the buffer up to 56 or more bits, which covers the longest
// step (a 15-bit length code, 5 extra bits, a 15-bit distance code and 13
// extra bits), so no bit needs checking. Returns true at the end of the block,
// false when the input runs low and the careful path must go on.
bool codes_fast(BitReader* s, const HuffmanTable* lit, const HuffmanTable* dist) {
  const uint8_t* in = s->in;
  const uint64_t in_size = s->in_size;
  uint64_t in_pos = s->in_pos;
  uint64_t bits = s->bits;
  unsigned bit_count = s->bit_count;
  uint8_t* out = s->out;
  const uint64_t cap = s->out_cap;
  uint64_t out_len = s->out_len;
  const uint64_t lit_mask = (1u << lit->lookup_bits) - 1;
  const uint64_t dist_mask = (1u << dist->lookup_bits) - 1;
  bool ended = false;

  while (in_size - in_pos >= 8) {
    bits |= load_le64(in + in_pos) << bit_count;
    in_pos += (63 - bit_count) >> 3;
    bit_count |= 56;

    int sym;
    unsigned e = lit->lookup[bits & lit_mask];
    if (e & 15) {
      bits >>= e & 15;
      bit_count -= e & 15;
      sym = (int)(e >> 4);
    } else {
      sym = decode_rest(lit, &bits, &bit_count);
    }
    if (sym < 256) {
      if (out_len >= cap) damaged("too much data");
      out[out_len++] = (uint8_t)sym;
      // A second literal fits in the bits left over.
      e = lit->lookup[bits & lit_mask];
      if ((e & 15) && (e >> 4) < 256) {
        bits >>= e & 15;
        bit_count -= e & 15;
        if (out_len >= cap) damaged("too much data");
        out[out_len++] = (uint8_t)(e >> 4);
      }
      continue;
    }
    if (sym == 256) {
      ended = true;
      break;
    }
    if (sym >= MAXLCODES) damaged("bad length");
    sym -= 257;
    unsigned extra = DEFLATE_LENGTH_EXTRA[sym];
    unsigned len = DEFLATE_LENGTH_BASE[sym] + (unsigned)(bits & ((1u << extra) - 1));
    bits >>= extra;
    bit_count -= extra;

    e = dist->lookup[bits & dist_mask];
    if (e & 15) {
      bits >>= e & 15;
      bit_count -= e & 15;
      sym = (int)(e >> 4);
    } else {
      sym = decode_rest(dist, &bits, &bit_count);
    }
    if (sym >= MAXDCODES) damaged("bad distance");
    extra = DEFLATE_DIST_EXTRA[sym];
    uint64_t d = DEFLATE_DIST_BASE[sym] + (bits & ((1u << extra) - 1));
    bits >>= extra;
    bit_count -= extra;
    if (d > out_len) damaged("distance too far");
    if (out_len + len > cap) damaged("too much data");
    copy_match(out, out_len, cap, d, len);
    out_len += len;
  }

  s->in_pos = in_pos;
  s->bits = bits;
  s->bit_count = bit_count;
  s->out_len = out_len;
  return ended;
}

// A coded block: the fast path while input lasts, then the careful one, which
// loads a byte only when a bit is needed (so the end of the input is met
// exactly where the stream needs it).
template <bool kFast>
void codes(BitReader* s, const HuffmanTable* lit, const HuffmanTable* dist) {
  if (kFast && codes_fast(s, lit, dist)) return;
  for (;;) {
    int sym = decode_walk(s, lit);
    if (sym < 256) {
      if (s->out_len >= s->out_cap) damaged("too much data");
      s->out[s->out_len++] = (uint8_t)sym;
      continue;
    }
    if (sym == 256) return;
    if (sym >= MAXLCODES) damaged("bad length");
    sym -= 257;
    unsigned len = DEFLATE_LENGTH_BASE[sym] + take(s, DEFLATE_LENGTH_EXTRA[sym]);
    sym = decode_walk(s, dist);
    if (sym >= MAXDCODES) damaged("bad distance");
    uint64_t d = DEFLATE_DIST_BASE[sym] + take(s, DEFLATE_DIST_EXTRA[sym]);
    if (d > s->out_len) damaged("distance too far");
    if (s->out_len + len > s->out_cap) damaged("too much data");
    copy_match(s->out, s->out_len, s->out_cap, d, len);
    s->out_len += len;
  }
}

void stored(BitReader* s) {
  // Drop the bits up to the byte boundary; whole bytes loaded ahead go back.
  s->in_pos -= s->bit_count >> 3;
  s->bits = 0;
  s->bit_count = 0;
  if (s->in_size - s->in_pos < 4) damaged("data ends early");
  uint64_t len = (uint64_t)s->in[s->in_pos] | (uint64_t)s->in[s->in_pos + 1] << 8;
  s->in_pos += 4;  // NLEN is not checked
  if (len > s->in_size - s->in_pos || len > s->out_cap - s->out_len) damaged("stored block");
  std::memcpy(s->out + s->out_len, s->in + s->in_pos, (size_t)len);
  s->in_pos += len;
  s->out_len += len;
}

void build_fixed() {
  uint8_t length[FIXLCODES];
  int sym = 0;
  for (; sym < 144; sym++) length[sym] = 8;
  for (; sym < 256; sym++) length[sym] = 9;
  for (; sym < 280; sym++) length[sym] = 7;
  for (; sym < FIXLCODES; sym++) length[sym] = 8;
  build(&fixed_tables.lit, length, FIXLCODES, LIT_LOOKUP_BITS);
  for (sym = 0; sym < MAXDCODES; sym++) length[sym] = 5;
  build(&fixed_tables.dist, length, MAXDCODES, DIST_LOOKUP_BITS);
  fixed_tables.built = true;
}

// The header of a dynamic block: the code-length code, then the lengths of
// both codes, then the two tables.
void dynamic_tables(BitReader* s, HuffmanTable* lit, HuffmanTable* dist) {
  unsigned nlen = take(s, 5) + 257;
  unsigned ndist = take(s, 5) + 1;
  unsigned ncode = take(s, 4) + 4;
  if (nlen > MAXLCODES || ndist > MAXDCODES) damaged("bad table");

  uint8_t length[MAXLCODES + MAXDCODES] = {};
  for (unsigned i = 0; i < ncode; i++) length[CODE_LENGTH_ORDER[i]] = (uint8_t)take(s, 3);
  HuffmanTable lencode;
  if (build(&lencode, length, 19, 1) != 0) damaged("bad table");

  unsigned index = 0;
  while (index < nlen + ndist) {
    int sym = decode_walk(s, &lencode);
    if (sym < 16) {
      length[index++] = (uint8_t)sym;
      continue;
    }
    uint8_t value = 0;
    unsigned repeat;
    if (sym == 16) {
      if (index == 0) damaged("bad repeat");
      value = length[index - 1];
      repeat = 3 + take(s, 2);
    } else if (sym == 17) {
      repeat = 3 + take(s, 3);
    } else {
      repeat = 11 + take(s, 7);
    }
    if (index + repeat > nlen + ndist) damaged("bad repeat");
    while (repeat--) length[index++] = value;
  }
  if (length[256] == 0) damaged("no end code");
  build(lit, length, (int)nlen, LIT_LOOKUP_BITS);
  build(dist, length + nlen, (int)ndist, DIST_LOOKUP_BITS);
}

template <bool kFast>
void inflate_stream(const uint8_t* in, uint64_t in_size, uint8_t* out, uint64_t out_size) {
  BitReader s{};
  s.in = in;
  s.in_size = in_size;
  s.out = out;
  s.out_cap = out_size;
  unsigned last;
  do {
    last = take(&s, 1);
    unsigned type = take(&s, 2);
    if (type == 0) {
      stored(&s);
    } else if (type == 1) {
      if (!fixed_tables.built) build_fixed();
      codes<kFast>(&s, &fixed_tables.lit, &fixed_tables.dist);
    } else if (type == 2) {
      HuffmanTable lit, dist;
      dynamic_tables(&s, &lit, &dist);
      codes<kFast>(&s, &lit, &dist);
    } else {
      damaged("bad block");
    }
  } while (!last);
  if (s.out_len != s.out_cap) damaged("wrong size");
}

}  // namespace

void xtr_inflate(const uint8_t* in, uint64_t in_size, uint8_t* out, uint64_t out_size) {
  inflate_stream<true>(in, in_size, out, out_size);
}

void xtr_inflate_reference(const uint8_t* in, uint64_t in_size, uint8_t* out,
                           uint64_t out_size) {
  inflate_stream<false>(in, in_size, out, out_size);
}
