// The font, cursor, sound and text converters: what they write, read back
// where possible through the game's own loaders, and the damaged resources
// they refuse.
#include <SDL3/SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "extract/builtin_fonts.h"
#include "extract/convert_other.h"
#include "gfx/cursor.h"
#include "gfx/font.h"
#include "settings/scores.h"
#include "wr_quickdraw.h"
#include "wr_sound.h"
#include "xtr_output_util.h"

namespace {

// --- 'NFNT' ------------------------------------------------------------------

// A font resource laid out field by field. The strike's bits, the location
// table and the offset/width table are given whole, so a test can put any
// value anywhere.
struct NfntBytes {
  // The defaults describe a three-character font from 'A' to 'C', four rows tall, with one
  // 16-pixel word per row. A test overrides only the fields it probes. With the vectors left
  // empty, nfnt emits nothing but the 26-byte header.
  int first = 'A', last = 'C', kern_max = 0, height = 4, ascent = 3, descent = 1, row_words = 1;
  std::vector<uint8_t> strike;   // row_words * 2 * height bytes
  std::vector<int> location;     // last - first + 3
  std::vector<int> offset_width;  // last - first + 3
};

// Builds the resource as thirteen big-endian header words, then the strike, then the location
// table and then the offset/width table, one big-endian word per entry. table_words is the
// distance in words from byte 16 to the start of the offset/width table. With the glyph test's
// 78-byte strike and 97 locations it is (26 + 78 + 194 - 16) / 2 = 141. With everything empty it
// is (26 - 16) / 2 = 5.
WrBytes nfnt(const NfntBytes& f) {
  WrBytes b;
  size_t table_words = (26 + f.strike.size() + 2 * f.location.size() - 16) / 2;
  // Each value is masked to 16 bits, so negative fields such as a kern maximum of -2 or the
  // negated descent are written as two's-complement words.
  for (int v : {0x9000, f.first, f.last, 8, f.kern_max, -f.descent, 8, f.height, (int)table_words,
                f.ascent, f.descent, 0, f.row_words})
    wr_be16(&b, (uint32_t)v & 0xFFFF);
  b.insert(b.end(), f.strike.begin(), f.strike.end());
  for (int v : f.location) wr_be16(&b, (uint32_t)v);
  for (int v : f.offset_width) wr_be16(&b, (uint32_t)v);
  return b;
}

// One code's entry across the loaded font's four glyph arrays, grouped so that a failed comparison
// prints all four numbers together.
struct FontLine {
  int strip_x, width, x_offset, advance;
  bool operator==(const FontLine& o) const {
    return strip_x == o.strip_x && width == o.width && x_offset == o.x_offset && advance == o.advance;
  }
};

// There is no range check, so code must be a valid index into the font's glyph arrays. The tests
// use 0 to 255.
FontLine line_of(const Font& f, int code) {
  return {f.glyphs.strip_x[code], f.glyphs.width[code], f.glyphs.x_offset[code], f.glyphs.advance[code]};
}

// Codes 32..126, each glyph 2 columns wide at 2g with offset g % 3 and
// advance g % 7 + 3, except 'B', whose offset/width says "no glyph". The
// missing glyph is 5 columns wide at 190, offset 1, advance 7; the kern
// maximum -2 shifts every offset.
TEST(XtrNfnt, GlyphTableAndStrikeLoadInTheGame) {
  // Every glyph here is 2 columns wide at column 2g, with offset g % 3 and advance g % 7 + 3,
  // where g is its slot. 'B' is marked absent. The missing glyph is 5 columns wide at column 190,
  // with offset 1 and advance 7. The kern maximum of -2 is added to every offset.
  vt::TempDir dir;
  NfntBytes f;
  f.first = 32;
  f.last = 126;
  f.kern_max = -2;
  f.height = 3;
  f.ascent = 2;
  f.descent = 1;
  f.row_words = 13;  // 208 columns
  // Each strike row takes 13 * 2 = 26 bytes, so the three rows take 78.
  f.strike.assign(26 * 3, 0);
  // Bits are read most significant first. 0x80 in byte 0 is column 0. 0x01 in byte 26 + 1 is
  // column 8 + 7 = 15 of row 1. 0x01 in byte 2 * 26 + 25 is column 207 of row 2.
  f.strike[0] = 0x80;           // (0, 0)
  f.strike[26 + 1] = 0x01;      // (15, 1)
  f.strike[2 * 26 + 25] = 0x01;  // (207, 2)
  // Slots 0 to 94 hold the codes 32 to 126, and slot 95 (last - first + 1) holds the missing
  // glyph. Both tables therefore get 96 entries here, plus one closing entry each. A glyph's width
  // is the next location minus its own, so the space at slot 0 spans 0 to 2 and is 2 wide.
  for (int g = 0; g <= 95; g++) {
    f.location.push_back(2 * g);
    f.offset_width.push_back((g % 3) << 8 | (g % 7 + 3));
  }
  // The closing location makes the missing glyph 195 - 190 = 5 columns wide.
  f.location.push_back(195);
  f.offset_width.push_back(0x1234);  // the closing slot is never a glyph
  // Slot 34 is 'B'. The value 0xFFFF marks it as absent, so it must load as the missing glyph.
  f.offset_width['B' - 32] = 0xFFFF;
  // The high byte is the offset and the low byte the advance. An offset of 1 plus the kern maximum
  // of -2 gives the -1 expected below.
  f.offset_width[95] = 1 << 8 | 7;
  WrBytes bytes = nfnt(f);

  ASSERT_EQ(xtr_try_in(dir.path, [&] { xtr_nfnt_to_font(bytes.data(), bytes.size(), "font_t"); }), "");
  std::string fnt = vt::read_file(dir.file("font_t.fnt"));
  // Only the first line of the written .fnt is compared. Its three numbers equal the ascent,
  // descent and height set above.
  EXPECT_EQ(fnt.substr(0, fnt.find('\n') + 1), "FONT 2 1 3\n");

  Font font;
  ASSERT_TRUE(gfx_load_font(&font, dir.path.c_str(), "font_t"));
  const FontLine missing{190, 5, -1, 7};
  // Codes below first, codes above last, and 'B' all take the missing glyph's entry.
  for (int code : {0, 31, 127, 200, 255, (int)'B'}) EXPECT_EQ(line_of(font, code), missing) << code;
  EXPECT_EQ(line_of(font, 32), (FontLine{0, 2, -2, 3}));
  // 'A' is slot 33. Its strip is at 2 * 33 = 66, its offset is 33 % 3 = 0 shifted by -2, and its
  // advance is 33 % 7 + 3 = 8.
  EXPECT_EQ(line_of(font, 'A'), (FontLine{66, 2, 33 % 3 - 2, 33 % 7 + 3}));
  EXPECT_EQ(line_of(font, 126), (FontLine{188, 2, 94 % 3 - 2, 94 % 7 + 3}));

  ASSERT_EQ(font.bitmap.width, 208);
  ASSERT_EQ(font.bitmap.height, 3);
  // The pixels are one byte each, row by row. The three set strike bits must therefore land at
  // exactly the indexes 0, 208 + 15 and 2 * 208 + 207.
  std::vector<int> ink;
  for (int i = 0; i < 208 * 3; i++)
    if (font.bitmap.pixels[i]) ink.push_back(i);
  EXPECT_EQ(ink, (std::vector<int>{0, 208 + 15, 2 * 208 + 207}));
  // A set bit becomes palette index 1, whose red is full at 16 bits (0xFFFF). Entry 0 has no
  // green.
  EXPECT_EQ(font.bitmap.pixels[0], 1);
  EXPECT_EQ(font.bitmap.palette[1].r, 0xFFFF);
  EXPECT_EQ(font.bitmap.palette[0].g, 0);
  gfx_free_bitmap(&font.bitmap);
}

TEST(XtrNfnt, OutOfBoundsHeadersAreRefusedAndWriteNothing) {
  // The refused headers: first must be below last, the range last - first must stay under 298, the
  // height must lie in 1 to 128, and the row words in 1 to 512. Each case breaks one bound by one
  // step.
  struct Case {
    const char* what;
    int first, last, height, row_words;
  } cases[] = {
      {"one character", 65, 65, 4, 1},     {"backwards", 66, 65, 4, 1},
      {"range of 298", 0, 298, 4, 1},      {"no rows", 65, 67, 0, 1},
      {"129 rows", 65, 67, 129, 1},        {"no row words", 65, 67, 4, 0},
      {"513 row words", 65, 67, 4, 513},
  };
  for (const Case& c : cases) {
    vt::TempDir dir;
    NfntBytes f;
    f.first = c.first;
    f.last = c.last;
    f.height = c.height;
    f.row_words = c.row_words;
    WrBytes bytes = nfnt(f);
    EXPECT_EQ(xtr_try_in(dir.path, [&] { xtr_nfnt_to_font(bytes.data(), bytes.size(), "f"); }),
              "a font is not in the format I know")
        << c.what;
    // Each refusal must leave no f.bmp in its folder.
    EXPECT_FALSE(vt::file_exists(dir.file("f.bmp"))) << c.what;
  }
  // The widest range and strike still convert, even from a resource cut
  // right after its header (everything past it reads as 0).
  vt::TempDir dir;
  // The bounds themselves convert: 298 codes, 128 rows and 512 row words, a strike 512 * 16 = 8192
  // columns wide. Here nfnt writes no strike and no tables, so the resource ends right after its
  // header.
  NfntBytes f;
  f.first = 0;
  f.last = 297;
  f.height = 128;
  f.row_words = 512;
  WrBytes bytes = nfnt(f);
  EXPECT_EQ(xtr_try_in(dir.path, [&] { xtr_nfnt_to_font(bytes.data(), bytes.size(), "f"); }), "");
  Font font;
  ASSERT_TRUE(gfx_load_font(&font, dir.path.c_str(), "f"));
  EXPECT_EQ(font.bitmap.width, 8192);
  // The tables read as zeros, so 'A' gets strip 0, width 0, offset 0 plus the kern maximum of 0,
  // and advance 0.
  EXPECT_EQ(line_of(font, 65), (FontLine{0, 0, 0, 0}));
  gfx_free_bitmap(&font.bitmap);
}

TEST(XtrNfnt, BuiltInFontsAreWrittenAsCarried) {
  vt::TempDir dir;
  // Two fonts carried inside the converter, written out as they are instead of being converted
  // from a resource.
  const XtrBuiltinFont* fonts[] = {&xtr_builtin_font_geneva9(), &xtr_builtin_font_chicago12()};
  ASSERT_EQ(xtr_try_in(dir.path,
                       [&] {
                         for (const XtrBuiltinFont* f : fonts) xtr_write_embedded_font(f);
                       }),
            "");
  // For each font: the loaded bitmap's width and height, and the font's ascent.
  const int sizes[2][3] = {{976, 12, 10}, {1145, 15, 12}};
  for (int i = 0; i < 2; i++) {
    const XtrBuiltinFont& f = *fonts[i];
    // The written .fnt must match the carried text byte for byte.
    EXPECT_EQ(vt::read_file(dir.file(std::string(f.name) + ".fnt")), std::string(f.fnt_text, f.fnt_length));
    Font font;
    ASSERT_TRUE(gfx_load_font(&font, dir.path.c_str(), f.name)) << f.name;
    EXPECT_EQ(font.bitmap.width, sizes[i][0]);
    EXPECT_EQ(font.bitmap.height, sizes[i][1]);
    EXPECT_EQ(font.ascent, sizes[i][2]);
    // The carried bits are one bit per pixel, most significant first, with each row padded to
    // whole bytes, so a 976-pixel row takes 122 bytes. Every bit is compared with the loaded
    // pixel, which holds 0 or 1.
    int stride = (f.width + 7) / 8, differ = 0, ink = 0;
    for (int y = 0; y < f.height; y++)
      for (int x = 0; x < f.width; x++) {
        int bit = f.bits[y * stride + x / 8] >> (7 - x % 8) & 1;
        ink += bit;
        differ += font.bitmap.pixels[y * f.width + x] != bit;
      }
    EXPECT_EQ(differ, 0) << f.name;
    // The strike must have more than 500 set bits, so a blank carried strike cannot pass just
    // because differ stays 0.
    EXPECT_GT(ink, 500) << f.name;
    gfx_free_bitmap(&font.bitmap);
  }
}

// --- 'crsr' ------------------------------------------------------------------

// mask flags for a cursor whose rows are given as 16-bit mask words.
std::vector<uint8_t> mask_of(int width, const std::vector<uint16_t>& rows) {
  // Bit 15 of a row word is column 0. Columns 16 and up have no bit and are always 0. With width
  // 5, the word 0x5000 gives 0, 1, 0, 1, 0.
  std::vector<uint8_t> m;
  for (uint16_t row : rows)
    for (int x = 0; x < width; x++) m.push_back(x < 16 && (row >> (15 - x) & 1));
  return m;
}

TEST(XtrCrsr, LettersNumberTheDefinedColoursAndFollowTheMask) {
  // The expected file lists the defined colours in ascending index order (2, 7, 200) and names
  // them a, b, c. Each 16-bit component is cut to its high byte, so 0x1100 becomes 17 and 0x8000
  // becomes 128. A cell whose mask bit is 0 is '.', and the undefined index 9 is written as 'a',
  // as row 0 shows at column 3.
  vt::TempDir dir;
  WrColourCursor c;
  c.width = 5;
  c.height = 3;
  c.hot_x = 4;
  c.hot_y = 1;
  // Indexes 7, 2 and 200 defined (in that table order); 9 is not.
  c.colours = {{7, 0x1100, 0x2200, 0x33FF}, {2, 0xFFFF, 0x8000, 0}, {200, 0, 0, 0xFFFF}};
  c.index = {2, 7, 200, 9, 2,  //
             7, 7, 7, 7, 7,    //
             200, 2, 9, 7, 2};
  c.mask = mask_of(5, {0xF800, 0x5000, 0x8800});
  WrBytes bytes = wr_crsr(c);
  ASSERT_EQ(xtr_try_in(dir.path, [&] { xtr_crsr_to_cur(bytes.data(), bytes.size(), "cursor_hand.cur"); }),
            "");
  EXPECT_EQ(vt::read_file(dir.file("cursor_hand.cur")),
            "CURSOR 5 3 4 1\nCOLORS 3\n"
            "255 128 0\n17 34 51\n0 0 255\n"
            "abcaa\n"
            ".b.b.\n"
            "c...a\n");
  // The game's own cursor loader must accept the written folder.
  ASSERT_TRUE(gfx_load_cursor(dir.path.c_str()));
}

TEST(XtrCrsr, SmallDepthsWideCursorsAndTablesByPosition) {
  for (int depth : {1, 2, 4}) {
    vt::TempDir dir;
    WrColourCursor c;
    c.width = 20;  // the mask covers only the first 16 columns
    c.height = 2;
    c.pixel_size = depth;
    c.colours_by_position = true;  // values are ignored: 0, 1 defined by position
    c.mask.assign(40, 1);
    c.colours = {{99, 0, 0, 0}, {99, 0xFFFF, 0xFFFF, 0xFFFF}};
    // top is the largest index the depth can hold: 1, 3 or 15.
    int top = (1 << depth) - 1;
    // Across a row the index runs 0, 1, top, 1 and repeats. Since 20 is a multiple of 4, both rows
    // follow the same pattern.
    for (int i = 0; i < 40; i++) c.index.push_back(i % 2 ? 1 : (i % 4 ? top : 0));
    WrBytes bytes = wr_crsr(c);
    ASSERT_EQ(xtr_try_in(dir.path, [&] { xtr_crsr_to_cur(bytes.data(), bytes.size(), "c.cur"); }), "");
    std::string want = "CURSOR 20 2 0 0\nCOLORS 2\n0 0 0\n255 255 255\n";
    std::string cells;
    // The top index is undefined ("a") except at depth 1, where it is 1.
    for (int x = 0; x < 20; x++) cells += x >= 16 ? '.' : (x % 2 || (x % 4 == 2 && depth == 1) ? 'b' : 'a');
    want += cells + "\n" + cells + "\n";
    EXPECT_EQ(vt::read_file(dir.file("c.cur")), want) << depth;
  }
}

TEST(XtrCrsr, OddSizesAndDepthsAreRefused) {
  // A good 1 x 1 cursor whose bounds and pixel size are then overwritten.
  struct Case {
    int width, height, depth;
  } cases[] = {{0, 16, 8}, {65, 16, 8}, {16, 0, 8}, {16, 65, 8}, {-3, 16, 8},
               {16, 16, 3}, {16, 16, 16}, {16, 16, 32}, {16, 16, 0}};
  // The base resource is a valid 1 x 1 cursor with a single colour.
  WrColourCursor c;
  c.width = c.height = 1;
  c.colours = {{0, 0, 0, 0}};
  c.index = {0};
  c.mask = {1};
  const WrBytes good = wr_crsr(c);
  for (const Case& k : cases) {
    vt::TempDir dir;
    WrBytes bytes = good;
    // The offsets count from byte 96, and the three words rewritten there are read as each case's
    // height, width and depth. A width of -3 is written as 0xFFFD. Width and height are accepted
    // from 1 to 64, and depths 0, 3, 16 and 32 are refused.
    wr_set_be16(&bytes, 96 + 10, (uint32_t)k.height);
    wr_set_be16(&bytes, 96 + 12, (uint32_t)k.width & 0xFFFF);
    wr_set_be16(&bytes, 96 + 32, (uint32_t)k.depth);
    EXPECT_EQ(xtr_try_in(dir.path, [&] { xtr_crsr_to_cur(bytes.data(), bytes.size(), "c.cur"); }),
              "the cursor is not in the format I know")
        << k.width << "x" << k.height << "x" << k.depth;
    EXPECT_FALSE(vt::file_exists(dir.file("c.cur")));
  }
  // A resource too short for its own pixel map reads zeros: size 0.
  vt::TempDir dir;
  // Past these six bytes every field reads as zero, which gives a 0 x 0 cursor, and that is
  // refused.
  const uint8_t tiny[] = {0, 0, 0, 0, 0, 96};
  EXPECT_EQ(xtr_try_in(dir.path, [&] { xtr_crsr_to_cur(tiny, sizeof tiny, "c.cur"); }),
            "the cursor is not in the format I know");
  // The largest size converts.
  WrBytes big = good;
  wr_set_be16(&big, 96 + 10, 64);
  wr_set_be16(&big, 96 + 12, 64);
  EXPECT_EQ(xtr_try_in(dir.path, [&] { xtr_crsr_to_cur(big.data(), big.size(), "c.cur"); }), "");
  // The file holds three header lines, then 64 rows of 64 cells, each row followed by a newline,
  // which adds 65 * 64 bytes. There is one colour, because only the 1 x 1 cursor's table is
  // present.
  EXPECT_EQ(vt::read_file(dir.file("c.cur")).size(), std::string("CURSOR 64 64 0 0\nCOLORS 1\n0 0 0\n").size() + 65 * 64u);
}

// --- 'snd ' ------------------------------------------------------------------

struct Wav {
  // ok stays false when SDL could not load the file.
  bool ok = false;
  int freq = 0, channels = 0;
  SDL_AudioFormat format = SDL_AUDIO_UNKNOWN;
  std::vector<uint8_t> samples;
};

// Copies the decoded sample bytes out of SDL's buffer and frees that buffer with SDL_free, so each
// Wav holds its own samples.
Wav load_wav(const std::string& path) {
  Wav w;
  SDL_AudioSpec audio;
  Uint8* data = nullptr;
  Uint32 length = 0;
  if (!SDL_LoadWAV(path.c_str(), &audio, &data, &length)) return w;
  w.ok = true;
  w.freq = audio.freq;
  w.channels = audio.channels;
  w.format = audio.format;
  w.samples.assign(data, data + length);
  SDL_free(data);
  return w;
}

// As these cases show, rates are 16.16 fixed point: 0x2B11 is 11025, and a fraction of exactly
// 0x8000 is a half. 11025.5 rounds up to the even 11026, and 11024.5 rounds down to 11024. A
// fraction just off the half rounds to the nearer whole.
TEST(XtrSnd, SampleRatesRoundHalvesToEven) {
  struct Case {
    uint32_t rate, hz;
  } cases[] = {{0x56EE8BA3, 22255}, {0x2B118000, 11026}, {0x2B108000, 11024},
               {0x2B110000, 11025}, {0x2B107FFF, 11024}, {0x2B108001, 11025}};
  for (const Case& c : cases) EXPECT_EQ(xtr_snd_rate_hz(c.rate), c.hz) << std::hex << c.rate;
}

TEST(XtrSnd, BothFormatsBecomePlayableWavFiles) {
  vt::TempDir dir;
  WrSound s;
  for (int i = 0; i < 300; i++) s.samples.push_back((uint8_t)(128 + (i % 50) - 25));
  WrSound two = s;
  // The second sound uses format 2 with its own command, and its rate of 11025.5 Hz rounds to
  // 11026.
  two.format = 2;
  two.command = 0x8050;
  two.rate = 0x2B118000;
  two.extra_commands = {0x8051, 0, 2};  // an earlier buffer command: the last one wins
  WrBytes one_bytes = wr_snd(s), two_bytes = wr_snd(two);
  bool ok1 = false, ok2 = false;
  ASSERT_EQ(xtr_try_in(dir.path,
                       [&] {
                         ok1 = xtr_snd_to_wav(one_bytes.data(), one_bytes.size(), "1.wav");
                         ok2 = xtr_snd_to_wav(two_bytes.data(), two_bytes.size(), "2.wav");
                       }),
            "");
  EXPECT_TRUE(ok1);
  EXPECT_TRUE(ok2);
  for (const char* name : {"1.wav", "2.wav"}) {
    Wav w = load_wav(dir.file(name));
    ASSERT_TRUE(w.ok) << name << SDL_GetError();
    // The first sound keeps WrSound's default rate, which converts to 22255.
    EXPECT_EQ(w.freq, name[0] == '1' ? 22255 : 11026);
    EXPECT_EQ(w.channels, 1);
    EXPECT_EQ(w.format, SDL_AUDIO_U8);
    // Both files must hold the 300 input bytes unchanged, as unsigned 8-bit mono.
    EXPECT_EQ(w.samples, s.samples);
  }
  // The header, byte by byte.
  std::string file = vt::read_file(dir.file("1.wav"));
  // 44 header bytes plus 300 samples.
  ASSERT_EQ(file.size(), 344u);
  WrBytes want;
  wr_append(&want, std::string("RIFF"));
  // The RIFF size counts everything after its own eight bytes: 344 - 8 = 336.
  wr_le32(&want, 336);
  wr_append(&want, std::string("WAVEfmt "));
  // The fmt chunk is 16 bytes long. It holds format 1 and one channel packed into one 32-bit word,
  // then the sample rate, then the byte rate (the rate times one byte per frame), then block align
  // 1 packed with 8 bits per sample.
  for (uint32_t v : {16u, 1u | 1u << 16, 22255u, 22255u, 1u | 8u << 16}) wr_le32(&want, v);
  wr_append(&want, std::string("data"));
  wr_le32(&want, 300);
  EXPECT_EQ(file.substr(0, 44), std::string(want.begin(), want.end()));
}

TEST(XtrSnd, ShortSamplesAreCutAndUnplayableSoundsWriteNothing) {
  vt::TempDir dir;
  WrSound s;
  s.format = 2;
  s.samples.assign(4000, 140);
  s.length = 10000;  // announced, but only 4000 follow
  WrBytes cut = wr_snd(s);

  WrSound none = s;
  none.command = 0x002A;  // no sound or buffer command at all
  WrBytes no_command = wr_snd(none);
  WrBytes no_commands = {0, 2, 0, 0, 0, 0};
  WrBytes count_cut_off = {0, 1, 0, 1, 0, 5, 0, 0, 0, 0};  // the count lies past the end
  WrBytes header_cut = wr_snd(s);
  // Cut 21 bytes into the sound header.
  header_cut.resize(wr_snd_header_offset(s) + 21);
  WrBytes header_far = wr_snd(s);
  wr_set_be32(&header_far, 4 + 2 + 4, 0xFFFFFFF0);  // the command's offset

  std::vector<bool> answers;
  ASSERT_EQ(xtr_try_in(dir.path,
                       [&] {
                         // Only the cut sound converts, using the 4000 samples present. Every
                         // damaged one returns false.
                         answers.push_back(xtr_snd_to_wav(cut.data(), cut.size(), "cut.wav"));
                         for (const WrBytes* b : {&no_command, &no_commands, &count_cut_off,
                                                  &header_cut, &header_far})
                           answers.push_back(xtr_snd_to_wav(b->data(), b->size(), "bad.wav"));
                         // A null pointer with size 0 is refused too.
                         answers.push_back(xtr_snd_to_wav(nullptr, 0, "bad.wav"));
                       }),
            "");
  EXPECT_EQ(answers, (std::vector<bool>{true, false, false, false, false, false, false}));
  // The refused conversions leave no bad.wav behind.
  EXPECT_FALSE(vt::file_exists(dir.file("bad.wav")));
  Wav w = load_wav(dir.file("cut.wav"));
  ASSERT_TRUE(w.ok);
  EXPECT_EQ(w.samples.size(), 4000u);
}

// --- 'STR#' and 'VoPr' ---------------------------------------------------------

std::string str_list_text(const WrBytes& b) {
  // Converts inside an extraction run that has no output folder. The buffer starts zeroed, and its
  // text is copied out before the run ends. Any message from the run fails the calling test.
  std::string out;
  EXPECT_EQ(xtr_try([&] {
              GrowBuffer text = {};
              xtr_str_list_to_text(b.data(), b.size(), &text);
              out.assign((const char*)text.data, (size_t)text.length);
            }),
            "");
  return out;
}

TEST(XtrStrList, OneLinePerStringEvenPastTheEnd) {
  EXPECT_EQ(str_list_text(wr_str_list({"Play", "", "High \xC9 scores"})), "Play\n\nHigh \xC9 scores\n");
  // The third string claims 9 bytes where 3 remain; a fourth would start
  // beyond the end and is empty too.
  WrBytes b = wr_str_list({"ab", "c", "xyz"});
  // The count word's low byte goes from 3 to 4. Byte 2 + 3 + 2 = 7 is the third string's length
  // byte: it follows the two count bytes, "ab" with its length byte, and "c" with its length byte.
  b[1] = 4;
  b[2 + 3 + 2] = 9;
  EXPECT_EQ(str_list_text(b), "ab\nc\n\n\n");
  // An empty or one-byte resource has no whole count word, and a count of 0 gives no lines.
  EXPECT_EQ(str_list_text({}), "");
  EXPECT_EQ(str_list_text({7}), "");
  EXPECT_EQ(str_list_text({0, 0}), "");
}

TEST(XtrScores, StoredRecordReadsBackInTheGame) {
  vt::TempDir dir;
  std::vector<WrScoreRow> rows;
  for (int i = 0; i < 10; i++) rows.push_back({"Player " + std::to_string(i), (uint32_t)(50000 - 4000 * i), i + 1});
  // A tab, a newline, a carriage return and a NUL in a name each come out as a space, as the
  // expected "A B C D E" line shows, so each row stays one tab-separated line.
  rows[3].name = std::string("A\tB\nC\rD") + '\0' + "E";
  WrBytes rec = wr_vopr(4, 1, rows);
  ASSERT_EQ(xtr_try_in(dir.path, [&] { xtr_scores_to_text(rec.data(), rec.size(), "scores.txt"); }), "");
  std::string text = vt::read_file(dir.file("scores.txt"));
  // rfind at position 0 checks that the text begins with this prefix.
  EXPECT_EQ(text.rfind("volume 4\nmusic 1\nPlayer 0\t50000\t1\nPlayer 1\t46000\t2\n", 0), 0u) << text;
  EXPECT_NE(text.find("\nA B C D E\t38000\t4\n"), std::string::npos) << text;
  // The game's own score reader loads the written file into its globals.
  ASSERT_TRUE(cfg_read_scores(dir.path.c_str()));
  EXPECT_EQ(sound_volume, 4);
  EXPECT_STREQ(high_scores[9].name, "Player 9");
  EXPECT_EQ(high_scores[9].score, 14000);
  // Row 9 was given the score 50000 - 4000 * 9 = 14000 and the wave 10.
  EXPECT_EQ(high_scores[9].wave, 10);
}

TEST(XtrScores, ShortRecordsGiveZeros) {
  WrBytes full = wr_vopr(3, 1, {{"Ann", 900, 2}});
  std::string ten_empty;
  for (int i = 0; i < 10; i++) ten_empty += "\t0\t0\n";
  struct Case {
    size_t size;
    std::string want;
  } cases[] = {
      {262, "volume 3\nmusic 1\n" + ten_empty},
      {261, "volume 3\nmusic 0\n" + ten_empty},
      {257, "volume 0\nmusic 0\n" + ten_empty},
      {0, "volume 0\nmusic 0\n" + ten_empty},
      {266, "volume 3\nmusic 1\nAnn\t0\t0\n" + ten_empty.substr(5)},
      {265, "volume 3\nmusic 1\n" + ten_empty},  // the name's last byte is missing
  };
  // Fields past the cut read as zero. The volume needs the first 258 bytes, the music flag 262,
  // and Ann's name 266; even then her score and wave still read as 0. Cutting one byte short of
  // any of these drops that field.
  for (const Case& c : cases) {
    vt::TempDir dir;
    ASSERT_EQ(xtr_try_in(dir.path, [&] { xtr_scores_to_text(full.data(), c.size, "scores.txt"); }), "");
    EXPECT_EQ(vt::read_file(dir.file("scores.txt")), c.want) << c.size;
  }
}

}  // namespace
