// The sprite sheets, drawn frame by frame. Sizes, frame counts and what each
// frame means follow the game: the mushroom sheet holds the poisoned
// mushroom's four stages, then eleven colours of four stages each, then a
// rainbow mushroom for the psychedelic pickup; the centipede sheet holds
// head right, head left and head vertical (14, 14 and 3 frames), then the
// same for the body; the shooter turns once round in 33 frames; the coin
// spins in 28; digits are frame digit + 1.
#include "demo_art_sprites.h"

#include <algorithm>
#include <cmath>

const DemoSpriteLayout DEMO_SPRITES[29] = {
    {1000, 52, 16, 16, 1, 1, "shroom"},        {1001, 62, 16, 16, 1, 1, "pede"},
    {1002, 33, 16, 16, 1, 1, "shooter"},       {1003, 1, 4, 12, 7, 3, "shot"},
    {1004, 8, 16, 16, 1, 1, "flea"},           {1005, 18, 42, 20, 1, 1, "gecko"},
    {1006, 20, 24, 24, 1, 1, "scorpion"},      {1007, 12, 4, 4, 1, 1, "scum"},
    {1008, 10, 8, 8, 1, 1, "points"},          {1009, 19, 16, 16, 1, 1, "explode_shooter"},
    {1010, 102, 8, 8, 1, 1, "flak"},           {1011, 16, 16, 16, 1, 1, "splat"},
    {1012, 16, 16, 16, 1, 1, "splat_red"},     {1013, 28, 16, 16, 1, 1, "coin"},
    {1014, 9, 32, 32, 1, 1, "scorpsplat"},     {1015, 4, 14, 14, 1, 1, "yummie"},
    {1016, 1, 4, 12, 7, 3, "ricochet"},        {1017, 40, 20, 20, 1, 1, "fodder"},
    {1018, 10, 8, 8, 1, 1, "bonuspoints"},     {1019, 6, 16, 16, 1, 1, "shield"},
    {1020, 9, 32, 32, 1, 1, "geckosplat"},     {1100, 11, 24, 32, 1, 1, "numbers"},
    {1101, 1, 16, 16, 0, 0, "life"},           {1102, 1, 16, 16, 0, 0, "wpn_none"},
    {1103, 1, 14, 14, 0, 0, "wpn_curve"},      {1104, 1, 14, 14, 0, 0, "wpn_freemove"},
    {1105, 1, 14, 14, 0, 0, "wpn_machinegun"}, {1106, 1, 14, 14, 0, 0, "wpn_shield"},
    {1107, 1, 14, 14, 0, 0, "wpn_lock"},
};

namespace {

constexpr float PI = 3.14159265f;
constexpr int T = ART_WHITE;  // transparent
constexpr int K = ART_BLACK;  // outlines

// Light from the upper left, a little in front: a sphere's normal (nx, ny)
// on the disc gives a brightness 0..1.
float lit(float nx, float ny) {
  float nz2 = 1.0f - nx * nx - ny * ny;
  float nz = nz2 > 0 ? std::sqrt(nz2) : 0.0f;
  float l = -0.45f * nx - 0.62f * ny + 0.64f * nz;
  return std::max(0.0f, std::min(1.0f, l));
}
// Brightness to a shade of a ramp: 1 near the highlight, 11 in the shadow.
int shade_of(float b, int light = 1, int dark = 11) {
  int s = dark - (int)std::lround(b * (float)(dark - light));
  return std::max(light, std::min(dark, s));
}
int sphere_colour(int ramp, float nx, float ny, int light = 1, int dark = 11) {
  return art_ramp(ramp, shade_of(lit(nx, ny), light, dark));
}

// --- mushrooms ----------------------------------------------------------------

// Cap ramps of the eleven wave colours.
const int SHROOM_RAMPS[11] = {R_RED,  R_ORANGE, R_YELLOW, R_LIME,   R_GREEN, R_TEAL,
                              R_CYAN, R_BLUE,   R_VIOLET, R_MAGENTA, R_PINK};

}  // namespace

ArtCanvas demo_mushroom(int colour, int stage, int style) {
  ArtCanvas c = art_canvas(16, 16, T);
  bool poisoned = colour < 0, psyche = colour >= 11;
  int ramp = poisoned ? R_PURPLE : psyche ? R_RED : SHROOM_RAMPS[colour];
  // The stem: cream, lit from the left, a little flared at the foot.
  int stem_light = poisoned ? art_grey(6) : G_CREAM, stem_mid = poisoned ? art_grey(8) : G_CREAM2;
  int stem_dark = poisoned ? art_grey(10) : G_CREAM3;
  for (int y = 8; y < 15; y++) {
    int half = y >= 13 ? 3 : 2;
    for (int x = 8 - half - 1; x < 8 + half + 1; x++) {
      int v = x < 7 ? stem_light : x < 9 ? stem_mid : stem_dark;
      art_put(&c, x, y, v);
    }
  }
  // The cap: a dome, round on top and flattened underneath (Doveton's caps
  // are flat and wide, like a toadstool's).
  float cy = style == STYLE_DOVETON ? 8.5f : 8.0f, ry = style == STYLE_DOVETON ? 5.5f : 7.0f;
  art_shade_ellipse(&c, 8.0f, cy, 7.0f, ry, [&](float nx, float ny) {
    if (ny > 0.25f) return -1;
    int r = ramp;
    if (psyche) {
      float d = std::sqrt(nx * nx + ny * ny);
      const int bands[6] = {R_RED, R_ORANGE, R_YELLOW, R_GREEN, R_SKY, R_VIOLET};
      r = bands[(int)(d * 5.5f) % 6];
    }
    if (ny > 0.05f) return art_ramp(r, 9);  // the rim's shadow
    return sphere_colour(r, nx, ny * 0.9f - 0.1f, 2, 10);
  });
  // Spots.
  const float spots[4][3] = {{5.0f, 4.0f, 1.3f}, {10.5f, 3.0f, 1.0f}, {11.5f, 6.5f, 1.1f}, {3.0f, 7.0f, 0.8f}};
  int spot = poisoned ? G_SLIME : psyche ? G_HILITE : art_ramp(ramp, 0);
  if (style == STYLE_DOVETON) spot = poisoned ? G_SLIME : art_ramp(R_SAND, 0);
  for (const auto& s : spots)
    if (!psyche || s[2] > 1.05f) art_fill_ellipse(&c, s[0], s[1], s[2], s[2], spot);
  // Damage: bites from below, as the shots come up from the player's area.
  if (stage >= 1) {
    art_fill_rect(&c, 0, 13, 16, 3, T);
    art_fill_ellipse(&c, 11.5f, 12.5f, 2.6f, 2.6f, T);
  }
  if (stage >= 2) {
    art_fill_rect(&c, 0, 10, 16, 6, T);
    art_fill_ellipse(&c, 3.0f, 9.5f, 2.8f, 2.4f, T);
    art_fill_ellipse(&c, 12.5f, 8.0f, 1.8f, 1.8f, T);
  }
  if (stage >= 3) {
    art_fill_rect(&c, 0, 7, 16, 9, T);
    art_fill_ellipse(&c, 8.5f, 7.0f, 2.5f, 2.5f, T);
    art_fill_ellipse(&c, 13.0f, 4.0f, 1.6f, 2.0f, T);
  }
  art_outline8(&c, K, T);
  return c;
}

