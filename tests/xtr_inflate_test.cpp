// The inflate decoder: against zlib on many kinds of data at every level and
// strategy, hand-made streams that reach every message, and the fast decode
// against the bit-by-bit reference on damaged and odd streams.
#include <SDL3/SDL.h>
#include <gtest/gtest.h>
#include <zlib.h>

#include <string>
#include <vector>

#include "extract/inflate.h"
#include "extract/run.h"
#include "wr_zip.h"
#include "xtr_test_util.h"

namespace {

struct Outcome {
  std::string message;  // "" when the stream decoded
  WrBytes out;
};

Outcome inflate_with(bool fast, const WrBytes& in, size_t cap) {
  Outcome o;
  WrBytes block(cap ? cap : 1);  // exactly the room the decoder is given
  o.message = xtr_try([&] {
    if (fast) {
      xtr_inflate(in.data(), in.size(), block.data(), cap);
    } else {
      xtr_inflate_reference(in.data(), in.size(), block.data(), cap);
    }
  });
  if (o.message.empty()) o.out.assign(block.begin(), block.begin() + (long)cap);
  return o;
}

// Both decodes, which must agree; answers the fast one.
Outcome inflate_both(const WrBytes& in, size_t cap) {
  Outcome fast = inflate_with(true, in, cap);
  Outcome ref = inflate_with(false, in, cap);
  EXPECT_EQ(fast.message, ref.message);
  EXPECT_TRUE(fast.out == ref.out);
  return fast;
}

// Bits as DEFLATE packs them: numbers least significant bit first, Huffman
// codes most significant bit first.
struct BitWriter {
  WrBytes bytes;
  uint32_t acc = 0;
  int n = 0;
  void bit(uint32_t b) {
    acc |= (b & 1) << n;
    if (++n == 8) {
      bytes.push_back((uint8_t)acc);
      acc = 0;
      n = 0;
    }
  }
  void num(uint32_t v, int count) {
    for (int i = 0; i < count; i++) bit(v >> i);
  }
  void code(uint32_t c, int len) {
    for (int i = len - 1; i >= 0; i--) bit(c >> i);
  }
  void fixed_lit(int sym) {
    if (sym < 144) code(0x30 + (uint32_t)sym, 8);
    else if (sym < 256) code(0x190 + (uint32_t)(sym - 144), 9);
    else if (sym < 280) code((uint32_t)(sym - 256), 7);
    else code(0xC0 + (uint32_t)(sym - 280), 8);
  }
  void fixed_dist(int sym) { code((uint32_t)sym, 5); }
  WrBytes done() {
    WrBytes b = bytes;
    if (n) b.push_back((uint8_t)acc);
    return b;
  }
};

// Canonical codes of a complete or incomplete set of lengths.
std::vector<uint32_t> canonical(const std::vector<int>& len) {
  int count[16] = {}, next[16] = {};
  for (int l : len) count[l]++;
  count[0] = 0;
  int code = 0;
  for (int bits = 1; bits < 16; bits++) {
    code = (code + count[bits - 1]) << 1;
    next[bits] = code;
  }
  std::vector<uint32_t> out(len.size());
  for (size_t i = 0; i < len.size(); i++)
    if (len[i]) out[i] = (uint32_t)next[len[i]]++;
  return out;
}

const int CL_ORDER[19] = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};

// A code-length code over all 19 symbols: 0..12 of 4 bits, 13..18 of 5 bits.
std::vector<int> cl_lengths() {
  std::vector<int> l(19, 4);
  for (int s = 13; s < 19; s++) l[(size_t)s] = 5;
  return l;
}

struct ClSym {
  int sym, extra;
};

// A dynamic block header: HLIT, HDIST, all 19 code-length lengths, then the
// given code-length symbols.
void dynamic_header(BitWriter* w, bool final, int nlen, int ndist, const std::vector<ClSym>& syms) {
  w->num(final, 1);
  w->num(2, 2);
  w->num((uint32_t)(nlen - 257), 5);
  w->num((uint32_t)(ndist - 1), 5);
  w->num(15, 4);
  std::vector<int> cl = cl_lengths();
  for (int i = 0; i < 19; i++) w->num((uint32_t)cl[(size_t)CL_ORDER[i]], 3);
  std::vector<uint32_t> codes = canonical(cl);
  for (const ClSym& s : syms) {
    w->code(codes[(size_t)s.sym], cl[(size_t)s.sym]);
    if (s.sym == 16) w->num((uint32_t)s.extra, 2);
    if (s.sym == 17) w->num((uint32_t)s.extra, 3);
    if (s.sym == 18) w->num((uint32_t)s.extra, 7);
  }
}

