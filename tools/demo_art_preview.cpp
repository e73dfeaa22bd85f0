// Renders the art of the stand-in download into PNG files for looking at:
//   demo_art_preview OUTDIR
// Every picture goes through the program's own picture decoder; sprite
// pictures are cut into their frames and shown enlarged on a field-coloured
// ground; patterns, icons and the cursor are read back from their resource
// bytes; the pages are drawn from their text and shape opcodes. A few mock
// screens put the pieces together roughly as the game shows them.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "demo_art.h"
#include "extract/builtin_fonts.h"
#include "extract/pict.h"
#include "extract/run.h"
#include "demo_fonts.h"
#include "files.h"
#include "nfnt_reader.h"
#include "png.h"

namespace {

// --- RGB images and PNG files ------------------------------------------------

struct Rgb {
  // One byte per channel, 0 to 255; new images start as WHITE, and blit's keyed mode compares
  // against it with operator==.
  uint8_t r, g, b;
};
// All three channels must match exactly, so keyed blits skip only pure white and still draw
// near-white such as {254, 255, 255}.
bool operator==(Rgb a, Rgb b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

// Pixels are stored row by row, with pixel (x, y) at index y * w + x. put clips to the image and
// get does not.
struct Image {
  int w = 0, h = 0;
  std::vector<Rgb> px;
  Image() = default;
  // Both sides are cast to size_t before multiplying, so the pixel count is computed in size_t
  // rather than int.
  Image(int width, int height, Rgb fill) : w(width), h(height), px((size_t)width * (size_t)height, fill) {}
  void put(int x, int y, Rgb c) {
    // Writes outside the image are dropped silently. blit, fill, tile and draw_text rely on this
    // to draw shapes that run partly off the image.
    if (x >= 0 && y >= 0 && x < w && y < h) px[(size_t)y * (size_t)w + (size_t)x] = c;
  }
  // Nothing is checked here, so callers must keep 0 <= x < w and 0 <= y < h. blit checks the right
  // and bottom edges first, and tile wraps with modulo.
  Rgb get(int x, int y) const { return px[(size_t)y * (size_t)w + (size_t)x]; }
};

const Rgb WHITE = {255, 255, 255};

// Flattens the pixels into packed r, g, b bytes for vt::write_png_rgb, then prints the path so
// that a run lists every file it wrote.
void write_png(const std::string& path, const Image& img, int scale) {
  std::vector<uint8_t> rgb;
  rgb.reserve(img.px.size() * 3);
  for (const Rgb& c : img.px) rgb.insert(rgb.end(), {c.r, c.g, c.b});
  vt::write_png_rgb(path, img.w, img.h, rgb.data(), scale);
  std::printf("%s\n", path.c_str());
}

// --- decoding ------------------------------------------------------------------

// A picture decoded to colours, with a flag per pixel for the palette's
// white (the transparent colour of sprites).
struct Decoded {
  // This image is left empty whenever error is non-empty.
  Image img;
  std::string error;
};

// The indexed decoder runs first; only when it returns an error text is the picture walked onto an
// RGB canvas. If that walk also fails, its error is kept. Everything runs inside one extraction
// run, so an xtr_fail in either decoder unwinds back to here.
Decoded decode_pict(const WrBytes& bytes) {
  Decoded d;
  // The mark is taken before the run, so one release frees the blocks of both attempts, including
  // those of an indexed attempt that failed.
  int mark = xtr_mark();
  bool ok = xtr_run_fn([&] {
    IndexedImage ii;
    const char* err = xtr_pict_indexed(bytes.data(), bytes.size(), &ii);
    if (!err) {
      d.img = Image(ii.width, ii.height, WHITE);
      for (int i = 0; i < ii.width * ii.height; i++) {
        int v = ii.pixels[i];
        Rgb c = {0, 0, 0};
        // A pixel value outside 0 to 255, or one the palette leaves undefined, comes out black.
        if (v >= 0 && v < 256 && ii.defined[v]) c = {ii.colours[v][0], ii.colours[v][1], ii.colours[v][2]};
        d.img.px[(size_t)i] = c;
      }
      return;
    }
    RgbCanvas canvas;
    err = xtr_pict_walk(bytes.data(), bytes.size(), nullptr, nullptr, &canvas);
    if (err) {
      d.error = err;
      return;
    }
    d.img = Image(canvas.width, canvas.height, WHITE);
    for (int i = 0; i < canvas.width * canvas.height; i++)
      d.img.px[(size_t)i] = {canvas.rgb[3 * i], canvas.rgb[3 * i + 1], canvas.rgb[3 * i + 2]};
  });
  // A failure raised with xtr_fail replaces any error text set above with the run's message.
  if (!ok) d.error = xtr_error_text();
  // The pixels were copied into d.img before this release, so the returned image does not depend
  // on any block of the run.
  xtr_release_to(mark);
  return d;
}

// Reads a big-endian word, so bytes 0x12 0x34 give 0x1234. A read past the end gives 0 instead of
// failing, so a truncated resource yields zero sizes and empty images.
uint32_t be16(const WrBytes& b, size_t at) { return at + 1 < b.size() ? (uint32_t)(b[at] << 8 | b[at + 1]) : 0; }
// Made from two word reads, so bytes 00 00 01 2C give 300. If only the second word lies past the
// end, the low half reads as 0.
uint32_t be32(const WrBytes& b, size_t at) { return be16(b, at) << 16 | be16(b, at + 2); }

// A colour table at `at`: flags, size, entries.
std::vector<Rgb> colour_table(const WrBytes& b, size_t at) {
  // The table has 256 entries that default to black. After the header, each 8-byte entry holds an
  // index word and three 16-bit channels.
  std::vector<Rgb> t(256, Rgb{0, 0, 0});
  // When the top bit of the flags word is set, entries are placed by position and the stored index
  // words are ignored.
  bool by_pos = be16(b, at + 4) & 0x8000;
  // The stored count is the number of entries minus one, so 0 means one entry. The loop never
  // reads more than 256 entries.
  int n = (int)be16(b, at + 6) + 1;
  for (int i = 0; i < n && i < 256; i++) {
    size_t e = at + 8 + 8 * (size_t)i;
    // Masking keeps an explicit index in 0 to 255, so it always lands inside the table.
    int idx = by_pos ? i : (int)be16(b, e) & 0xFF;
    // Only the high byte of each 16-bit channel is kept, so 0xFFFF gives 255 and 0x8000 gives 128.
    t[(size_t)idx] = {(uint8_t)(be16(b, e + 2) >> 8), (uint8_t)(be16(b, e + 4) >> 8), (uint8_t)(be16(b, e + 6) >> 8)};
  }
  return t;
}

// Pixels are packed from the most significant bit. For example, with depth 2 and x = 5, per = 4,
// the byte is at offset 1, the shift is 8 - 2 * 2 = 4 and the mask is 3. depth must be 1, 2, 4 or
// 8, because per = 8 / depth is 0 for larger depths. A read past the data gives index 0.
int pixel_at(const WrBytes& b, size_t rows, int row_bytes, int depth, int x, int y) {
  size_t at = rows + (size_t)y * (size_t)row_bytes + (size_t)(x * depth / 8);
  if (at >= b.size()) return 0;
  int per = 8 / depth;
  return (b[at] >> (8 - depth * (x % per + 1))) & ((1 << depth) - 1);
}

Image decode_ppat(const WrBytes& b) {
  // 32-bit offsets at bytes 2 and 6 locate the pixel map and the pixel rows.
  size_t map = be32(b, 2), data = be32(b, 6);
  // Masking with 0x3FFF drops the two flag bits from the row-bytes word.
  int rb = (int)(be16(b, map + 4) & 0x3FFF);
  // The bounds are top, left, bottom and right words starting at map + 6, so bounds 0, 0, 8, 8
  // give an 8 x 8 pattern. Pixels are always read at 8 bits each.
  int w = (int)be16(b, map + 12) - (int)be16(b, map + 8), h = (int)be16(b, map + 10) - (int)be16(b, map + 6);
  std::vector<Rgb> t = colour_table(b, be32(b, map + 42));
  Image img(w, h, WHITE);
  for (int y = 0; y < h; y++)
    for (int x = 0; x < w; x++) img.put(x, y, t[(size_t)pixel_at(b, data, rb, 8, x, y)]);
  return img;
}

// A colour icon; masked-out pixels come out as `ground`.
Image decode_cicn(const WrBytes& b, Rgb ground) {
  // The icon's pixel map starts at byte 0. Its row bytes, bounds and depth are read at fixed
  // offsets, and the mask and bitmap headers follow at 54 to 60 and 68 to 74.
  int rb = (int)(be16(b, 4) & 0x3FFF);
  int w = (int)be16(b, 12) - (int)be16(b, 8), h = (int)be16(b, 10) - (int)be16(b, 6);
  int depth = (int)be16(b, 32);
  int mask_rb = (int)be16(b, 54), mask_h = (int)be16(b, 60) - (int)be16(b, 56);
  int bits_rb = (int)be16(b, 68), bits_h = (int)be16(b, 74) - (int)be16(b, 70);
  // Data starts at 82: first the mask rows, then the one-bit bitmap rows, which are skipped, then
  // the colour table. For example, a 16 x 16 icon with 2-byte rows in both has its table at 82 +
  // 32 + 32 = 146.
  size_t mask = 82, table = 82 + (size_t)(mask_rb * mask_h) + (size_t)(bits_rb * bits_h);
  std::vector<Rgb> t = colour_table(b, table);
  // The pixel rows follow the table's 8-byte header and its count + 1 entries of 8 bytes each. A
  // stored count of 15 puts them at 146 + 8 + 128 = 282.
  size_t rows = table + 8 + 8 * (size_t)(be16(b, table + 6) + 1);
  Image img(w, h, ground);
  for (int y = 0; y < h; y++)
    for (int x = 0; x < w; x++) {
      // Mask bits are read from the most significant bit. A mask row width of 0 means there is no
      // mask, and every pixel is drawn.
      bool opaque = mask_rb == 0 || ((b[mask + (size_t)(y * mask_rb + x / 8)] >> (7 - x % 8)) & 1);
      // Pixels the mask leaves out keep the ground colour the image was filled with.
      if (opaque) img.put(x, y, t[(size_t)pixel_at(b, rows, rb, depth, x, y)]);
    }
  return img;
}

Image decode_crsr(const WrBytes& b, Rgb ground) {
  // The pixel map and its rows are found the same way as in decode_ppat, but the depth comes from
  // the map at map + 32.
  size_t map = be32(b, 2), data = be32(b, 6);
  int rb = (int)(be16(b, map + 4) & 0x3FFF);
  int w = (int)be16(b, map + 12) - (int)be16(b, map + 8), h = (int)be16(b, map + 10) - (int)be16(b, map + 6);
  int depth = (int)be16(b, map + 32);
  std::vector<Rgb> t = colour_table(b, be32(b, map + 42));
  Image img(w, h, ground);
  for (int y = 0; y < h; y++)
    for (int x = 0; x < w; x++)
      if ((be16(b, 52 + 2 * (size_t)y) >> (15 - x)) & 1) img.put(x, y, t[(size_t)pixel_at(b, data, rb, depth, x, y)]);
  int hy = (int)be16(b, 84), hx = (int)be16(b, 86);
  (void)hy;
  (void)hx;
  return img;
}

// --- drawing helpers -------------------------------------------------------------

void blit(Image* dst, const Image& src, int sx, int sy, int w, int h, int dx, int dy, bool keyed) {
  // Copies a w x h window from (sx, sy) to (dx, dy). Source pixels past src's right or bottom edge
  // are skipped and leave dst as it was. The destination is clipped by put.
  for (int y = 0; y < h; y++)
    for (int x = 0; x < w; x++) {
      if (sx + x >= src.w || sy + y >= src.h) continue;
      Rgb c = src.get(sx + x, sy + y);
      // A keyed copy leaves out pure white, so the ground already drawn under a sprite shows
      // through.
      if (keyed && c == WHITE) continue;
      dst->put(dx + x, dy + y, c);
    }
}

// Drawing is clipped by put. A zero or negative w or h draws nothing.
void fill(Image* img, int x, int y, int w, int h, Rgb c) {
  for (int j = y; j < y + h; j++)
    for (int i = x; i < x + w; i++) img->put(i, j, c);
}

// The pattern is anchored at the image's origin, not at (x, y), so separate tiled areas line up.
// pat must have a non-zero width and height for the modulo.
void tile(Image* dst, const Image& pat, int x, int y, int w, int h) {
  for (int j = y; j < y + h; j++)
    for (int i = x; i < x + w; i++) dst->put(i, j, pat.get(i % pat.w, j % pat.h));
}

// A pixel font as the game draws it: a strike and the .fnt table.
struct Font {
  // ascent puts the baseline, height is the number of rows in the strike, and strike_w is the
  // width of each strike row.
  int ascent = 0, height = 0, strike_w = 0;
  // One byte per pixel, row by row, strike_w bytes to a row.
  std::vector<uint8_t> strike;  // 1 = ink
  // For each character code: strip is the glyph's column in the strike, width its inked columns,
  // off its shift from the pen, and adv how far the pen moves after it.
  int strip[256] = {}, width[256] = {}, off[256] = {}, adv[256] = {};
};
void parse_fnt(Font* f, const std::string& text) {
  const char* p = text.c_str();
  int used = 0, d = 0;
  // The header is "FONT ascent d height"; the second number is read into d and then discarded. %n
  // records how many characters were consumed, so p can step past them.
  std::sscanf(p, "FONT %d %d %d%n", &f->ascent, &d, &f->height, &used);
  p += used;
  for (int c = 0; c < 256; c++) {
    // 256 groups of four numbers follow, in character-code order.
    std::sscanf(p, "%d %d %d %d%n", &f->strip[c], &f->width[c], &f->off[c], &f->adv[c], &used);
    p += used;
  }
}
Font builtin_font(const XtrBuiltinFont& xf) {
  Font f;
  parse_fnt(&f, std::string(xf.fnt_text, xf.fnt_length));
  f.strike_w = xf.width;
  // Strike rows are padded to whole bytes, so a 100-pixel-wide strike has 13-byte rows. Bits are
  // read from the most significant bit.
  int rb = (xf.width + 7) / 8;
  for (int y = 0; y < xf.height; y++)
    for (int x = 0; x < xf.width; x++) f.strike.push_back((xf.bits[(size_t)y * (size_t)rb + (size_t)x / 8] >> (7 - x % 8)) & 1);
  return f;
}
Font serif_font(int points) {
  Font f;
  std::vector<uint8_t> bytes = demo_font_nfnt(points);
  NfntParsed n;
  std::string error;
  // When there are no font bytes, or they fail to parse, the built-in 9-point strike is used, so
  // every size still has a face to draw with.
  if (bytes.empty() || !nfnt_read(bytes.data(), bytes.size(), &n, &error)) return builtin_font(xtr_builtin_font_geneva9());
  parse_fnt(&f, nfnt_fnt_text(n));
  f.strike_w = n.strike_width;
  f.strike = n.strike;
  return f;
}
struct Fonts {
  // Fonts is built once through fonts(). Each face is made from its data when that happens.
  Font geneva9 = builtin_font(xtr_builtin_font_geneva9());
  Font chicago12 = builtin_font(xtr_builtin_font_chicago12());
  Font ny14 = serif_font(14), ny18 = serif_font(18), ny24 = serif_font(24);
  // The game's choice of face for a page's font number and size.
  const Font& pick(int font, int size) const {
    // Font number 3 picks chicago12 at size 12 and up, otherwise geneva9. Every other number picks
    // a serif by band: 22 and up gives ny24, 16 to 21 gives ny18, and smaller sizes give ny14. So
    // size 20 draws with ny18.
    if (font == 3) return size >= 12 ? chicago12 : geneva9;
    return size >= 22 ? ny24 : size >= 16 ? ny18 : ny14;
  }
};
const Fonts& fonts() {
  // A function-local static is built on the first call and shared by every later call.
  static Fonts f;
  return f;
}
int text_width(const Font& f, const std::string& s, bool bold) {
  int w = 0;
  // Adds one pixel per character when bold, the same as draw_text. This lets callers centre or
  // right-align text before drawing it.
  for (unsigned char ch : s) w += f.adv[ch] + (bold ? 1 : 0);
  return w;
}
// y is the baseline, and glyph rows start at y - ascent. Flag bit 1 makes text bold: each inked
// pixel is also drawn one pixel to the right and the pen moves one more. Flag bit 4 underlines one
// row below the baseline. Returns the width advanced.
int draw_text(Image* img, const Font& f, int x, int y, const std::string& s, Rgb c, int flags = 0) {
  bool bold = flags & 1;
  int x0 = x;
  for (unsigned char ch : s) {
    for (int gy = 0; gy < f.height; gy++)
      for (int gx = 0; gx < f.width[ch]; gx++) {
        int sx = f.strip[ch] + gx;
        // Columns past the strike's width are skipped rather than read.
        if (sx < f.strike_w && f.strike[(size_t)gy * (size_t)f.strike_w + (size_t)sx])
          for (int k = 0; k <= (bold ? 1 : 0); k++) img->put(x + f.off[ch] + gx + k, y - f.ascent + gy, c);
      }
    x += f.adv[ch] + (bold ? 1 : 0);
  }
  // The underline spans exactly the width the pen advanced, including the extra bold pixels.
  if (flags & 4) fill(img, x0, y + 1, x - x0, 1, c);
  return x - x0;
}

// --- the resources -------------------------------------------------------------

struct Art {
  std::map<std::string, std::vector<WrResource>> forks;
  // Searches the named fork in order and returns the first resource matching both type and id, or
  // null. at() throws std::out_of_range for a fork name that was never filled.
  const WrResource* find(const std::string& fork, const char* type, int id) const {
    for (const WrResource& r : forks.at(fork))
      if (r.type == type && r.id == id) return &r;
    return nullptr;
  }
};

Image pict(const Art& art, const std::string& fork, int id) {
  const WrResource* r = art.find(fork, "PICT", id);
  // A missing picture, like one that fails to decode below, is reported and becomes an 8 x 8
  // magenta image. The preview then carries on, and the gap is easy to see.
  if (!r) {
    std::printf("missing PICT %d in %s\n", id, fork.c_str());
    return Image(8, 8, {255, 0, 255});
  }
  Decoded d = decode_pict(r->data);
  if (!d.error.empty()) {
    std::printf("PICT %d of %s: %s\n", id, fork.c_str(), d.error.c_str());
    return Image(8, 8, {255, 0, 255});
  }
  return d.img;
}

// A sprite sheet's frames, cut from its picture as the sprite converter does.
struct Sheet {
  std::vector<Image> frames;
};
Sheet cut_sheet(const Image& pic, const DemoSpriteLayout& l) {
  Sheet s;
  // When the picture matches the layout's size exactly, cutting starts at the corner with no gap.
  // Otherwise frames run left to right from the margins with a one-pixel gap between them.
  bool exact = pic.w == l.width && pic.h == l.frames * l.height;
  int x0 = exact ? 0 : l.margin_x, y0 = exact ? 0 : l.margin_y, step = exact ? l.width : l.width + 1;
  // Counts the whole frames that fit across the picture, from 1 up to l.frames. For example, width
  // 16, margin_x 1 and a 52-pixel-wide picture give step 17 and 52 / 17 = 3 frames, at x = 1, 18
  // and 35.
  int n = std::min(l.frames, std::max(1, (step - l.width - x0 + pic.w) / step));
  for (int k = 0; k < n; k++) {
    Image f(l.width, l.height, WHITE);
    // A frame that runs past the picture keeps white where the unkeyed blit found no source
    // pixels.
    blit(&f, pic, x0 + k * step, y0, l.width, l.height, 0, 0, false);
    s.frames.push_back(f);
  }
  return s;
}

void preview_sheets(const Art& art, const std::string& fork, const std::string& out, Rgb ground) {
  for (const DemoSpriteLayout& l : DEMO_SPRITES) {
    const WrResource* r = art.find(fork, "PICT", l.pict_id);
    if (!r) continue;
    Sheet s = cut_sheet(pict(art, fork, l.pict_id), l);
    // Aims for rows about 256 pixels wide with 2-pixel gutters. For 16-pixel frames that is 256 /
    // 18 = 14 per row, so 30 frames need 3 rows and an image of 254 x 56.
    int per_row = std::max(1, std::min((int)s.frames.size(), 256 / (l.width + 2)));
    int rows = ((int)s.frames.size() + per_row - 1) / per_row;
    Image img(per_row * (l.width + 2) + 2, rows * (l.height + 2) + 2, {40, 40, 40});
    for (size_t k = 0; k < s.frames.size(); k++) {
      int x = 2 + (int)(k % (size_t)per_row) * (l.width + 2), y = 2 + (int)(k / (size_t)per_row) * (l.height + 2);
      // The ground is filled first and the frame is drawn keyed, so the sprite's white shows the
      // fork's ground colour.
      fill(&img, x, y, l.width, l.height, ground);
      blit(&img, s.frames[k], 0, 0, l.width, l.height, x, y, true);
    }
    // Written as OUTDIR/fork_name.png, enlarged 4 times for frames up to 16 pixels wide and 3
    // times otherwise.
    write_png(out + "/" + fork + "_" + l.name + ".png", img, l.width <= 16 ? 4 : 3);
  }
}

// --- pages ------------------------------------------------------------------

// Draws a page picture the way the game redraws a converted page: text in
// the chosen face, painted rectangles, lines and bitmaps (white left out),
// each coordinate less the offsets; frames are left out as the game does.
// With black_text, every text is black and nothing else is drawn (the poem
// box). Returns the number of items met.
int draw_page(Image* img, const WrBytes& b, int ox, int oy, bool black_text) {
  // The first 10 bytes are skipped. When bytes 10 to 13 hold 0x0011 and 0x02FF, those 4 bytes are
  // skipped too.
  size_t pos = b.size() >= 14 && be16(b, 10) == 0x0011 && be16(b, 12) == 0x02FF ? 14 : 10;
  // Text state starts at font 3, size 12, plain and black, until opcodes change it.
  int font = 3, size = 12, face = 0, pen_x = 0, pen_y = 0, items = 0;
  Rgb fg = {0, 0, 0};
  int rect[4] = {0, 0, 0, 0};
  // Reads a count byte followed by that many characters, cut off at the end of the buffer. Draws
  // them at the pen less the offsets and returns the offset just past the text.
  auto text_item = [&](size_t count_at) {
    size_t n = count_at < b.size() ? b[count_at] : 0;
    std::string t;
    for (size_t i = 0; i < n && count_at + 1 + i < b.size(); i++) t.push_back((char)b[count_at + 1 + i]);
    draw_text(img, fonts().pick(font, size), pen_x - ox, pen_y - oy, t, black_text ? Rgb{0, 0, 0} : fg, face);
    items++;
    return count_at + 1 + n;
  };
  // Coordinates are read as signed words, so negative positions survive.
  auto s16 = [&](size_t at) { return (int)(int16_t)be16(b, at); };
  while (pos + 2 <= b.size()) {
    int op = (int)be16(b, pos);
    size_t next = pos + 2;
    if (op == 0x00FF) break;
    // The other fixed forms: 0x0C00 skips 24 bytes, 0x0001 and 0x00A1 skip by the length word they
    // carry, and the font, size, face and colour opcodes set text state. For colour, only the high
    // byte of each channel is kept.
    if (op == 0x0C00) next = pos + 26;
    else if (op == 0x0001) next = pos + 2 + be16(b, pos + 2);
    else if (op == 0x00A1) next = pos + 6 + be16(b, pos + 4);
    else if (op == 0x0003) font = s16(pos + 2), next = pos + 4;
    else if (op == 0x000D) size = s16(pos + 2), next = pos + 4;
    else if (op == 0x0004) face = b[pos + 2], next = pos + 4;
    else if (op == 0x001A) fg = {b[pos + 2], b[pos + 4], b[pos + 6]}, next = pos + 8;
    else if (op == 0x0020) {
      // The two points are stored as vertical then horizontal words. The line steps along its
      // longer axis using integer division, so (0, 0) to (4, 2) gives y values 0, 0, 1, 1, 2.
      int x1 = s16(pos + 4), y1 = s16(pos + 2), x2 = s16(pos + 8), y2 = s16(pos + 6);
      if (!black_text) {
        int steps = std::max(std::abs(x2 - x1), std::abs(y2 - y1));
        for (int i = 0; i <= steps; i++)
          img->put(x1 - ox + (steps ? (x2 - x1) * i / steps : 0), y1 - oy + (steps ? (y2 - y1) * i / steps : 0), fg);
      }
      items++;
      next = pos + 10;
    } else if (op == 0x0028) {
      // Sets the pen absolutely. 0x29, 0x2A and 0x2B below move it by unsigned bytes instead, then
      // draw their text.
      pen_y = s16(pos + 2), pen_x = s16(pos + 4);
      next = text_item(pos + 6);
    } else if (op == 0x0029) {
      pen_x += b[pos + 2];
      next = text_item(pos + 3);
    } else if (op == 0x002A) {
      pen_y += b[pos + 2];
      next = text_item(pos + 3);
    } else if (op == 0x002B) {
      pen_x += b[pos + 2], pen_y += b[pos + 3];
      next = text_item(pos + 4);
    } else if ((op >= 0x30 && op <= 0x34) || (op >= 0x38 && op <= 0x3C)) {
      if (op <= 0x34) {
        // Stored as top, left, bottom, right.
        rect[0] = s16(pos + 2), rect[1] = s16(pos + 4), rect[2] = s16(pos + 6), rect[3] = s16(pos + 8);
        next = pos + 10;
      }
      // A rectangle of 10, 20, 30, 60 with no offsets fills a 40 x 20 block at x 20, y 10 in the
      // foreground colour.
      if ((op == 0x31 || op == 0x39) && !black_text) fill(img, rect[1] - ox, rect[0] - oy, rect[3] - rect[1], rect[2] - rect[0], fg);
      items++;
    } else if (op == 0x90 || op == 0x91 || (op >= 0x98 && op <= 0x9B)) {
      int mark = xtr_mark();
      bool ok = xtr_run_fn([&] {
        PictBitmap bm;
        next = xtr_pict_bitmap(b.data(), b.size(), pos + 2, op, &bm);
        for (int y = 0; y < bm.height && !black_text; y++)
          for (int x = 0; x < bm.width; x++) {
            PictRgb c = xtr_pixel_rgb(&bm, x, y);
            // Pure white is left out, so bitmaps lay over whatever was drawn before them.
            if (c.r == 255 && c.g == 255 && c.b == 255) continue;
            img->put(bm.dest.left - ox + x, bm.dest.top - oy + y, {c.r, c.g, c.b});
          }
      });
      xtr_release_to(mark);
      // A failed bitmap leaves next unknown, so drawing stops at that item.
      if (!ok) break;
      items++;
    } else {
      // An unknown opcode has no known length, so the walk cannot go on past it.
      std::printf("page: stops at opcode 0x%04X\n", op);
      break;
    }
    // Items start on even offsets. Text "Hi" placed at 100 by 0x28 ends at 109, so the next item
    // starts at 110.
    pos = (next + 1) & ~(size_t)1;
  }
  return items;
}

// A fixed-seed generator for placing things on the mock screens.
struct ArtRandomLike {
  // A 32-bit xorshift generator. A zero state stays zero forever, so the seed must be non-zero.
  uint32_t state;
  uint32_t next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
  }
};

// --- the mock screens ----------------------------------------------------------

struct Sheets {
  std::map<std::string, Sheet> by_name;
  const Image& frame(const std::string& name, int n) const {
    const Sheet& s = by_name.at(name);
    // n counts from 1 and wraps both ways. With 3 frames, n = 5 gives the second frame and n = 0
    // gives the last. at() throws for a sheet that was not loaded.
    int k = ((n - 1) % (int)s.frames.size() + (int)s.frames.size()) % (int)s.frames.size();
    return s.frames[(size_t)k];
  }
};

Sheets load_sheets(const Art& art, const std::string& fork) {
  Sheets s;
  for (const DemoSpriteLayout& l : DEMO_SPRITES)
    if (art.find(fork, "PICT", l.pict_id)) s.by_name[l.name] = cut_sheet(pict(art, fork, l.pict_id), l);
  return s;
}

void sprite(Image* img, const Sheets& s, const std::string& name, int frame, int x, int y) {
  const Image& f = s.frame(name, frame);
  // Keyed, so the sprite's white is transparent.
  blit(img, f, 0, 0, f.w, f.h, x, y, true);
}

// Digit d is frame d + 1 of "numbers", and digits are right-aligned to end at right. Every digit
// is assumed to be as wide as frame 1. With width 8, 2000 ending at 618 lands its digits at 586,
// 594, 602 and 610.
void number(Image* img, const Sheets& s, long value, int right, int top) {
  std::string digits = std::to_string(value);
  int w = s.frame("numbers", 1).w;
  for (size_t k = 0; k < digits.size(); k++)
    sprite(img, s, "numbers", digits[k] - '0' + 1, right - w * (int)(digits.size() - k), top);
}

Image mock_game(const Art& art, const Sheets& s, int wave, const std::map<int, Image>& patterns) {
  Image img(640, 480, {0, 0, 0});
  // The wave chooses a mushroom colour and a ground pattern, each cycling through 11. Wave 14
  // gives colour 2 and pattern 1, which is ppat 129.
  int colour = (wave - 1) % 11, pattern = ((wave - 1) / 11) % 11;
  // The field is 432 pixels wide, 27 columns of 16. at() throws if that ppat id was not loaded.
  tile(&img, patterns.at(128 + pattern), 0, 0, 432, 480);
  Image field = img;
  // Seeding from the wave makes each wave's mushroom layout repeat from run to run.
  ArtRandomLike r{(uint32_t)wave * 7919u};
  for (int i = 0; i < 45; i++) {
    int col = (int)(r.next() % 27), row = (int)(r.next() % 28);
    // One mushroom in four gets a random stage from 0 to 3; the rest get stage 0.
    int stage = (int)(r.next() % 4 == 0 ? r.next() % 4 : 0);
    // Every ninth mushroom uses frames 1 to 4. The others use the wave colour's run of four, so
    // colour 2 at stage 0 is frame 13.
    int value = i % 9 == 8 ? 1 + stage : colour * 4 + 5 + stage;
    sprite(&img, s, "shroom", value, col * 16, row * 16);
  }
  // The centipede crossing row 6, heading right, and a head going down.
  for (int k = 0; k < 9; k++) sprite(&img, s, "pede", (k == 0 ? 1 : 32) + (k * 3) % 14, 200 - k * 15, 96);
  sprite(&img, s, "pede", 29, 336, 130);
  sprite(&img, s, "shooter", 1 + wave % 33, 208, 448);
  sprite(&img, s, "shot", 1, 214, 360);
  sprite(&img, s, "flea", 3, 96, 250);
  sprite(&img, s, "scorpion", 5, 300, 400);
  sprite(&img, s, "gecko", 2, 280, 180);
  sprite(&img, s, "fodder", 7, 40, 300);
  sprite(&img, s, "coin", 4, 150, 420);
  sprite(&img, s, "yummie", 2, 368, 64);
  sprite(&img, s, "explode_shooter", 6, 120, 140);
  sprite(&img, s, "splat_red", 5, 380, 260);
  sprite(&img, s, "points", 2, 128, 120);
  sprite(&img, s, "points", 1, 136, 120);
  sprite(&img, s, "bonuspoints", 6, 60, 290);
  sprite(&img, s, "bonuspoints", 1, 68, 290);
  for (int k = 0; k < 5; k++) sprite(&img, s, "flak", 1 + k * 17, 230 + k * 9, 430 - k * 5);
  for (int k = 0; k < 3; k++) sprite(&img, s, "scum", 1 + k * 4, 60 + k * 6, 60 + k * 2);
  // The panel.
  tile(&img, patterns.at(401), 432, 0, 208, 480);
  Image matt = pict(art, "titles", 401);
  blit(&img, matt, 0, 0, matt.w, matt.h, 432, 0, false);
  // The score grows with the wave, so wave 14 shows 27894.
  number(&img, s, 12340L + wave * 1111L, 618, 133);
  number(&img, s, 2000, 618, 233);
  // Eight slots run leftwards from x 597, 20 pixels apart: three lives, then empty weapon slots.
  for (int i = 0; i < 8; i++) sprite(&img, s, i < 3 ? "life" : "wpn_none", 1, 597 - 20 * i, 340);
  sprite(&img, s, "yummie", 3, 492, 382);
  const char* weapons[5] = {"wpn_curve", "wpn_freemove", "wpn_machinegun", "wpn_shield", "wpn_lock"};
  // Weapons alternate with the wave's parity, and index 3 is never drawn here.
  for (int w = 0; w < 5; w++)
    if (w != 3 && (w + wave) % 2 == 0) sprite(&img, s, weapons[w], 1, 507 + 15 * w, 382);
  sprite(&img, s, "shield", 2, 551, 381);
  number(&img, s, wave, 558, 432);
  return img;
}

Image mock_title(const Art& art) {
  Image img(640, 480, {0, 0, 0});
  // Lines in the light colour frame the score table on the left and the control areas on the
  // right.
  Rgb light = {117, 117, 255}, white = {255, 255, 255}, yellow = {252, 243, 5}, grey = {117, 117, 117};
  for (int x = 0; x <= 380; x++) img.put(x, 150, light), img.put(x, 405, light);
  for (int y = 0; y < 480; y++) img.put(380, y, light);
  for (int x = 380; x < 640; x++) img.put(x, 218, light), img.put(x, 345, light);
  Image logo = pict(art, "titles", 400);
  blit(&img, logo, 0, 0, logo.w, logo.h, 0, 0, false);
  const Fonts& f = fonts();
  draw_text(&img, f.geneva9, 2, 148, "Vorpane 1.0.3", white);
  Image up = decode_cicn(art.find("vorpane", "cicn", 1000)->data, WHITE);
  Image down = decode_cicn(art.find("vorpane", "cicn", 1002)->data, WHITE);
  Image hit = decode_cicn(art.find("vorpane", "cicn", 1001)->data, WHITE);
  const char* labels[6] = {"Play Vorpane", "Instructions", "Options", "Reset Scores", "About Vorpane", "Quit"};
  for (int i = 0; i < 6; i++) {
    // Six buttons share cicn 1000; only the second uses 1001.
    const Image& b = i == 1 ? hit : up;
    blit(&img, b, 0, 0, b.w, b.h, 410, 6 + 34 * i, false);
    draw_text(&img, f.ny18, 449, 29 + 34 * i, labels[i], white);
  }
  draw_text(&img, f.geneva9, 400, 230, "Sound volume", light, 1);
  blit(&img, down, 0, 0, 32, 32, 410, 232, false);
  blit(&img, up, 0, 0, 32, 32, 530, 232, false);
  // Centres the bold value in the 120-pixel space starting at x 426.
  draw_text(&img, f.geneva9, 426 + (120 - text_width(f.geneva9, "Loud", true)) / 2, 252, "Loud", white, 1);
  draw_text(&img, f.geneva9, 400, 269, "Music", light, 1);
  blit(&img, down, 0, 0, 32, 32, 410, 271, false);
  blit(&img, up, 0, 0, 32, 32, 530, 271, false);
  draw_text(&img, f.geneva9, 426 + (120 - text_width(f.geneva9, "On", true)) / 2, 291, "On", white, 1);
  // draw_text returns the width of the label, so the value is placed 10 pixels after it.
  int w2 = draw_text(&img, f.geneva9, 10, 430, "Pack:", light, 1);
  draw_text(&img, f.geneva9, 20 + w2, 430, "none", white, 1);
  int w3 = draw_text(&img, f.geneva9, 10, 442, "Status:", light, 1);
  draw_text(&img, f.geneva9, 20 + w3, 442, "made from the stand-in download", white, 1);
  draw_text(&img, f.geneva9, 2, 478, "A game of mushrooms and centipedes", white, 1);
  // Right-aligned to end at x 376.
  draw_text(&img, f.geneva9, 376 - text_width(f.geneva9, "SDL3 port  dev  today", false), 478, "SDL3 port  dev  today", grey);
  // Flag 4 underlines the column headers.
  draw_text(&img, f.ny18, 12, 185, "Name", yellow, 4);
  draw_text(&img, f.ny18, 232, 185, "Score", yellow, 4);
  draw_text(&img, f.ny18, 315, 185, "Wave", yellow, 4);
  for (int r = 0; r < 10; r++) {
    draw_text(&img, f.ny18, 20, 205 + 20 * r, "Player " + std::to_string(r + 1), grey);
    std::string sc = std::to_string(50000 - 4000 * r), wv = std::to_string(12 - r);
    // The score and wave columns are right-aligned to end at x 282 and 365.
    draw_text(&img, f.ny18, 282 - text_width(f.ny18, sc, false), 205 + 20 * r, sc, grey);
    draw_text(&img, f.ny18, 365 - text_width(f.ny18, wv, false), 205 + 20 * r, wv, grey);
  }
  Image corner = pict(art, "titles", 402);
  blit(&img, corner, 0, 0, corner.w, corner.h, 381, 346, false);
  return img;
}

void frame_box(Image* img, int x, int y, int w, int h, Rgb fillc, Rgb line) {
  // Four nested fills leave a 1-pixel outer line, a 2-pixel gap in the fill colour and a 1-pixel
  // inner line around the w x h content.
  fill(img, x - 4, y - 4, w + 8, h + 8, line);
  fill(img, x - 3, y - 3, w + 6, h + 6, fillc);
  fill(img, x - 1, y - 1, w + 2, h + 2, line);
  fill(img, x, y, w, h, fillc);
}

Image mock_about(const Art& art) {
  // Drawn over the title screen.
  Image img = mock_title(art);
  frame_box(&img, 186, 98, 268, 284, WHITE, {0, 0, 0});
  Image logo = pict(art, "vorpane", 151), credits = pict(art, "vorpane", 150), strip = pict(art, "vorpane", 153);
  blit(&img, logo, 0, 0, logo.w, logo.h, 263, 113, false);
  blit(&img, credits, 0, 0, credits.w, credits.h, 232, 182, false);
  blit(&img, strip, 0, 0, strip.w, strip.h, 188, 372, false);
  draw_text(&img, fonts().chicago12, 304, 335, "Thanks to every tester", {0, 0, 0});
  // A black 75 x 28 block with a white inset 2 pixels in forms the OK button.
  fill(&img, 379, 354, 75, 28, {0, 0, 0});
  fill(&img, 381, 356, 71, 24, WHITE);
  draw_text(&img, fonts().chicago12, 383 + (67 - text_width(fonts().chicago12, "OK", false)) / 2, 372, "OK", {0, 0, 0});
  return img;
}

Image mock_poem(const Art& art) {
  Image img = mock_title(art);
  frame_box(&img, 203, 61, 233, 357, WHITE, {0, 0, 0});
  Image box(233, 357, WHITE);
  // The page is drawn into its own box with offsets 70 and 43, so page point (70, 43) lands at the
  // box's corner. Only its text is drawn, in black.
  draw_page(&box, art.find("vorpane", "PICT", 5555)->data, 70, 43, true);
  blit(&img, box, 0, 0, box.w, box.h, 203, 61, false);
  return img;
}

Image mock_gameover(const Art& art, int frame) {
  Image img(640, 480, {0, 0, 0});
  Image logo = pict(art, "titles", 888);
  // The logo is centred, and the animation frame for this call is drawn over it at a fixed spot.
  blit(&img, logo, 0, 0, logo.w, logo.h, (640 - logo.w) / 2, (480 - logo.h) / 2, false);
  Image anim = pict(art, "titles", 900 + frame);
  blit(&img, anim, 0, 0, anim.w, anim.h, 225, 99, false);
  return img;
}

Image mock_gameover_entry(const Art& art) {
  // Frame 7 is used as the background here.
  Image img = mock_gameover(art, 7);
  frame_box(&img, 145, 182, 349, 116, WHITE, {0, 0, 0});
  Image icon = decode_cicn(art.find("vorpane", "cicn", 128)->data, WHITE);
  blit(&img, icon, 0, 0, icon.w, icon.h, 160, 197, true);
  draw_text(&img, fonts().chicago12, 201, 209, "Congratulations, you got a high score!!!", {0, 0, 0});
  draw_text(&img, fonts().chicago12, 201, 225, "Enter your name for the hall of fame:", {0, 0, 0});
  fill(&img, 205, 239, 259, 18, {0, 0, 0});
  fill(&img, 206, 240, 257, 16, {217, 239, 178});
  draw_text(&img, fonts().chicago12, 210, 252, "Player", {0, 0, 0});
  return img;
}

Image mock_instructions(const Art& art, const Sheets& s, int page) {
  Image img(640, 480, {0, 0, 0});
  // Pages are picture ids 4000 and up, drawn with no offset onto the full screen.
  draw_page(&img, art.find("titles", "PICT", 4000 + page)->data, 0, 0, false);
  struct Place {
    const char* sheet;
    int x, y, frame;
  };
  const Place p0[10] = {{"shooter", 24, 54, 1}, {"shot", 30, 106, 1},  {"shroom", 24, 163, 5},   {"pede", 6, 225, 38},
                        {"pede", 22, 225, 33},   {"pede", 38, 225, 1}, {"flea", 24, 285, 1},     {"scorpion", 20, 330, 1},
                        {"gecko", 12, 380, 1},   {"fodder", 22, 440, 1}};
  const Place p1[3] = {{"yummie", 24, 54, 1}, {"shroom", 24, 112, 13}, {"coin", 24, 163, 1}};
  // Only pages 0 to 2 have sprites placed; any other page shows its text and shapes alone.
  if (page == 0)
    for (const Place& q : p0) sprite(&img, s, q.sheet, q.frame, q.x, q.y);
  if (page == 1)
    for (const Place& q : p1) sprite(&img, s, q.sheet, q.frame, q.x, q.y);
  if (page == 2)
    for (int k = 0; k < 9; k++) sprite(&img, s, "coin", 1 + k * 3, (k * 17) % 48, 40 + k * 47);
  return img;
}

}  // namespace