namespace {

std::vector<ArtCanvas> sheet_shroom(int style) {
  std::vector<ArtCanvas> f;
  for (int colour = -1; colour <= 11; colour++)
    for (int stage = 0; stage < 4; stage++) f.push_back(demo_mushroom(colour, stage, style));
  return f;
}

// --- the centipede ----------------------------------------------------------------

}  // namespace

ArtCanvas demo_pede_segment(bool head, int dir, int t, int style) {
  ArtCanvas c = art_canvas(16, 16, T);
  bool vertical = dir == 2;
  float phase = 2.0f * PI * (float)t / (vertical ? 3.0f : 14.0f);
  int body = style == STYLE_DOVETON ? R_SKY : R_GREEN;
  int head_ramp = style == STYLE_DOVETON ? R_MAGENTA : R_RED;
  int leg = style == STYLE_DOVETON ? art_ramp(R_PINK, 4) : art_ramp(R_GOLD, 5);
  // Everything is placed along the way the segment moves (u, forward) and
  // across it (v), then turned to face right, left or down.
  auto at = [&](float u, float v, float* x, float* y) {
    *x = dir == 0 ? 8.0f + u : dir == 1 ? 8.0f - u : 8.0f + v;
    *y = dir == 2 ? 8.0f + u : 8.0f + v;
  };
  auto line = [&](float u0, float v0, float u1, float v1, int colour) {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    at(u0, v0, &x0, &y0);
    at(u1, v1, &x1, &y1);
    art_line(&c, (int)std::floor(x0), (int)std::floor(y0), (int)std::floor(x1), (int)std::floor(y1), colour);
  };
  // Legs: three a side, swinging forward and back out of step.
  for (int i = 0; i < 3; i++) {
    float swing = 1.4f * std::sin(phase + (float)i * 2.1f);
    float u = -3.5f + 3.5f * (float)i;
    line(u, -4.0f, u + swing, -7.6f, leg);
    line(u, 4.0f, u - swing, 7.6f, leg);
  }
  float bob = head ? 0.0f : 0.45f * std::sin(phase * 2.0f);
  float cx = 0, cy = 0;
  at(head ? -0.5f : 0.0f, bob, &cx, &cy);
  int ramp = head ? head_ramp : body;
  float r = head ? 6.0f : 5.8f;
  bool plates = style == STYLE_DOVETON && !head;
  art_shade_ellipse(&c, cx + 0.5f, cy + 0.5f, r, r, [&](float nx, float ny) {
    // A dark band across the body segment, between two plates.
    float across = vertical ? ny : nx;
    if (!head && std::fabs(across) < 0.13f) return art_ramp(ramp, 10);
    if (plates && std::fabs(vertical ? nx : ny) > 0.72f) return art_ramp(ramp, 9);
    return sphere_colour(ramp, nx, ny, 1, 11);
  });
  if (head) {
    float wiggle = 1.0f * std::sin(phase);
    // Feelers from the brow, waving.
    for (int side = -1; side <= 1; side += 2) {
      float sv = (float)side;
      line(4.0f, sv * 3.6f, 6.0f, sv * (5.2f + wiggle * 0.5f), art_ramp(R_YELLOW, 4));
      line(6.0f, sv * (5.2f + wiggle * 0.5f), 7.4f, sv * (5.0f + wiggle), art_ramp(R_YELLOW, 4));
      // Jaws.
      line(5.0f, sv * 1.8f, 7.2f, sv * 0.8f, art_ramp(R_BROWN, 10));
      // Eyes: white with a black pupil looking ahead.
      float ex = 0, ey = 0;
      at(2.4f, sv * 2.6f, &ex, &ey);
      art_fill_ellipse(&c, ex + 0.5f, ey + 0.5f, 1.5f, 1.5f, G_HILITE);
      // A two-pixel pupil at the front of the eye.
      for (float dv : {0.0f, -0.9f}) {
        float px = 0, py = 0;
        at(3.2f, sv * (2.6f + dv), &px, &py);
        art_put(&c, (int)std::floor(px + 0.5f), (int)std::floor(py + 0.5f), K);
      }
    }
  }
  art_outline(&c, K, T);
  return c;
}

namespace {

std::vector<ArtCanvas> sheet_pede(int style) {
  std::vector<ArtCanvas> f;
  for (int head = 1; head >= 0; head--) {
    for (int t = 0; t < 14; t++) f.push_back(demo_pede_segment(head, 0, t, style));
    for (int t = 0; t < 14; t++) f.push_back(demo_pede_segment(head, 1, t, style));
    for (int t = 0; t < 3; t++) f.push_back(demo_pede_segment(head, 2, t, style));
  }
  return f;
}

// --- the shooter ------------------------------------------------------------------

}  // namespace

