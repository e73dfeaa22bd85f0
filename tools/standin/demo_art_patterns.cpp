// The pixel patterns: eleven field grounds (one per eleven waves; dark and
// quiet, so that the black-edged sprites stand out on them), the panel's
// metal plate (also the backdrop around the screen in play), the title
// screen's backdrop and one more ground. Every pattern tiles seamlessly: its
// noise and cells wrap round at its size.
#include <cmath>
#include <functional>

#include "demo_art_draw.h"
#include "demo_art_parts.h"
#include "wr_quickdraw.h"

namespace {

using Ground = std::function<int(int x, int y)>;

// The side of a field pattern: large enough that its repeats do not show.
constexpr int FIELD = 64;

// Distance to the nearest of a wrapped grid of jittered points (cells of
// `cell` pixels over a tile of `size`), and the second nearest.
void cells(int x, int y, int size, int cell, uint32_t seed, float* d1, float* d2, int* id) {
  int n = size / cell;
  *d1 = *d2 = 1e9f;
  *id = 0;
  for (int cy = 0; cy < n; cy++)
    for (int cx = 0; cx < n; cx++) {
      ArtRandom r(seed + (uint32_t)(cy * n + cx) * 31u);
      float px = ((float)cx + 0.2f + 0.6f * r.unit()) * (float)cell;
      float py = ((float)cy + 0.2f + 0.6f * r.unit()) * (float)cell;
      float dx = std::fabs((float)x + 0.5f - px), dy = std::fabs((float)y + 0.5f - py);
      dx = std::fmin(dx, (float)size - dx);
      dy = std::fmin(dy, (float)size - dy);
      float d = std::sqrt(dx * dx + dy * dy);
      if (d < *d1) {
        *d2 = *d1;
        *d1 = d;
        *id = cy * n + cx;
      } else if (d < *d2) {
        *d2 = d;
      }
    }
}

// Noise of a tile of `size` pixels with `period` noise cells across.
float tile_noise(int x, int y, int size, int period, uint32_t seed) {
  float k = (float)period / (float)size;
  return art_noise((float)x * k, (float)y * k, period, seed);
}

int pick(int ramp, float v, int light, int dark) {
  int s = dark - (int)std::floor(v * (float)(dark - light + 1));
  return art_ramp(ramp, s < light ? light : s > dark ? dark : s);
}

// 128: moss with blades of grass.
int moss(int x, int y) {
  float n = 0.6f * tile_noise(x, y, FIELD, 8, 128) + 0.4f * tile_noise(x, y, FIELD, 16, 1128);
  ArtRandom r(128u + (uint32_t)((y / 4) * (FIELD / 4) + x / 4));
  int bx = r.below(4), by = r.below(4);
  if (x % 4 == bx && (y % 4 == by || (y + 1) % 4 == by)) return art_ramp(R_GREEN, y % 4 == by ? 8 : 9);
  return pick(R_GREEN, n, 10, 12);
}

// 129: grey cobbles with dark joints.
int cobbles(int x, int y) {
  float d1, d2;
  int id;
  cells(x, y, FIELD, 8, 129, &d1, &d2, &id);
  if (d2 - d1 < 1.1f) return art_grey(14);
  float n = tile_noise(x, y, FIELD, 16, 2129);
  int base = 9 + id % 3;
  return art_grey(base + (n > 0.62f ? -1 : n < 0.3f ? 1 : 0));
}

// 130: deep blue with specks like frost.
int frost(int x, int y) {
  float n = tile_noise(x, y, FIELD, 8, 130);
  ArtRandom r(130u + (uint32_t)(y * FIELD + x));
  if (r.below(53) == 0) return art_ramp(R_SKY, 8);
  return pick(R_BLUE, n, 11, 13);
}

// 131: brown earth with pebbles.
int earth(int x, int y) {
  float d1, d2;
  int id;
  cells(x, y, FIELD, 8, 131, &d1, &d2, &id);
  if (id % 3 == 0 && d1 < 1.8f) return d1 < 1.0f ? art_ramp(R_SAND, 8) : art_ramp(R_SAND, 10);
  return pick(R_BROWN, tile_noise(x, y, FIELD, 8, 1131), 10, 12);
}

// 132: violet dusk, softly mottled.
int dusk(int x, int y) {
  float n = 0.7f * tile_noise(x, y, FIELD, 8, 132) + 0.3f * tile_noise(x, y, FIELD, 32, 1132);
  return pick(R_PURPLE, n, 10, 12);
}

// 133: dark water with ripples.
int water(int x, int y) {
  float w = std::sin(((float)y + 2.0f * std::sin((float)x / (float)FIELD * 2.0f * 3.14159265f)) / (float)FIELD * 4.0f * 2.0f * 3.14159265f);
  float n = tile_noise(x, y, FIELD, 8, 133);
  if (w > 0.85f) return art_ramp(R_TEAL, 9);
  return pick(R_TEAL, n * 0.7f, 10, 12);
}

// 134: old red bricks.
int bricks(int x, int y) {
  int row = y / 8, off = row % 2 ? 8 : 0;
  if (y % 8 == 7 || (x + off) % 16 == 15) return art_ramp(R_RED, 13);
  float n = tile_noise(x, y, FIELD, 16, 134);
  int brick = ((x + off) / 16 + row * 3) % 3;
  return art_ramp(R_RED, 10 + brick % 2 + (n > 0.7f ? -1 : 0));
}

// 135: night sand in waves.
int sand(int x, int y) {
  float v = std::sin(((float)x + (float)y * 2.0f) / (float)FIELD * 2.0f * 3.14159265f * 2.0f);
  float n = tile_noise(x, y, FIELD, 16, 135);
  return pick(R_SAND, 0.5f + 0.3f * v + 0.2f * (n - 0.5f), 9, 11);
}

// 136: a floor of dark tiles.
int tiles(int x, int y) {
  if (x % 16 == 0 || y % 16 == 0) return art_ramp(R_VIOLET, 13);
  if (x % 16 == 1 || y % 16 == 1) return art_ramp(R_VIOLET, 10);
  bool odd = ((x / 16) + (y / 16)) % 2;
  return art_ramp(odd ? R_VIOLET : R_BLUE, 12 - (tile_noise(x, y, FIELD, 16, 136) > 0.75f ? 1 : 0));
}

// 137: fallen leaves.
int leaves(int x, int y) {
  float d1, d2;
  int id;
  cells(x, y, FIELD, 8, 137, &d1, &d2, &id);
  const int ramps[4] = {R_ORANGE, R_BROWN, R_GOLD, R_RED};
  if (d1 < 3.2f && d2 - d1 > 0.8f) return art_ramp(ramps[id % 4], d1 < 1.0f ? 11 : 12);
  return pick(R_BROWN, tile_noise(x, y, FIELD, 8, 1137), 11, 13);
}

// 138: dark cyan honeycomb.
int honeycomb(int x, int y) {
  float d1, d2;
  int id;
  cells(x, y, FIELD, 8, 138, &d1, &d2, &id);
  if (d2 - d1 < 1.0f) return art_ramp(R_CYAN, 10);
  return art_ramp(R_CYAN, d1 < 2.0f ? 11 : 12 + (id % 2 ? 0 : 1) / 2);
}

// 401: the panel's metal, dark blue steel plates with rivets.
int plate(int x, int y) {
  int px = x % 32, py = y % 32;
  if (px == 0 || py == 0) return ART_BLACK;
  if (px == 1 || py == 1) return art_ramp(R_BLUE, 9);
  if (px == 31 || py == 31) return art_ramp(R_BLUE, 13);
  if ((px == 4 || px == 28) && (py == 4 || py == 28)) return art_ramp(R_SKY, 6);
  if ((px == 5 || px == 29) && (py == 5 || py == 29)) return art_ramp(R_BLUE, 13);
  float n = tile_noise(x, y, 32, 16, 401);
  return art_ramp(R_BLUE, 11 + (n > 0.66f ? 0 : 1));
}

// 402: dark ground sown with small mushroom prints.
int prints(int x, int y) {
  int px = x % 16, py = y % 16;
  bool cap = (px - 8) * (px - 8) + (py - 7) * (py - 7) * 2 < 14 && py <= 7;
  bool stem = px >= 7 && px <= 8 && py > 7 && py < 11;
  if (cap || stem) return art_ramp(R_GREEN, 10);
  return G_NIGHT;
}

// Title palette: 400, a woven pattern of deep blues with small stars.
int weave(int x, int y) {
  int d = (x + y) % 16, e = (x - y + 64) % 16;
  ArtRandom r(400u + (uint32_t)(y * 32 + x));
  if (r.below(97) == 0) return TX_BLUE3;
  if (d == 0 || e == 0) return art_ramp(T_ROYAL, 11);
  return (d < 8) == (e < 8) ? TX_DEEP : TX_DEEP2;
}

WrBytes pattern(int size, int clut, const Ground& ground) {
  ArtCanvas c = art_canvas(size, size, 0);
  art_paint(&c, 0, 0, size, size, ground);
  // The pattern's own colour table: the palette entries it uses, each
  // numbered with its index in the palette.
  const ArtPalette& pal = art_palette(clut);
  std::vector<WrColour> all = art_colours(pal);
  bool used[256] = {};
  for (uint8_t v : c.px) used[v] = true;
  WrPixPat p;
  p.width = p.height = size;
  for (uint8_t v : c.px) p.index.push_back(v);
  for (int i = 0; i < 256; i++)
    if (used[i]) p.colours.push_back(all[(size_t)i]);
  return wr_ppat(p);
}

void add(std::vector<WrResource>* fork, int id, WrBytes data) {
  wr_add_resource(fork, "ppat", id, std::move(data));
}

}  // namespace

void demo_patterns(std::vector<WrResource>* fork) {
  const Ground fields[11] = {moss, cobbles, frost, earth, dusk, water, bricks, sand, tiles, leaves, honeycomb};
  for (int i = 0; i < 11; i++) add(fork, 128 + i, pattern(FIELD, 128, fields[i]));
  add(fork, 400, pattern(32, 129, weave));
  add(fork, 401, pattern(32, 128, plate));
  add(fork, 402, pattern(16, 128, prints));
}