std::vector<ClSym> plain_lengths(const std::vector<int>& lit, const std::vector<int>& dist) {
  std::vector<ClSym> s;
  for (int l : lit) s.push_back({l, 0});
  for (int l : dist) s.push_back({l, 0});
  return s;
}

// --- data of many kinds -------------------------------------------------

WrBytes random_bytes(size_t n) {
  WrBytes b(n);
  for (auto& c : b) c = (uint8_t)SDL_rand_bits();
  return b;
}

WrBytes text_like(size_t n) {
  std::vector<std::string> vocab;
  for (int i = 0; i < 300; i++) {
    std::string w;
    int len = 2 + SDL_rand(9);
    for (int k = 0; k < len; k++) w += (char)('a' + SDL_rand(26));
    vocab.push_back(w);
  }
  WrBytes b;
  while (b.size() < n) {
    // Zipf-like: low-numbered words far more often.
    int r = SDL_rand(300);
    const std::string& w = vocab[(size_t)(r * r / 300)];
    b.insert(b.end(), w.begin(), w.end());
    b.push_back(SDL_rand(12) == 0 ? '\n' : ' ');
  }
  b.resize(n);
  return b;
}

WrBytes picture_like(size_t n) {
  WrBytes b(n);
  int w = 320;
  for (size_t i = 0; i < n; i++) {
    int x = (int)(i % (size_t)w), y = (int)(i / (size_t)w);
    int v = (x / 16 + y / 8) % 6 == 0 ? 255 : (x + y) / 4 % 64;
    if ((x - 100) * (x - 100) + (y % 200 - 80) * (y % 200 - 80) < 900) v = 200 + SDL_rand(3);
    b[i] = (uint8_t)v;
  }
  return b;
}

WrBytes runs(size_t n) {
  WrBytes b;
  while (b.size() < n) {
    uint8_t v = (uint8_t)SDL_rand(4);
    size_t len = 1 + (size_t)SDL_rand(SDL_rand(3) == 0 ? 2000 : 20);
    b.insert(b.end(), len, v);
  }
  b.resize(n);
  return b;
}

// Long matches at every distance up to the window, lightly changed.
WrBytes long_matches(size_t n) {
  WrBytes b = random_bytes(1000);
  while (b.size() < n) {
    size_t dist = 1 + (size_t)SDL_rand((int)std::min<size_t>(b.size(), 32768));
    size_t len = 3 + (size_t)SDL_rand(600);
    for (size_t k = 0; k < len; k++) b.push_back(b[b.size() - dist]);
    b.push_back((uint8_t)SDL_rand_bits());
  }
  b.resize(n);
  return b;
}

// Byte values of very uneven frequency, so that codes of up to 15 bits occur.
WrBytes skewed(size_t n) {
  WrBytes b(n);
  for (auto& c : b) {
    int v = 0;
    while (v < 255 && SDL_rand(3) != 0) v++;
    c = (uint8_t)v;
  }
  return b;
}

struct DataSet {
  const char* name;
  WrBytes data;
};

std::vector<DataSet> data_sets() {
  SDL_srand(1234);
  return {
      {"empty", {}},
      {"one byte", {42}},
      {"random", random_bytes(30000)},
      {"text", text_like(50000)},
      {"picture", picture_like(40000)},
      {"runs", runs(40000)},
      {"long matches", long_matches(70000)},
      {"skewed", skewed(30000)},
  };
}

}  // namespace