// A squat pod with a cannon on top that turns round its upright axis: its
// painted panels and two fins move across as it turns.
ArtCanvas demo_shooter(int frame, int style) {
  ArtCanvas c = art_canvas(16, 16, T);
  float theta = 2.0f * PI * (float)frame / 33.0f;
  int panel_a = style == STYLE_DOVETON ? R_ORANGE : R_SKY;
  int panel_b = style == STYLE_DOVETON ? R_GOLD : R_SAND;
  int fin = style == STYLE_DOVETON ? R_TEAL : R_GOLD;
  int belt = style == STYLE_DOVETON ? R_PURPLE : R_RED;
  float cx = 8.0f, cy = 10.4f, rx = 6.5f, ry = 4.9f;
  // A fin sticks out sideways at the belt: seen broadside when it points to
  // a side, a thin blade when it points at the viewer.
  auto draw_fin = [&](float angle, bool front) {
    float s = std::sin(angle), co = std::cos(angle);
    if ((s > 0) != front) return;
    float base = cx + (rx - 1.0f) * co, tip = cx + (rx + 1.8f) * co;
    int colour = art_ramp(fin, front ? 4 : 8);
    float half = 0.6f + 0.5f * std::fabs(co);
    art_fill_polygon(&c, {base - half, cy - 2.5f, base + half, cy - 2.5f, tip + 0.5f * co, cy + 4.0f,
                          tip - 0.5f * co, cy + 4.0f}, colour);
    art_put(&c, (int)std::floor(base), (int)(cy - 2.5f), art_ramp(fin, front ? 2 : 6));
  };
  draw_fin(theta, false);
  draw_fin(theta + PI, false);
  art_shade_ellipse(&c, cx, cy, rx, ry, [&](float nx, float ny) {
    float ring = std::sqrt(std::max(0.0001f, 1.0f - ny * ny));
    float lon = std::asin(std::max(-1.0f, std::min(1.0f, nx / ring))) + theta;
    int panel = ((int)std::floor(lon / (PI / 3.0f)) % 2 + 2) % 2;
    int ramp = panel ? panel_a : panel_b;
    if (std::fabs(ny - 0.05f) < 0.17f) return sphere_colour(belt, nx, ny, 2, 10);
    return sphere_colour(ramp, nx, ny, 0, 8);
  });
  // Rivets on the belt turn with the panels.
  for (int i = 0; i < 6; i++) {
    float a = theta + (float)i * PI / 3.0f + PI / 6.0f;
    if (std::cos(a) < 0.2f) continue;
    art_put(&c, (int)std::floor(cx + (rx - 0.8f) * std::sin(a)), (int)(cy + 0.3f), art_ramp(R_YELLOW, 1));
  }
  // The cannon: a barrel on a small dome, with a hot tip.
  int glass = style == STYLE_DOVETON ? R_LIME : R_CYAN;
  art_shade_ellipse(&c, 8.0f, 6.6f, 3.2f, 2.3f, [&](float nx, float ny) {
    float b = lit(nx, ny);
    return b > 0.85f ? G_HILITE : art_ramp(glass, shade_of(b, 2, 10));
  });
  art_fill_rect(&c, 7, 1, 2, 5, G_STEEL);
  art_fill_rect(&c, 8, 2, 1, 4, G_STEEL2);
  art_put(&c, 7, 0, art_ramp(R_YELLOW, 1));
  art_put(&c, 8, 0, art_ramp(R_ORANGE, 4));
  draw_fin(theta, true);
  draw_fin(theta + PI, true);
  art_outline(&c, K, T);
  return c;
}