int main(int argc, char** argv) {
  // Exactly one argument, the output folder, is required; anything else prints usage and exits
  // with 2.
  if (argc != 2) {
    std::fprintf(stderr, "usage: demo_art_preview OUTDIR\n");
    return 2;
  }
  std::string out = argv[1];
  vt::make_dirs(out);
  Art art;
  // operator[] creates each fork's list before it is filled, so Art::find's at() succeeds for
  // these five names.
  demo_art_vorpane(&art.forks["vorpane"]);
  demo_art_titles(&art.forks["titles"]);
  demo_art_sprites(&art.forks["sprites"]);
  demo_art_doveton(&art.forks["doveton"]);
  demo_art_felters(&art.forks["felters"]);
  // Each fork gets its own ground colour, so its sheets can be told apart.
  preview_sheets(art, "sprites", out, {30, 60, 30});
  preview_sheets(art, "doveton", out, {40, 30, 60});
  preview_sheets(art, "felters", out, {60, 40, 30});
  // Pictures.
  const std::pair<const char*, int> pictures[] = {
      {"titles", 999}, {"titles", 889}, {"titles", 400}, {"titles", 402}, {"titles", 401}, {"titles", 3130},
      {"titles", 888}, {"vorpane", 667}, {"vorpane", 151}, {"vorpane", 150}, {"vorpane", 153}};
  for (const auto& pc : pictures)
    write_png(out + "/pict_" + std::to_string(pc.second) + ".png", pict(art, pc.first, pc.second), pc.second == 153 ? 3 : 1);
  // The eight animation pictures are stacked 60 pixels apart on magenta. Anything larger than a
  // 190 x 60 cell is clipped or overlapped by the next frame.
  Image anims(190, 8 * 60, {255, 0, 255});
  for (int i = 0; i < 8; i++) {
    Image a = pict(art, "titles", 900 + i);
    blit(&anims, a, 0, 0, a.w, a.h, 0, i * 60, false);
  }
  write_png(out + "/pict_900_907.png", anims, 2);
  // Patterns, each tiled over 128 x 128.
  std::map<int, Image> patterns;
  Image pats(4 * 132, 4 * 132, {255, 0, 255});
  int k = 0;
  for (const WrResource& r : art.forks["titles"])
    if (r.type == "ppat") {
      // Patterns are kept by ppat id for mock_game's ground and panel.
      patterns[r.id] = decode_ppat(r.data);
      tile(&pats, patterns[r.id], 0, 0, 0, 0);
      Image t(128, 128, WHITE);
      tile(&t, patterns[r.id], 0, 0, 128, 128);
      // A 4-column grid of 132-pixel cells with a 2-pixel margin. Patterns past the sixteenth fall
      // outside the image and are clipped.
      blit(&pats, t, 0, 0, 128, 128, (k % 4) * 132 + 2, (k / 4) * 132 + 2, false);
      k++;
    }
  write_png(out + "/patterns.png", pats, 2);
  // Icons and the cursor.
  Image icons(6 * 36, 36, {0, 0, 0});
  for (int i = 0; i < 5; i++) {
    // Slots 0 to 3 hold cicn 1000 to 1003 and slot 4 holds cicn 128; the cursor goes in the sixth
    // slot.
    int id = i < 4 ? 1000 + i : 128;
    Image ic = decode_cicn(art.find("vorpane", "cicn", id)->data, {200, 0, 200});
    blit(&icons, ic, 0, 0, ic.w, ic.h, 2 + i * 36, 2, false);
  }
  Image cur = decode_crsr(art.find("vorpane", "crsr", 128)->data, {200, 0, 200});
  blit(&icons, cur, 0, 0, cur.w, cur.h, 2 + 5 * 36, 2, false);
  write_png(out + "/icons.png", icons, 4);
  // Mock screens.
  Sheets shipped = load_sheets(art, "sprites");
  write_png(out + "/screen_title.png", mock_title(art), 1);
  write_png(out + "/screen_about.png", mock_about(art), 1);
  write_png(out + "/screen_poem.png", mock_poem(art), 1);
  write_png(out + "/screen_gameover.png", mock_gameover(art, 3), 1);
  write_png(out + "/screen_gameover_entry.png", mock_gameover_entry(art), 1);
  for (int page = 0; page < 3; page++)
    write_png(out + "/screen_page" + std::to_string(page) + ".png", mock_instructions(art, shipped, page), 1);
  for (int wave : {1, 14, 30, 50, 100})
    write_png(out + "/screen_wave" + std::to_string(wave) + ".png", mock_game(art, shipped, wave, patterns), 1);
  Sheets doveton = load_sheets(art, "doveton");
  write_png(out + "/screen_doveton.png", mock_game(art, doveton, 3, patterns), 1);
  // Starts from the main sprites and replaces only the sheets the felters fork has, so anything it
  // lacks is still drawn from the main set.
  Sheets felters = shipped;
  Sheets felt = load_sheets(art, "felters");
  for (auto& kv : felt.by_name) felters.by_name[kv.first] = kv.second;
  write_png(out + "/screen_felters.png", mock_game(art, felters, 2, patterns), 1);
  Image intro = pict(art, "titles", 889);
  write_png(out + "/screen_intro.png", intro, 1);
  return 0;
}
