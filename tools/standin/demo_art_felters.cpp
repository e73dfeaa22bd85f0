// The Felters pack: four sheets (the shooter, the flea, the coin and the
// scorpion) made of felt. Each frame starts from the shipped drawing, takes
// the pack's own colours, a fuzzy grain and stitched edges, and is stored in
// direct colour, so the pictures hold hundreds of colours that the
// extraction matches to the game palette one by one. The shooter and the
// coin are 16 bits a pixel, the flea and the scorpion 32 bits in three
// planes.
#include <cmath>
#include <string>

#include "demo_art_draw.h"
#include "demo_art_parts.h"
#include "demo_art_sprites.h"
#include "wr_pict.h"

namespace {

struct Felt {
  const char* sheet;
  float hue_turn;  // 0..1 of the colour wheel
  float saturation;
  int depth;       // 16 or 32
};
const Felt FELTS[4] = {{"shooter", 0.55f, 0.75f, 16}, {"flea", 0.33f, 0.8f, 32}, {"coin", -0.06f, 0.9f, 16},
                       {"scorpion", 0.72f, 0.7f, 32}};

void to_hsv(float r, float g, float b, float* h, float* s, float* v) {
  float mx = std::fmax(r, std::fmax(g, b)), mn = std::fmin(r, std::fmin(g, b)), d = mx - mn;
  *v = mx;
  *s = mx > 0 ? d / mx : 0;
  if (d <= 0) {
    *h = 0;
    return;
  }
  float k = mx == r ? (g - b) / d : mx == g ? 2.0f + (b - r) / d : 4.0f + (r - g) / d;
  *h = std::fmod(k / 6.0f + 1.0f, 1.0f);
}

void from_hsv(float h, float s, float v, float* r, float* g, float* b) {
  h = std::fmod(h + 2.0f, 1.0f) * 6.0f;
  int i = (int)h;
  float f = h - (float)i, p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
  float rgb[6][3] = {{v, t, p}, {q, v, p}, {p, v, t}, {p, q, v}, {t, p, v}, {v, p, q}};
  *r = rgb[i % 6][0];
  *g = rgb[i % 6][1];
  *b = rgb[i % 6][2];
}

// One frame in felt: 0xRRGGBB per pixel, white where nothing is.
std::vector<uint32_t> felt_frame(const ArtCanvas& c, const Felt& felt, int frame) {
  const ArtPalette& pal = art_palette(128);
  std::vector<uint32_t> out((size_t)c.w * (size_t)c.h, 0xFFFFFF);
  for (int y = 0; y < c.h; y++)
    for (int x = 0; x < c.w; x++) {
      int v = art_get(c, x, y);
      if (v == ART_WHITE) continue;
      float r = pal.c[v].r / 255.0f, g = pal.c[v].g / 255.0f, b = pal.c[v].b / 255.0f;
      float h, s, val;
      to_hsv(r, g, b, &h, &s, &val);
      // The grain: fibres that run one way, a little different every frame.
      float grain = art_noise((float)x * 1.7f + (float)frame * 0.3f, (float)y * 0.6f, 64, 4242) - 0.5f;
      bool edge = v == ART_BLACK;
      if (edge) {
        // Stitches: dark thread with lighter dashes.
        bool dash = (x + y) % 3 == 0;
        h = felt.hue_turn + 0.5f;
        s = 0.5f;
        val = dash ? 0.55f : 0.18f + 0.05f * grain;
      } else {
        h += felt.hue_turn;
        s = std::fmin(1.0f, s * felt.saturation + 0.08f);
        val = std::fmin(0.96f, val * 0.9f + 0.05f + 0.16f * grain);
      }
      float fr, fg, fb;
      from_hsv(h, s, std::fmax(0.0f, val), &fr, &fg, &fb);
      uint32_t rr = (uint32_t)std::lround(fr * 250.0f), gg = (uint32_t)std::lround(fg * 250.0f),
               bb = (uint32_t)std::lround(fb * 250.0f);
      out[(size_t)y * (size_t)c.w + (size_t)x] = rr << 16 | gg << 8 | bb;
    }
  return out;
}

}  // namespace

void demo_felters_sheets(std::vector<WrResource>* fork) {
  for (const Felt& felt : FELTS) {
    int sheet = 0;
    while (std::string(DEMO_SPRITES[sheet].name) != felt.sheet) sheet++;
    const DemoSpriteLayout& l = DEMO_SPRITES[sheet];
    std::vector<ArtCanvas> frames = demo_sheet_frames(sheet, STYLE_SHIPPED);
    int w = 2 * l.margin_x + l.frames * l.width + (l.frames - 1), h = 2 * l.margin_y + l.height;
    std::vector<uint32_t> rgb((size_t)w * (size_t)h, 0xFFFFFF);
    for (int k = 0; k < l.frames; k++) {
      std::vector<uint32_t> f = felt_frame(frames[(size_t)k], felt, k);
      for (int y = 0; y < l.height; y++)
        for (int x = 0; x < l.width; x++)
          rgb[(size_t)(l.margin_y + y) * (size_t)w + (size_t)(l.margin_x + k * (l.width + 1) + x)] =
              f[(size_t)y * (size_t)l.width + (size_t)x];
    }
    WrPict p;
    wr_pict_begin(&p, 2, {0, 0, h, w});
    WrBitmap bm;
    bm.pixel_size = felt.depth;
    bm.component_count = 3;
    bm.component_size = felt.depth == 16 ? 5 : 8;
    bm.pack_type = felt.depth == 16 ? 3 : 4;
    bm.bounds = {0, 0, h, w};
    int rb = wr_bitmap_row_bytes(bm);
    bm.rows = felt.depth == 16 ? wr_rows_rgb16(w, h, rgb, rb) : wr_rows_rgb32(w, h, rgb, 3, rb);
    wr_pict_bitmap(&p, 0x9A, bm);
    wr_pict_end(&p);
    wr_add_resource(fork, "PICT", l.pict_id, p.bytes);
  }
}