namespace {

std::vector<ArtCanvas> sheet_shooter(int style) {
  std::vector<ArtCanvas> f;
  for (int i = 0; i < 33; i++) f.push_back(demo_shooter(i, style));
  return f;
}

// --- shots ------------------------------------------------------------------------

ArtCanvas bolt(int core, int mid, int edge) {
  ArtCanvas c = art_canvas(4, 12, T);
  static const char* const rows[12] = {".mm.", "mccm", "mccm", "ecce", "emme", ".mm.",
                                       ".mm.", ".em.", ".me.", ".ee.", "..e.", ".e.."};
  art_stamp(&c, 0, 0, rows, 12, {{'c', core}, {'m', mid}, {'e', edge}});
  return c;
}

std::vector<ArtCanvas> sheet_shot(int style) {
  if (style == STYLE_DOVETON) return {bolt(G_HILITE, art_ramp(R_CYAN, 2), art_ramp(R_BLUE, 5))};
  return {bolt(G_HILITE, art_ramp(R_YELLOW, 2), art_ramp(R_ORANGE, 5))};
}

std::vector<ArtCanvas> sheet_ricochet(int style) {
  ArtCanvas c = art_canvas(4, 12, T);
  static const char* const rows[12] = {"..m.", ".mcm", "mcce", ".me.", "..m.", ".mce",
                                       "mce.", ".m..", "..m.", ".mce", "..e.", "...."};
  int ramp = style == STYLE_DOVETON ? R_MAGENTA : R_RED;
  art_stamp(&c, 0, 0, rows, 12, {{'c', art_ramp(R_YELLOW, 1)}, {'m', art_ramp(ramp, 4)}, {'e', art_ramp(ramp, 9)}});
  return {c};
}

// --- the flea -------------------------------------------------------------------

std::vector<ArtCanvas> sheet_flea(int style) {
  std::vector<ArtCanvas> f;
  int body = style == STYLE_DOVETON ? R_LIME : R_PURPLE;
  int belly = style == STYLE_DOVETON ? R_YELLOW : R_PINK;
  for (int t = 0; t < 8; t++) {
    ArtCanvas c = art_canvas(16, 16, T);
    float beat = std::sin(2.0f * PI * (float)t / 8.0f);
    // Wings flutter above the back.
    float wing = 2.5f + 2.0f * beat;
    art_fill_ellipse(&c, 4.5f, 4.0f + (2.5f - wing) * 0.4f, 3.0f, wing * 0.8f + 0.6f, art_ramp(R_SKY, 1));
    art_fill_ellipse(&c, 11.5f, 4.0f + (2.5f - wing) * 0.4f, 3.0f, wing * 0.8f + 0.6f, art_ramp(R_SKY, 1));
    // Legs kick.
    for (int i = 0; i < 3; i++) {
      float k = 1.5f * std::sin(2.0f * PI * (float)t / 8.0f + (float)i * 1.7f);
      art_line(&c, 5, 8 + 2 * i, (int)std::lround(1.0f + k * 0.5f), 9 + 2 * i + (int)std::lround(k), art_ramp(R_SAND, 6));
      art_line(&c, 10, 8 + 2 * i, (int)std::lround(14.0f - k * 0.5f), 9 + 2 * i - (int)std::lround(k), art_ramp(R_SAND, 6));
    }
    // The body: a striped egg, head down (it falls head first).
    art_shade_ellipse(&c, 8.0f, 8.5f, 4.0f, 5.0f, [&](float nx, float ny) {
      int ramp = ((int)std::floor((ny + 1.0f) * 3.0f) % 2) ? belly : body;
      return sphere_colour(ramp, nx, ny, 2, 11);
    });
    art_shade_ellipse(&c, 8.0f, 13.0f, 2.5f, 2.0f, [&](float nx, float ny) { return sphere_colour(body, nx, ny, 3, 12); });
    art_put(&c, 7, 13, G_HILITE);
    art_put(&c, 9, 13, G_HILITE);
    art_outline(&c, K, T);
    f.push_back(c);
  }
  return f;
}

// --- the gecko --------------------------------------------------------------------

// Walking left, seen from above: head on the left, tail on the right, the
// body swinging in an S as the legs step, diagonal pairs together. Frames 9
// to 18 (not used in play) show it at rest, flicking its tongue.
ArtCanvas gecko_frame(int t, bool resting, int style) {
  ArtCanvas c = art_canvas(42, 20, T);
  int skin = style == STYLE_DOVETON ? R_TEAL : R_LIME;
  int spots = style == STYLE_DOVETON ? R_YELLOW : R_ORANGE;
  float phase = resting ? 0.0f : 2.0f * PI * (float)t / 8.0f;
  float sway = resting ? 0.0f : 1.3f * std::sin(phase);
  auto spine = [&](float x) { return 9.5f + sway * std::sin((x - 6.0f) / 36.0f * 2.0f * PI); };
  // Legs: shoulder, elbow, foot with spread toes.
  for (int pair = 0; pair < 2; pair++) {
    float lx = pair == 0 ? 12.5f : 25.5f;
    for (int side = -1; side <= 1; side += 2) {
      bool forward_step = (side < 0) == (pair == 0);
      float step = resting ? 0.0f : 3.2f * std::sin(phase + (forward_step ? 0.0f : PI));
      float sy = spine(lx) + (float)side * 2.5f;
      float ex = lx - step * 0.4f + (pair == 0 ? -1.0f : 1.0f), ey = spine(lx) + (float)side * 6.0f;
      float fx = ex - step - (pair == 0 ? 1.5f : -1.0f), fy = spine(lx) + (float)side * 7.8f;
      art_thick_line(&c, lx, sy, ex, ey, 0.85f, art_ramp(skin, 6));
      art_thick_line(&c, ex, ey, fx, fy, 0.7f, art_ramp(skin, 6));
      for (int toe = -1; toe <= 1; toe++)
        art_put(&c, (int)std::floor(fx + (float)toe * 1.3f), (int)std::floor(fy + (float)side * (1.3f - 0.4f * std::fabs((float)toe))),
                art_ramp(skin, 3));
    }
  }
  // Tail, thinning and curling to the right.
  for (float x = 26.0f; x < 41.5f; x += 0.5f) {
    float r = 2.5f * (41.5f - x) / 15.5f + 0.5f;
    float y = spine(x) + 1.8f * std::sin((x - 26.0f) * 0.25f + phase * 0.5f);
    art_shade_ellipse(&c, x, y, r, r, [&](float nx, float ny) { return sphere_colour(skin, nx * 0.5f, ny, 2, 9); });
  }
  // Body, neck and head.
  for (float x = 9.0f; x < 28.0f; x += 0.5f) {
    float r = x < 12.0f ? 2.7f : 3.9f - std::fabs(x - 19.0f) * 0.09f;
    art_shade_ellipse(&c, x, spine(x), r, r, [&](float nx, float ny) {
      if (std::fabs(ny) < 0.18f) return art_ramp(skin, 7);  // the ridge of the back
      return sphere_colour(skin, nx * 0.4f, ny, 1, 9);
    });
  }
  float hy = spine(5.0f);
  art_shade_ellipse(&c, 5.5f, hy, 4.8f, 3.9f, [&](float nx, float ny) { return sphere_colour(skin, nx * 0.7f, ny, 1, 9); });
  // Spots down the back.
  for (int i = 0; i < 6; i++) {
    float x = 12.5f + 2.8f * (float)i;
    art_fill_ellipse(&c, x, spine(x) + (i % 2 ? 1.6f : -1.6f), 0.8f, 0.8f, art_ramp(spots, 3));
  }
  // Eyes bulge at the sides of the head.
  for (int side = -1; side <= 1; side += 2) {
    int ey = (int)std::floor(hy + (float)side * 2.8f);
    art_put(&c, 5, ey, art_ramp(R_GOLD, 1));
    art_put(&c, 6, ey, art_ramp(R_GOLD, 3));
    art_put(&c, 5 + (side < 0 ? 0 : 1), ey, K);
  }
  art_put(&c, 1, (int)std::floor(hy) - 1, art_ramp(skin, 9));
  art_put(&c, 1, (int)std::floor(hy) + 1, art_ramp(skin, 9));
  if (resting && t % 5 >= 2) {
    int ty = (int)std::floor(hy);
    art_put(&c, 0, ty, art_ramp(R_RED, 4));
    art_put(&c, 0, ty - (t % 2), art_ramp(R_RED, 3));
  }
  art_outline(&c, K, T);
  return c;
}

std::vector<ArtCanvas> sheet_gecko(int style) {
  std::vector<ArtCanvas> f;
  for (int t = 0; t < 8; t++) f.push_back(gecko_frame(t, false, style));
  for (int t = 0; t < 10; t++) f.push_back(gecko_frame(t, true, style));
  return f;
}

// --- the scorpion ----------------------------------------------------------------

// Seen from above, pincers forward (up), the tail curled round to one side
// with its sting over the back, eight legs stepping.
std::vector<ArtCanvas> sheet_scorpion(int style) {
  std::vector<ArtCanvas> f;
  int shell = style == STYLE_DOVETON ? R_VIOLET : R_ORANGE;
  int tail = style == STYLE_DOVETON ? R_PURPLE : R_BROWN;
  int legs = style == STYLE_DOVETON ? art_ramp(R_PINK, 5) : art_ramp(R_SAND, 5);
  for (int t = 0; t < 20; t++) {
    ArtCanvas c = art_canvas(24, 24, T);
    float phase = 2.0f * PI * (float)t / 20.0f;
    // Legs, four a side, with a knee.
    for (int i = 0; i < 4; i++) {
      float y = 9.5f + 2.2f * (float)i;
      for (int side = -1; side <= 1; side += 2) {
        float k = 1.4f * std::sin(phase * 2.0f + (float)i * 1.6f + (side < 0 ? 0.0f : PI));
        float kx = 12.0f + (float)side * 7.0f, ky = y - 1.5f + k * 0.5f;
        float fx = 12.0f + (float)side * 10.0f, fy = y + 1.5f + k;
        art_line(&c, 12, (int)y, (int)std::floor(kx), (int)std::floor(ky), legs);
        art_line(&c, (int)std::floor(kx), (int)std::floor(ky), (int)std::floor(fx), (int)std::floor(fy), legs);
      }
    }
    // Arms and big pincers whose jaws open and close.
    float grab = 0.5f + 0.5f * std::sin(phase * 2.0f);
    for (int side = -1; side <= 1; side += 2) {
      float sx = (float)side;
      art_thick_line(&c, 12.0f + sx * 2.5f, 7.5f, 12.0f + sx * 6.0f, 6.5f, 1.0f, art_ramp(shell, 6));
      art_thick_line(&c, 12.0f + sx * 6.0f, 6.5f, 12.0f + sx * 6.5f, 4.0f, 1.0f, art_ramp(shell, 6));
      art_shade_ellipse(&c, 12.0f + sx * 6.5f, 3.2f, 2.6f, 2.9f, [&](float nx, float ny) { return sphere_colour(shell, nx, ny, 1, 9); });
      // The gap between the jaws, on the inner side.
      float gx = 12.0f + sx * (5.2f - grab * 0.8f);
      art_line(&c, (int)std::floor(gx), 0, (int)std::floor(12.0f + sx * 6.3f), 2, T);
      if (grab > 0.5f) art_put(&c, (int)std::floor(gx - sx), 1, T);
    }
    // The body: head shield and ringed back.
    art_shade_ellipse(&c, 12.0f, 12.0f, 4.6f, 6.0f, [&](float nx, float ny) {
      if (ny > -0.35f && std::fmod((ny + 1.0f) * 3.5f, 1.0f) < 0.22f) return art_ramp(shell, 9);
      return sphere_colour(shell, nx, ny, 1, 10);
    });
    art_put(&c, 11, 8, K);
    art_put(&c, 13, 8, K);
    // The tail: from the back end, round to the right and up, the sting
    // pointing in over the body. It swings a little.
    float sway = 0.8f * std::sin(phase);
    const float path[7][2] = {{12.0f, 18.5f}, {13.5f, 20.6f}, {16.0f, 21.3f}, {18.3f, 20.0f},
                              {19.2f, 17.4f}, {18.6f, 14.8f}, {17.0f, 13.0f}};
    for (int i = 0; i < 7; i++) {
      float w = (float)i / 6.0f;
      art_shade_ellipse(&c, path[i][0] + sway * w, path[i][1] - sway * w * 0.5f, 2.0f - 0.15f * (float)i, 1.9f - 0.12f * (float)i,
                        [&](float nx, float ny) { return sphere_colour(tail, nx, ny, 2, 10); });
    }
    float tx = 17.0f + sway, ty = 13.0f - sway * 0.5f;
    art_fill_polygon(&c, {tx - 0.2f, ty - 1.2f, tx + 0.8f, ty + 0.6f, tx - 3.0f, ty - 0.6f}, art_ramp(R_RED, 4));
    art_put(&c, (int)std::floor(tx - 2.0f), (int)std::floor(ty - 0.5f), art_ramp(R_YELLOW, 2));
    art_outline(&c, K, T);
    f.push_back(c);
  }
  return f;
}

// --- debris -------------------------------------------------------------------------

std::vector<ArtCanvas> sheet_scum(int style) {
  // Crumbs of mushroom: bits of cap in several colours and bits of stem.
  const int colours[12][2] = {{R_RED, 4},  {G_CREAM, -1}, {R_ORANGE, 4}, {G_CREAM2, -1},
                              {R_LIME, 4}, {R_BLUE, 5},   {G_CREAM, -1}, {R_MAGENTA, 4},
                              {R_YELLOW, 3}, {G_CREAM3, -1}, {R_TEAL, 5}, {R_VIOLET, 5}};
  static const char* const shapes[4][4] = {{".##.", "####", "###.", ".#.."},
                                           {"....", ".##.", "###.", ".#.."},
                                           {"#...", "##..", ".##.", "..#."},
                                           {".#..", "###.", ".##.", "...."}};
  std::vector<ArtCanvas> f;
  for (int i = 0; i < 12; i++) {
    ArtCanvas c = art_canvas(4, 4, T);
    int colour = colours[i][1] < 0 ? colours[i][0] : art_ramp(colours[i][0], colours[i][1] + (style == STYLE_DOVETON ? 2 : 0));
    art_stamp(&c, 0, 0, shapes[i % 4], 4, {{'#', colour}});
    // A darker pixel on the lower right gives the crumb some body.
    for (int y = 3; y >= 0; y--)
      for (int x = 3; x >= 0; x--)
        if (art_get(c, x, y) == colour) {
          art_put(&c, x, y, colours[i][1] < 0 ? G_CREAM4 : art_ramp(colours[i][0], 10));
          x = y = -1;
        }
    f.push_back(c);
  }
  return f;
}

std::vector<ArtCanvas> sheet_flak(int style) {
  // Shards of the shooter: its panel colours, the fins' red and hot sparks.
  ArtRandom rnd(1010 + (uint32_t)style * 77);
  const int ramps[6] = {R_SKY, R_SAND, R_RED, R_YELLOW, R_ORANGE, R_SKY};
  std::vector<ArtCanvas> f;
  for (int i = 0; i < 102; i++) {
    ArtCanvas c = art_canvas(8, 8, T);
    int kind = i % 6;
    int ramp = ramps[kind];
    if (style == STYLE_DOVETON && (ramp == R_SKY || ramp == R_SAND)) ramp = ramp == R_SKY ? R_ORANGE : R_GOLD;
    if (kind == 3 || kind == 4) {
      // A spark: a small star.
      int cx = 2 + rnd.below(4), cy = 2 + rnd.below(4);
      art_put(&c, cx, cy, G_HILITE);
      art_put(&c, cx - 1, cy, art_ramp(ramp, 2));
      art_put(&c, cx + 1, cy, art_ramp(ramp, 2));
      art_put(&c, cx, cy - 1, art_ramp(ramp, 3));
      art_put(&c, cx, cy + 1, art_ramp(ramp, 3));
      if (rnd.below(2)) art_put(&c, cx + 1, cy + 1, art_ramp(ramp, 6));
    } else {
      // A shard: a random triangle, lit on one side.
      std::vector<float> tri;
      float ang = rnd.unit() * 2.0f * PI;
      for (int k = 0; k < 3; k++) {
        float a = ang + (float)k * 2.1f + rnd.unit() * 0.8f;
        float r = 1.5f + rnd.unit() * 2.2f;
        tri.push_back(4.0f + r * std::cos(a));
        tri.push_back(4.0f + r * std::sin(a));
      }
      art_fill_polygon(&c, tri, art_ramp(ramp, 5));
      for (int y = 0; y < 8; y++)
        for (int x = 0; x < 8; x++)
          if (art_get(c, x, y) == art_ramp(ramp, 5) && (art_get(c, x - 1, y) == T || art_get(c, x, y - 1) == T))
            art_put(&c, x, y, art_ramp(ramp, 2));
      if (art_get(c, 4, 4) == T) art_put(&c, 4, 4, art_ramp(ramp, 5));
      art_outline(&c, art_ramp(ramp, 12), T);
    }
    f.push_back(c);
  }
  return f;
}

// --- explosions and splats --------------------------------------------------------

// A fireball that swells, breaks up into flames and leaves smoke.
std::vector<ArtCanvas> sheet_explosion(int style) {
  std::vector<ArtCanvas> f;
  int fire = style == STYLE_DOVETON ? R_MAGENTA : R_ORANGE;
  int hot = style == STYLE_DOVETON ? R_PINK : R_YELLOW;
  ArtRandom rnd(1009);
  float puff_x[6], puff_y[6];
  for (int i = 0; i < 6; i++) {
    float a = (float)i / 6.0f * 2.0f * PI + rnd.unit() * 0.6f;
    puff_x[i] = std::cos(a);
    puff_y[i] = std::sin(a);
  }
  for (int t = 0; t < 19; t++) {
    ArtCanvas c = art_canvas(16, 16, T);
    float p = (float)t / 18.0f;
    if (t < 7) {
      float r = 2.0f + (float)t * 0.95f;
      art_shade_ellipse(&c, 8.0f, 8.0f, r, r, [&](float nx, float ny) {
        float d = std::sqrt(nx * nx + ny * ny) + 0.15f * art_noise(nx * 3 + 5, ny * 3 + (float)t, 64, 9);
        if (d < 0.35f) return G_HILITE;
        if (d < 0.6f) return art_ramp(hot, 2);
        if (d < 0.85f) return art_ramp(fire, 4);
        return art_ramp(R_RED, 6);
      });
    } else {
      // Puffs drift out; fire first, then smoke that thins away.
      float spread = 3.5f + (p - 0.35f) * 7.0f;
      float size = t < 12 ? 3.2f : 3.2f - (float)(t - 12) * 0.4f;
      for (int i = 0; i < 6; i++) {
        float px = 8.0f + puff_x[i] * spread, py = 8.0f + puff_y[i] * spread - (float)(t - 7) * 0.25f;
        art_shade_ellipse(&c, px, py, size, size, [&](float nx, float ny) {
          float b = lit(nx, ny);
          if (t < 11) return b > 0.7f ? art_ramp(hot, 2) : b > 0.35f ? art_ramp(fire, 4) : art_ramp(R_RED, 7);
          return art_grey(b > 0.6f ? 5 + (t - 11) / 2 : 9 + (t - 11) / 3);
        });
      }
      if (t < 10) art_fill_ellipse(&c, 8.0f, 8.0f, 2.5f - (float)(t - 7) * 0.6f, 2.5f - (float)(t - 7) * 0.6f, art_ramp(hot, 1));
    }
    if (t < 13) art_outline(&c, art_ramp(R_RED, 12), T);
    f.push_back(c);
  }
  return f;
}

// A wet splat: drops fly out of a blob that flattens and fades.
std::vector<ArtCanvas> sheet_splat(int ramp, int size, int frames, uint32_t seed, bool chunks, int chunk_ramp) {
  std::vector<ArtCanvas> f;
  ArtRandom rnd(seed);
  struct Drop {
    float a, speed, r;
  };
  std::vector<Drop> drops;
  for (int i = 0; i < 10; i++) drops.push_back({rnd.unit() * 2.0f * PI, 0.5f + rnd.unit() * 0.6f, 0.8f + rnd.unit() * 1.2f});
  float half = (float)size / 2.0f;
  for (int t = 0; t < frames; t++) {
    ArtCanvas c = art_canvas(size, size, T);
    float p = (float)t / (float)(frames - 1);
    float blob = half * (0.55f - 0.35f * p) + 1.0f;
    int fade = (int)(p * 5.0f);  // the colour darkens as it dries
    art_shade_ellipse(&c, half, half, blob * 1.15f, blob * (1.0f - 0.3f * p), [&](float nx, float ny) {
      float n = art_noise(nx * 2.5f + 3, ny * 2.5f + 3, 64, seed);
      if (nx * nx + ny * ny > 0.55f + 0.45f * n) return -1;
      return art_ramp(ramp, shade_of(lit(nx, ny), 2 + fade, 10));
    });
    for (const Drop& d : drops) {
      float dist = half * (0.25f + d.speed * p * 1.3f);
      if (dist > half - 1.0f) continue;
      float r = d.r * (1.0f - 0.5f * p) * (float)size / 16.0f;
      float x = half + std::cos(d.a) * dist, y = half + std::sin(d.a) * dist;
      art_fill_ellipse(&c, x, y, r, r, art_ramp(ramp, 4 + fade));
      if (chunks && p < 0.7f) art_fill_rect(&c, (int)x - 1, (int)y - 1, 2, 2, art_ramp(chunk_ramp, 6));
    }
    art_outline(&c, art_ramp(ramp, 12), T);
    f.push_back(c);
  }
  return f;
}

// --- the coin ---------------------------------------------------------------------------

}  // namespace

