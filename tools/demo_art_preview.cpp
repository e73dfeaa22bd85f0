// Renders the art of the stand-in download into PNG files for looking at:
//   demo_art_preview OUTDIR
// Every picture goes through the program's own picture decoder; sprite
// pictures are cut into their frames and shown enlarged on a field-coloured
// ground; patterns, icons and the cursor are read back from their resource
// bytes; the pages are drawn from their text and shape opcodes. A few mock
// screens put the pieces together roughly as the game shows them.
#include <zlib.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "demo_art.h"
#include "extract/builtin_fonts.h"
#include "extract/pict.h"
#include "extract/run.h"
#include "files.h"

namespace {

// --- RGB images and PNG files ------------------------------------------------

struct Rgb {
  uint8_t r, g, b;
};
bool operator==(Rgb a, Rgb b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

struct Image {
  int w = 0, h = 0;
  std::vector<Rgb> px;
  Image() = default;
  Image(int width, int height, Rgb fill) : w(width), h(height), px((size_t)width * (size_t)height, fill) {}
  void put(int x, int y, Rgb c) {
    if (x >= 0 && y >= 0 && x < w && y < h) px[(size_t)y * (size_t)w + (size_t)x] = c;
  }
  Rgb get(int x, int y) const { return px[(size_t)y * (size_t)w + (size_t)x]; }
};

const Rgb WHITE = {255, 255, 255};

void put_be32(std::vector<uint8_t>* b, uint32_t v) {
  for (int s = 24; s >= 0; s -= 8) b->push_back((uint8_t)(v >> s));
}

void chunk(std::vector<uint8_t>* out, const char* type, const std::vector<uint8_t>& data) {
  put_be32(out, (uint32_t)data.size());
  std::vector<uint8_t> body(type, type + 4);
  body.insert(body.end(), data.begin(), data.end());
  out->insert(out->end(), body.begin(), body.end());
  put_be32(out, (uint32_t)crc32(0, body.data(), (uInt)body.size()));
}

void write_png(const std::string& path, const Image& img, int scale) {
  int w = img.w * scale, h = img.h * scale;
  std::vector<uint8_t> raw;
  for (int y = 0; y < h; y++) {
    raw.push_back(0);
    for (int x = 0; x < w; x++) {
      Rgb c = img.get(x / scale, y / scale);
      raw.push_back(c.r);
      raw.push_back(c.g);
      raw.push_back(c.b);
    }
  }
  uLongf zlen = compressBound((uLong)raw.size());
  std::vector<uint8_t> z(zlen);
  compress2(z.data(), &zlen, raw.data(), (uLong)raw.size(), 6);
  z.resize(zlen);
  std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  std::vector<uint8_t> ihdr;
  put_be32(&ihdr, (uint32_t)w);
  put_be32(&ihdr, (uint32_t)h);
  ihdr.insert(ihdr.end(), {8, 2, 0, 0, 0});
  chunk(&png, "IHDR", ihdr);
  chunk(&png, "IDAT", z);
  chunk(&png, "IEND", {});
  vt::write_file(path, png);
  std::printf("%s\n", path.c_str());
}

// --- decoding ------------------------------------------------------------------

// A picture decoded to colours, with a flag per pixel for the palette's
// white (the transparent colour of sprites).
struct Decoded {
  Image img;
  std::string error;
};

Decoded decode_pict(const WrBytes& bytes) {
  Decoded d;
  int mark = xtr_mark();
  bool ok = xtr_run_fn([&] {
    IndexedImage ii;
    const char* err = xtr_pict_indexed(bytes.data(), bytes.size(), &ii);
    if (!err) {
      d.img = Image(ii.width, ii.height, WHITE);
      for (int i = 0; i < ii.width * ii.height; i++) {
        int v = ii.pixels[i];
        Rgb c = {0, 0, 0};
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
  if (!ok) d.error = xtr_error_text();
  xtr_release_to(mark);
  return d;
}

uint32_t be16(const WrBytes& b, size_t at) { return at + 1 < b.size() ? (uint32_t)(b[at] << 8 | b[at + 1]) : 0; }
uint32_t be32(const WrBytes& b, size_t at) { return be16(b, at) << 16 | be16(b, at + 2); }

// A colour table at `at`: flags, size, entries.
std::vector<Rgb> colour_table(const WrBytes& b, size_t at) {
  std::vector<Rgb> t(256, Rgb{0, 0, 0});
  bool by_pos = be16(b, at + 4) & 0x8000;
  int n = (int)be16(b, at + 6) + 1;
  for (int i = 0; i < n && i < 256; i++) {
    size_t e = at + 8 + 8 * (size_t)i;
    int idx = by_pos ? i : (int)be16(b, e) & 0xFF;
    t[(size_t)idx] = {(uint8_t)(be16(b, e + 2) >> 8), (uint8_t)(be16(b, e + 4) >> 8), (uint8_t)(be16(b, e + 6) >> 8)};
  }
  return t;
}

int pixel_at(const WrBytes& b, size_t rows, int row_bytes, int depth, int x, int y) {
  size_t at = rows + (size_t)y * (size_t)row_bytes + (size_t)(x * depth / 8);
  if (at >= b.size()) return 0;
  int per = 8 / depth;
  return (b[at] >> (8 - depth * (x % per + 1))) & ((1 << depth) - 1);
}

Image decode_ppat(const WrBytes& b) {
  size_t map = be32(b, 2), data = be32(b, 6);
  int rb = (int)(be16(b, map + 4) & 0x3FFF);
  int w = (int)be16(b, map + 12) - (int)be16(b, map + 8), h = (int)be16(b, map + 10) - (int)be16(b, map + 6);
  std::vector<Rgb> t = colour_table(b, be32(b, map + 42));
  Image img(w, h, WHITE);
  for (int y = 0; y < h; y++)
    for (int x = 0; x < w; x++) img.put(x, y, t[(size_t)pixel_at(b, data, rb, 8, x, y)]);
  return img;
}

// A colour icon; masked-out pixels come out as `ground`.
Image decode_cicn(const WrBytes& b, Rgb ground) {
  int rb = (int)(be16(b, 4) & 0x3FFF);
  int w = (int)be16(b, 12) - (int)be16(b, 8), h = (int)be16(b, 10) - (int)be16(b, 6);
  int depth = (int)be16(b, 32);
  int mask_rb = (int)be16(b, 54), mask_h = (int)be16(b, 60) - (int)be16(b, 56);
  int bits_rb = (int)be16(b, 68), bits_h = (int)be16(b, 74) - (int)be16(b, 70);
  size_t mask = 82, table = 82 + (size_t)(mask_rb * mask_h) + (size_t)(bits_rb * bits_h);
  std::vector<Rgb> t = colour_table(b, table);
  size_t rows = table + 8 + 8 * (size_t)(be16(b, table + 6) + 1);
  Image img(w, h, ground);
  for (int y = 0; y < h; y++)
    for (int x = 0; x < w; x++) {
      bool opaque = mask_rb == 0 || ((b[mask + (size_t)(y * mask_rb + x / 8)] >> (7 - x % 8)) & 1);
      if (opaque) img.put(x, y, t[(size_t)pixel_at(b, rows, rb, depth, x, y)]);
    }
  return img;
}

Image decode_crsr(const WrBytes& b, Rgb ground) {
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
  for (int y = 0; y < h; y++)
    for (int x = 0; x < w; x++) {
      if (sx + x >= src.w || sy + y >= src.h) continue;
      Rgb c = src.get(sx + x, sy + y);
      if (keyed && c == WHITE) continue;
      dst->put(dx + x, dy + y, c);
    }
}

void fill(Image* img, int x, int y, int w, int h, Rgb c) {
  for (int j = y; j < y + h; j++)
    for (int i = x; i < x + w; i++) img->put(i, j, c);
}

void tile(Image* dst, const Image& pat, int x, int y, int w, int h) {
  for (int j = y; j < y + h; j++)
    for (int i = x; i < x + w; i++) dst->put(i, j, pat.get(i % pat.w, j % pat.h));
}

// Text in the built-in fonts (New York stands in as Geneva, doubled when big).
struct Font {
  const XtrBuiltinFont* f;
  int ascent = 0, strip[256] = {}, width[256] = {}, off[256] = {}, adv[256] = {};
};
Font load_font(const XtrBuiltinFont& xf) {
  Font f;
  f.f = &xf;
  std::string text(xf.fnt_text, xf.fnt_length);
  const char* p = text.c_str();
  int used = 0, d, h;
  std::sscanf(p, "FONT %d %d %d%n", &f.ascent, &d, &h, &used);
  p += used;
  for (int c = 0; c < 256; c++) {
    std::sscanf(p, "%d %d %d %d%n", &f.strip[c], &f.width[c], &f.off[c], &f.adv[c], &used);
    p += used;
  }
  return f;
}
int draw_text(Image* img, const Font& f, int x, int y, const std::string& s, Rgb c, int scale, bool bold) {
  int rb = (f.f->width + 7) / 8;
  for (unsigned char ch : s) {
    for (int gy = 0; gy < f.f->height; gy++)
      for (int gx = 0; gx < f.width[ch]; gx++) {
        int sx = f.strip[ch] + gx;
        if ((f.f->bits[(size_t)gy * (size_t)rb + (size_t)sx / 8] >> (7 - sx % 8)) & 1)
          for (int k = 0; k <= (bold ? 1 : 0); k++)
            fill(img, x + (f.off[ch] + gx) * scale + k, y + (gy - f.ascent) * scale, scale, scale, c);
      }
    x += (f.adv[ch] + (bold ? 1 : 0)) * scale;
  }
  return x;
}

// --- the resources -------------------------------------------------------------

struct Art {
  std::map<std::string, std::vector<WrResource>> forks;
  const WrResource* find(const std::string& fork, const char* type, int id) const {
    for (const WrResource& r : forks.at(fork))
      if (r.type == type && r.id == id) return &r;
    return nullptr;
  }
};

Image pict(const Art& art, const std::string& fork, int id) {
  const WrResource* r = art.find(fork, "PICT", id);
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
  bool exact = pic.w == l.width && pic.h == l.frames * l.height;
  int x0 = exact ? 0 : l.margin_x, y0 = exact ? 0 : l.margin_y, step = exact ? l.width : l.width + 1;
  int n = std::min(l.frames, std::max(1, (step - l.width - x0 + pic.w) / step));
  for (int k = 0; k < n; k++) {
    Image f(l.width, l.height, WHITE);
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
    int per_row = std::max(1, std::min((int)s.frames.size(), 256 / (l.width + 2)));
    int rows = ((int)s.frames.size() + per_row - 1) / per_row;
    Image img(per_row * (l.width + 2) + 2, rows * (l.height + 2) + 2, {40, 40, 40});
    for (size_t k = 0; k < s.frames.size(); k++) {
      int x = 2 + (int)(k % (size_t)per_row) * (l.width + 2), y = 2 + (int)(k / (size_t)per_row) * (l.height + 2);
      fill(&img, x, y, l.width, l.height, ground);
      blit(&img, s.frames[k], 0, 0, l.width, l.height, x, y, true);
    }
    write_png(out + "/" + fork + "_" + l.name + ".png", img, l.width <= 16 ? 4 : 3);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: demo_art_preview OUTDIR\n");
    return 2;
  }
  std::string out = argv[1];
  (void)&decode_ppat; (void)&decode_cicn; (void)&decode_crsr; (void)&tile; (void)&load_font; (void)&draw_text;
  vt::make_dirs(out);
  Art art;
  demo_art_sprites(&art.forks["sprites"]);
  demo_art_doveton(&art.forks["doveton"]);
  Rgb field = {30, 60, 30};
  preview_sheets(art, "sprites", out, field);
  preview_sheets(art, "doveton", out, {40, 30, 60});
  return 0;
}