TEST(XtrInflate, MatchesZlibAtEveryLevelAndStrategy) {
  const int strategies[] = {Z_DEFAULT_STRATEGY, Z_FILTERED, Z_HUFFMAN_ONLY, Z_RLE, Z_FIXED};
  for (const DataSet& d : data_sets()) {
    for (int level = 0; level <= 9; level++) {
      for (int strategy : strategies) {
        for (int mem_level : {1, 8}) {
          WrBytes z = wr_deflate(d.data, level, strategy, mem_level);
          bool check_reference = level == 6 || level == 9 || level == 0;
          Outcome o = check_reference ? inflate_both(z, d.data.size())
                                      : inflate_with(true, z, d.data.size());
          ASSERT_EQ(o.message, "") << d.name << " level " << level << " strategy " << strategy;
          ASSERT_TRUE(o.out == d.data) << d.name << " level " << level << " strategy " << strategy;
        }
      }
    }
  }
}

TEST(XtrInflate, HandMadeStreams) {
  struct Case {
    const char* what;
    WrBytes stream;
    size_t cap;
    std::string expect;  // a message, or the output when ok is set
    bool ok;
    bool pad;  // trailing bytes (the fast path) give the same answer
  };
  std::vector<Case> cases;
  auto add = [&](const char* what, const WrBytes& s, size_t cap, const std::string& expect,
                 bool ok = false, bool pad = true) {
    cases.push_back({what, s, cap, expect, ok, pad});
  };
  const std::string early = "the zip is damaged (data ends early)";

  add("empty input", {}, 0, early, false, false);
  add("empty stored block", {0x01, 0x00, 0x00, 0xFF, 0xFF}, 0, "", true);
  add("wrong NLEN is not checked", {0x01, 0x03, 0x00, 0x00, 0x00, 'a', 'b', 'c'}, 3, "abc", true);
  add("stored header cut", {0x01, 0x03, 0x00, 0xFC}, 3, early, false, false);
  add("stored past the input", {0x01, 0x05, 0x00, 0xFA, 0xFF, 'a', 'b'}, 5,
      "the zip is damaged (stored block)", false, false);
  add("stored past the output", {0x01, 0x03, 0x00, 0xFC, 0xFF, 'a', 'b', 'c'}, 2,
      "the zip is damaged (stored block)");
  add("block type 3", {0x07}, 0, "the zip is damaged (bad block)");
  add("no final block", {0x00, 0x00, 0x00, 0xFF, 0xFF}, 0, early, false, false);

  // Fixed-code blocks.
  auto fixed = [](std::vector<std::pair<int, int>> ops) {  // (lit/len symbol, distance symbol)
    BitWriter w;
    w.num(1, 1);
    w.num(1, 2);
    for (auto [sym, dist] : ops) {
      w.fixed_lit(sym);
      if (sym > 256 && sym < 286 && dist >= 0) w.fixed_dist(dist);
    }
    return w.done();
  };
  add("literal then 258 at distance 1", fixed({{'a', -1}, {285, 0}, {256, -1}}), 259,
      std::string(259, 'a'), true);
  add("distance reaching the first byte", fixed({{'a', -1}, {'b', -1}, {257, 1}, {256, -1}}), 5,
      "ababa", true);
  add("distance one too far", fixed({{'a', -1}, {'b', -1}, {257, 2}, {256, -1}}), 5,
      "the zip is damaged (distance too far)");
  add("literal past the size", fixed({{'a', -1}, {'b', -1}, {256, -1}}), 1,
      "the zip is damaged (too much data)");
  add("match past the size", fixed({{'a', -1}, {257, 0}, {256, -1}}), 3,
      "the zip is damaged (too much data)");
  add("fewer bytes than expected", fixed({{'a', -1}, {'b', -1}, {256, -1}}), 3,
      "the zip is damaged (wrong size)");
  add("length symbol 286", fixed({{'a', -1}, {286, -1}}), 9, "the zip is damaged (bad length)");
  add("length symbol 287", fixed({{287, -1}}), 9, "the zip is damaged (bad length)");
  // The fixed code has 30 distance codes, so the 5-bit codes 30 and 31 are
  // no codes at all: the walk runs on to 15 bits and finds nothing. (No
  // block can send a distance symbol of 30 or more: a dynamic block has at
  // most 30 distance codes. The decoder's check for it is a guard only.)
  add("distance code 30", fixed({{'a', -1}, {257, 30}, {0, -1}, {0, -1}}), 9,
      "the zip is damaged (bad code)");
  add("distance code 31", fixed({{'a', -1}, {257, 31}}), 9, early, false, false);
  add("block cut inside a code", WrBytes{fixed({{'a', -1}, {'b', -1}})[0]}, 2, early, false, false);
  {
    WrBytes s = fixed({{'x', -1}, {256, -1}});
    s.insert(s.end(), {0xDE, 0xAD, 0xBE, 0xEF});
    add("trailing garbage", s, 1, "x", true);
  }
  {
    // Two blocks: a stored one, then a fixed one; the second is the last.
    BitWriter w;
    w.num(0, 1);
    w.num(0, 2);
    WrBytes s = w.done();
    s.insert(s.end(), {0x02, 0x00, 0xFD, 0xFF, 'h', 'i'});
    BitWriter v;
    v.num(1, 1);
    v.num(1, 2);
    v.fixed_lit('!');
    v.fixed_lit(256);
    wr_append(&s, v.done());
    add("stored then fixed", s, 3, "hi!", true);
  }

  // Dynamic blocks: the header's own damage.
  auto header_only = [](int hlit, int hdist, int hclen, std::vector<int> cl, int pad_bytes) {
    BitWriter w;
    w.num(1, 1);
    w.num(2, 2);
    w.num((uint32_t)hlit, 5);
    w.num((uint32_t)hdist, 5);
    w.num((uint32_t)hclen, 4);
    for (int l : cl) w.num((uint32_t)l, 3);
    for (int i = 0; i < pad_bytes; i++) w.num(0, 8);
    return w.done();
  };
  add("HLIT above 286", header_only(30, 0, 0, {}, 0), 1, "the zip is damaged (bad table)");
  add("HDIST above 30", header_only(0, 30, 0, {}, 0), 1, "the zip is damaged (bad table)");
  add("incomplete code-length code", header_only(0, 0, 0, {1, 0, 0, 0}, 2), 1,
      "the zip is damaged (bad table)");
  add("over-subscribed code-length code", header_only(0, 0, 0, {1, 1, 1, 0}, 2), 1,
      "the zip is damaged (bad table)");
  add("empty code-length code", header_only(0, 0, 0, {0, 0, 0, 0}, 3), 1,
      "the zip is damaged (bad code)");

  std::vector<int> lit8(257, 8);  // every literal of 8 bits, and no end code
  lit8[256] = 0;
  {
    BitWriter w;
    dynamic_header(&w, true, 257, 1, {{16, 0}});
    add("repeat at the first length", w.done(), 1, "the zip is damaged (bad repeat)");
  }
  {
    BitWriter w;
    dynamic_header(&w, true, 257, 1, {{18, 127}, {18, 127}});
    add("repeat past the lengths", w.done(), 1, "the zip is damaged (bad repeat)");
  }
  {
    BitWriter w;
    dynamic_header(&w, true, 257, 1, plain_lengths(lit8, {1}));
    add("no end code", w.done(), 1, "the zip is damaged (no end code)");
  }

  // Dynamic blocks that decode: codes of every length 1 to 15 (the long ones
  // go past the lookup table), and a repeat crossing into the distances.
  {
    std::vector<int> lit(257, 0);
    for (int i = 0; i < 14; i++) lit[(size_t)('a' + i)] = i + 1;
    lit['o'] = 15;
    lit[256] = 15;
    std::vector<uint32_t> code = canonical(lit);
    BitWriter w;
    std::vector<ClSym> syms = plain_lengths(lit, {});
    syms.push_back({1, 0});  // one distance code of 1 bit
    dynamic_header(&w, true, 257, 1, syms);
    std::string text = "onmlkjihgfedcbaaaoo";
    for (char c : text) w.code(code[(size_t)c], lit[(size_t)c]);
    w.code(code[256], 15);
    add("codes of 1 to 15 bits", w.done(), text.size(), text, true);
  }
  {
    // Lengths sent with all three repeat codes; the last 16 repeat starts in
    // the literal/length lengths and ends in the distance lengths.
    std::vector<ClSym> syms = {
        {18, 97 - 11},   // 0..96
        {2, 0},          // 'a'
        {18, 138 - 11},  // 98..235
        {17, 10 - 3},    // 236..245
        {17, 9 - 3},     // 246..254
        {2, 0},          // 255
        {16, 0},         // 256, then distance codes 0 and 1
    };
    BitWriter w;
    dynamic_header(&w, true, 257, 2, syms);
    w.code(0, 2);  // 'a'
    w.code(1, 2);  // 255
    w.code(2, 2);  // end
    add("repeat into the distances", w.done(), 2, "a\xff", true);
  }
  {
    // An incomplete literal code: the unused codes give "bad code", in the
    // table and past it.
    std::vector<int> lit(257, 0);
    lit['a'] = 2;
    lit[256] = 2;
    BitWriter w;
    dynamic_header(&w, true, 257, 1, plain_lengths(lit, {1}));
    w.code(0, 2);  // 'a'
    w.code(0x7FFF, 15);
    add("unused code", w.done(), 5, "the zip is damaged (bad code)");
  }
  {
    // An over-subscribed literal code: three codes of one bit; the third can
    // never be read, so the block never ends.
    std::vector<int> lit(257, 0);
    lit['a'] = 1;
    lit['b'] = 1;
    lit[256] = 1;
    BitWriter w;
    dynamic_header(&w, true, 257, 1, plain_lengths(lit, {1}));
    w.code(0, 1);
    w.code(1, 1);
    w.code(0, 1);
    add("over-subscribed literals", w.done(), 2, "the zip is damaged (too much data)");
  }

  for (const Case& c : cases) {
    for (int padded = 0; padded <= (c.pad ? 1 : 0); padded++) {
      WrBytes s = c.stream;
      if (padded) s.insert(s.end(), 24, 0);
      Outcome o = inflate_both(s, c.cap);
      if (c.ok) {
        EXPECT_EQ(o.message, "") << c.what << (padded ? " (padded)" : "");
        EXPECT_EQ(std::string(o.out.begin(), o.out.end()), c.expect) << c.what;
      } else {
        EXPECT_EQ(o.message, c.expect) << c.what << (padded ? " (padded)" : "");
      }
    }
  }
}