// A gold coin spinning round its upright axis, a mushroom stamped on its face.
ArtCanvas demo_coin(int frame, int style) {
  ArtCanvas c = art_canvas(16, 16, T);
  float theta = 2.0f * PI * (float)frame / 28.0f;
  float w = std::fabs(std::cos(theta));
  int gold = style == STYLE_DOVETON ? R_SAND : R_GOLD;
  float rx = std::max(1.0f, 6.5f * w), ry = 6.5f;
  // The rim seen edge-on.
  float edge = 1.4f * std::fabs(std::sin(theta));
  float side = std::sin(theta) >= 0 ? 1.0f : -1.0f;
  if (edge > 0.3f) art_fill_ellipse(&c, 8.0f + side * edge, 8.0f, rx, ry, art_ramp(gold, 9));
  art_shade_ellipse(&c, 8.0f, 8.0f, rx, ry, [&](float nx, float ny) {
    float d = nx * nx + ny * ny;
    if (d > 0.72f) return art_ramp(gold, shade_of(lit(nx, ny), 2, 8));  // the raised rim
    // The stamp: a little mushroom in relief.
    float sx = nx * 1.4f, sy = ny * 1.4f;
    bool cap = sy < 0.05f && sx * sx + (sy + 0.05f) * (sy + 0.05f) * 1.6f < 0.5f;
    bool stem = sy >= 0.05f && sy < 0.55f && std::fabs(sx) < 0.2f;
    if (cap || stem) return art_ramp(gold, w > 0.35f ? (sx < 0 ? 1 : 6) : 4);
    return art_ramp(gold, 3 + (int)(d * 3.0f));
  });
  // A glint passes over the face now and then.
  if (frame % 14 == 3) {
    art_put(&c, 5, 4, G_HILITE);
    art_put(&c, 4, 4, art_ramp(R_YELLOW, 1));
    art_put(&c, 6, 4, art_ramp(R_YELLOW, 1));
    art_put(&c, 5, 3, art_ramp(R_YELLOW, 1));
    art_put(&c, 5, 5, art_ramp(R_YELLOW, 1));
  }
  art_outline(&c, art_ramp(gold, 13), T);
  return c;
}

namespace {

std::vector<ArtCanvas> sheet_coin(int style) {
  std::vector<ArtCanvas> f;
  for (int i = 0; i < 28; i++) f.push_back(demo_coin(i, style));
  return f;
}

// --- digits -----------------------------------------------------------------------------

const char* const SMALL_DIGITS[10][5] = {
    {"###", "#.#", "#.#", "#.#", "###"}, {".#.", "##.", ".#.", ".#.", "###"},
    {"###", "..#", "###", "#..", "###"}, {"###", "..#", ".##", "..#", "###"},
    {"#.#", "#.#", "###", "..#", "..#"}, {"###", "#..", "###", "..#", "###"},
    {"###", "#..", "###", "#.#", "###"}, {"###", "..#", ".#.", ".#.", ".#."},
    {"###", "#.#", "###", "#.#", "###"}, {"###", "#.#", "###", "..#", "###"}};

// Points rising from a kill: 3 x 5 digits, doubled across, outlined.
std::vector<ArtCanvas> sheet_small_digits(int ramp, int light) {
  std::vector<ArtCanvas> f;
  for (int d = 0; d < 10; d++) {
    ArtCanvas c = art_canvas(8, 8, T);
    for (int y = 0; y < 5; y++)
      for (int x = 0; x < 3; x++)
        if (SMALL_DIGITS[d][y][x] == '#') {
          int colour = y < 2 ? art_ramp(ramp, light) : art_ramp(ramp, light + 2);
          art_put(&c, 1 + 2 * x, 1 + y, colour);
          art_put(&c, 2 + 2 * x, 1 + y, colour);
        }
    art_outline8(&c, K, T);
    f.push_back(c);
  }
  return f;
}

// The panel's digits: the bold face three times over, gold and bevelled.
std::vector<ArtCanvas> sheet_numbers(int style) {
  std::vector<ArtCanvas> f;
  int ramp = style == STYLE_DOVETON ? R_CYAN : R_GOLD;
  for (int d = 0; d < 11; d++) {
    ArtCanvas c = art_canvas(24, 32, T);
    std::string s(1, (char)('0' + d));  // frame 11 is ':'
    int w = art_text_width(ART_CHICAGO12, s, 3);
    int x = (24 - w) / 2 + 1;
    art_big_text(&c, ART_CHICAGO12, x, 30, s, 3,
                 [&](int, int y) { return art_ramp(ramp, y < 9 ? 1 : y < 16 ? 3 : y < 23 ? 5 : 7); }, K, -1, 0, 0);
    f.push_back(c);
  }
  return f;
}

// --- tiles, shield, the UFO, life and weapon icons ---------------------------------

std::vector<ArtCanvas> sheet_yummie(int style) {
  // Multiplier tiles x2 .. x5.
  const int ramps[4] = {R_GREEN, R_SKY, R_PURPLE, R_RED};
  std::vector<ArtCanvas> f;
  for (int i = 0; i < 4; i++) {
    ArtCanvas c = art_canvas(14, 14, T);
    int ramp = style == STYLE_DOVETON ? (ramps[i] + 2) % 16 : ramps[i];
    art_paint(&c, 0, 0, 14, 14, [&](int x, int y) {
      bool corner = (x == 0 || x == 13) && (y == 0 || y == 13);
      if (corner) return -1;
      if (x == 0 || y == 0 || x == 13 || y == 13) return K;
      if (x == 1 || y == 1) return art_ramp(ramp, 2);
      if (x == 12 || y == 12) return art_ramp(ramp, 9);
      return art_ramp(ramp, 5);
    });
    static const char* const times[3] = {"#.#", ".#.", "#.#"};
    art_stamp(&c, 3, 6, times, 3, {{'#', G_HILITE}});
    for (int y = 0; y < 5; y++)
      for (int x = 0; x < 3; x++)
        if (SMALL_DIGITS[i + 2][y][x] == '#') {
          art_put(&c, 7 + x, 4 + y, G_HILITE);
          art_put(&c, 8 + x, 5 + y, art_ramp(ramp, 11));
        }
    for (int y = 0; y < 5; y++)
      for (int x = 0; x < 3; x++)
        if (SMALL_DIGITS[i + 2][y][x] == '#') art_put(&c, 7 + x, 4 + y, G_HILITE);
    f.push_back(c);
  }
  return f;
}

std::vector<ArtCanvas> sheet_shield(int style) {
  std::vector<ArtCanvas> f;
  int glow = style == STYLE_DOVETON ? R_PINK : R_CYAN;
  for (int t = 0; t < 6; t++) {
    ArtCanvas c = demo_shooter(0, style);
    // A bubble round the shooter; bright arcs run round its rim.
    art_paint(&c, 0, 0, 16, 16, [&](int x, int y) {
      float dx = (float)x + 0.5f - 8.0f, dy = (float)y + 0.5f - 8.0f;
      float d = std::sqrt(dx * dx + dy * dy);
      if (d > 7.9f) return -1;
      float a = std::atan2(dy, dx) + (float)t * PI / 3.0f;
      float arc = std::sin(a * 3.0f);
      if (d > 6.6f) return art_ramp(glow, arc > 0.5f ? 0 : arc > -0.3f ? 3 : 6);
      if (art_get(c, x, y) == T) return (x + y + t) % 3 == 0 ? art_ramp(glow, 1) : art_ramp(glow, 9);
      return -1;
    });
    f.push_back(c);
  }
  return f;
}

// The UFO: a saucer with a glass dome; its ring of lights runs round.
std::vector<ArtCanvas> sheet_fodder(int style) {
  std::vector<ArtCanvas> f;
  int hull = style == STYLE_DOVETON ? R_SAND : R_VIOLET;
  int glass = style == STYLE_DOVETON ? R_LIME : R_CYAN;
  for (int t = 0; t < 40; t++) {
    ArtCanvas c = art_canvas(20, 20, T);
    float bob = std::sin(2.0f * PI * (float)t / 40.0f) * 1.0f;
    float cy = 11.0f + bob;
    // A glow underneath flickers.
    art_fill_ellipse(&c, 10.0f, cy + 3.6f, 3.0f, 1.2f + (float)(t % 4 < 2), art_ramp(t % 4 < 2 ? R_YELLOW : R_ORANGE, 2));
    art_shade_ellipse(&c, 10.0f, cy - 2.5f, 4.5f, 4.0f, [&](float nx, float ny) {
      if (ny > 0.55f) return -1;
      float b = lit(nx, ny);
      return b > 0.8f ? G_HILITE : art_ramp(glass, shade_of(b, 1, 8));
    });
    art_shade_ellipse(&c, 10.0f, cy + 0.5f, 9.5f, 3.4f, [&](float nx, float ny) {
      return art_ramp(hull, shade_of(lit(nx * 0.8f, ny * 1.3f - 0.2f), 2, 11));
    });
    // Lights on the rim: eight, one lit brightly and running round.
    for (int i = 0; i < 8; i++) {
      float a = (float)i / 8.0f * 2.0f * PI + (float)t / 40.0f * 2.0f * PI;
      if (std::sin(a) < -0.2f) continue;  // behind the saucer
      int lx = (int)std::lround(10.0f + 8.0f * std::cos(a)), ly = (int)std::lround(cy + 0.5f + 1.6f * std::sin(a));
      bool on = (i + t / 5) % 4 == 0;
      art_put(&c, lx, ly, on ? art_ramp(R_RED, 3) : art_ramp(R_GOLD, 2));
    }
    art_outline(&c, K, T);
    f.push_back(c);
  }
  return f;
}

}  // namespace