// The fast decode against the reference on streams a writer would never
// make: damaged zlib output, dynamic blocks with random (often incomplete or
// over-subscribed) codes, and plain noise. Both must give the same bytes or
// the same message.
TEST(XtrInflate, FastDecodeAgreesWithReference) {
  SDL_srand(99);
  std::vector<WrBytes> sources = {text_like(6000), picture_like(5000), skewed(4000),
                                  long_matches(8000)};
  int decoded = 0;
  for (int round = 0; round < 400; round++) {
    const WrBytes& src = sources[(size_t)round % sources.size()];
    WrBytes z = wr_deflate(src, 1 + round % 9, round % 5 == 4 ? Z_FIXED : Z_DEFAULT_STRATEGY);
    int flips = 1 + SDL_rand(3);
    for (int k = 0; k < flips; k++) z[(size_t)SDL_rand((int)z.size())] ^= (uint8_t)(1 << SDL_rand(8));
    if (SDL_rand(4) == 0) z.resize((size_t)SDL_rand((int)z.size()));
    size_t cap = src.size() + (size_t)(SDL_rand(5) == 0 ? SDL_rand(40) : 0);
    Outcome o = inflate_both(z, cap);
    decoded += o.message.empty();
  }
  for (int round = 0; round < 400; round++) {
    BitWriter w;
    int nlen = 257 + SDL_rand(30), ndist = 1 + SDL_rand(30);
    std::vector<ClSym> syms;
    int spread = 1 + SDL_rand(15);
    for (int i = 0; i < nlen + ndist; i++) {
      int l = SDL_rand(3) == 0 ? 0 : 1 + SDL_rand(spread);
      syms.push_back({l, 0});
    }
    if (SDL_rand(4)) syms[256].sym = 1 + SDL_rand(15);
    dynamic_header(&w, SDL_rand(4) != 0, nlen, ndist, syms);
    int body = SDL_rand(400);
    for (int i = 0; i < body; i++) w.num(SDL_rand_bits(), 8);
    Outcome o = inflate_both(w.done(), (size_t)SDL_rand(600));
    decoded += o.message.empty();
  }
  for (int round = 0; round < 400; round++) {
    WrBytes noise = random_bytes((size_t)SDL_rand(300));
    if (!noise.empty() && SDL_rand(2)) noise[0] = (uint8_t)((noise[0] & ~6) | 2);  // fixed block
    inflate_both(noise, (size_t)SDL_rand(2000));
  }
  EXPECT_GT(decoded, 0);  // some damaged streams still decode (and agree)
}