// The five weapon icons, 14 x 14: the curve gun, free move, the machine gun,
// the shield and the padlock.
ArtCanvas demo_weapon_icon(int weapon, int style) {
  static const char* const art[5][14] = {
      {"..............", "......oooo....", "....oo....o...", "...o.......o..",
       "..o.........o.", "..o.........o.", ".o.........ooo", ".o..........o.",
       ".o............", "..o...........", "..o...........", "...ss.........",
       "..ssss........", "...ss........."},
      {"......ww......", ".....wwww.....", "....wwwwww....", "......ww......",
       "..w...ww...w..", ".ww...ww...ww.", "wwwwwwwwwwwwww", "wwwwwwwwwwwwww",
       ".ww...ww...ww.", "..w...ww...w..", "......ww......", "....wwwwww....",
       ".....wwww.....", "......ww......"},
      {"..............", "..o...o...o...", ".oyo.oyo.oyo..", ".oyo.oyo.oyo..",
       ".oyo.oyo.oyo..", ".oyo.oyo.oyo..", ".ooo.ooo.ooo..", ".bbb.bbb.bbb..",
       ".bbb.bbb.bbb..", ".ddd.ddd.ddd..", "..............", "sssssssssssss.",
       "sddddddddddds.", "sssssssssssss."},
      {"..............", "..cccccccccc..", ".cwwwwwwwwwwc.", ".cwbbbbbbbbwc.",
       ".cwbbbbbbbbwc.", ".cwbbwwwwbbwc.", ".cwbbwwwwbbwc.", ".cwbbbbbbbbwc.",
       "..cwbbbbbbwc..", "..cwbbbbbbwc..", "...cwbbbbwc...", "....cwbbwc....",
       ".....cwwc.....", "......cc......"},
      {"..............", ".....ssss.....", "....s....s....", "...s......s...",
       "...s......s...", "...s......s...", "..gggggggggg..", "..gyyyyyyyyg..",
       "..gyyyddyyyg..", "..gyyyddyyyg..", "..gyyyydyyyg..", "..gyyyydyyyg..",
       "..gyyyyyyyyg..", "..gggggggggg.."}};
  ArtCanvas c = art_canvas(14, 14, T);
  int tone = style == STYLE_DOVETON ? 2 : 0;
  art_stamp(&c, 0, 0, art[weapon], 14,
            {{'o', art_ramp(R_ORANGE, 4 + tone)}, {'s', G_STEEL},
             {'#', art_ramp(R_SKY, 3)}, {'w', art_ramp(R_SKY, 1 + tone)},
             {'y', art_ramp(R_YELLOW, 2)}, {'b', art_ramp(R_BLUE, 4 + tone)},
             {'d', art_ramp(R_BROWN, 9)}, {'c', art_ramp(R_CYAN, 7)},
             {'g', art_ramp(R_GOLD, 7)}});
  art_outline(&c, K, T);
  return c;
}

namespace {

std::vector<ArtCanvas> sheet_life(int style) {
  ArtCanvas c = demo_shooter(0, style);
  return {c};
}

std::vector<ArtCanvas> sheet_wpn_none(int) {
  // An empty socket: a dim ring.
  ArtCanvas c = art_canvas(16, 16, T);
  art_paint(&c, 0, 0, 16, 16, [&](int x, int y) {
    float dx = (float)x + 0.5f - 8.0f, dy = (float)y + 0.5f - 8.0f;
    float d = std::sqrt(dx * dx + dy * dy);
    if (d > 6.5f || d < 4.5f) return -1;
    return dx + dy < 0 ? art_grey(12) : art_grey(9);
  });
  return {c};
}

}  // namespace

std::vector<ArtCanvas> demo_sheet_frames(int sheet, int style) {
  switch (DEMO_SPRITES[sheet].pict_id) {
    case 1000: return sheet_shroom(style);
    case 1001: return sheet_pede(style);
    case 1002: return sheet_shooter(style);
    case 1003: return sheet_shot(style);
    case 1004: return sheet_flea(style);
    case 1005: return sheet_gecko(style);
    case 1006: return sheet_scorpion(style);
    case 1007: return sheet_scum(style);
    case 1008: return sheet_small_digits(style == STYLE_DOVETON ? R_PINK : R_YELLOW, 1);
    case 1009: return sheet_explosion(style);
    case 1010: return sheet_flak(style);
    case 1011: return sheet_splat(style == STYLE_DOVETON ? R_TEAL : R_LIME, 16, 16, 1011, false, 0);
    case 1012: return sheet_splat(style == STYLE_DOVETON ? R_MAGENTA : R_RED, 16, 16, 1012, false, 0);
    case 1013: return sheet_coin(style);
    case 1014: return sheet_splat(style == STYLE_DOVETON ? R_VIOLET : R_ORANGE, 32, 9, 1014, true, R_BROWN);
    case 1015: return sheet_yummie(style);
    case 1016: return sheet_ricochet(style);
    case 1017: return sheet_fodder(style);
    case 1018: return sheet_small_digits(style == STYLE_DOVETON ? R_LIME : R_CYAN, 1);
    case 1019: return sheet_shield(style);
    case 1020: return sheet_splat(style == STYLE_DOVETON ? R_SKY : R_GREEN, 32, 9, 1020, true, R_LIME);
    case 1100: return sheet_numbers(style);
    case 1101: return sheet_life(style);
    case 1102: return sheet_wpn_none(style);
    default: return {demo_weapon_icon(DEMO_SPRITES[sheet].pict_id - 1103, style)};
  }
}

ArtCanvas demo_sheet_picture(const DemoSpriteLayout& l, const std::vector<ArtCanvas>& frames) {
  if (l.margin_x == 0 && l.margin_y == 0) return frames.at(0);
  int w = 2 * l.margin_x + l.frames * l.width + (l.frames - 1);
  int h = 2 * l.margin_y + l.height;
  ArtCanvas c = art_canvas(w, h, T);
  for (int k = 0; k < l.frames && k < (int)frames.size(); k++)
    art_blit(&c, frames[(size_t)k], l.margin_x + k * (l.width + 1), l.margin_y, -1);
  return c;
}
