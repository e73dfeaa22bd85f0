// The icon: each pixel averages a grid of samples, and each sample takes
// the colour of the first layer (front to back) whose shape or black
// outline covers it. Shapes are distances from their edge (negative
// inside), in units of the icon's width, so one drawing serves every size.
#include "platform/icon.h"

#include <SDL3/SDL.h>

#include <algorithm>
#include <cmath>

namespace {

struct Rgb {
  float r, g, b;
};
struct Point {
  float x, y;
};

// The hues of the game's sprites, and their creams and outline.
constexpr Rgb RED = {225, 35, 35};
constexpr Rgb GREEN = {45, 175, 65};
constexpr Rgb YELLOW = {250, 235, 70};
constexpr Rgb CREAM[3] = {{248, 238, 205}, {228, 208, 165}, {190, 165, 120}};
constexpr Rgb WHITE = {250, 250, 250};
constexpr Rgb INK = {0, 0, 0};

// Shade s (0 pale .. 5 the hue .. 13 nearly black) of a hue: towards white
// above the hue, towards a dark, slightly blue shade below it.
Rgb shade(Rgb h, float s) {
  if (s <= 5.0f) {
    const float t = (s + 1.0f) / 6.0f;
    return {255 * (1 - t) + h.r * t, 255 * (1 - t) + h.g * t, 255 * (1 - t) + h.b * t};
  }
  const float f = (s - 5.0f) / 8.0f;
  const Rgb d = {h.r * 0.10f + 6, h.g * 0.10f + 4, h.b * 0.12f + 22};
  return {h.r + (d.r - h.r) * f, h.g + (d.g - h.g) * f, h.b + (d.b - h.b) * f};
}

// A ball's normal (nx, ny) lit from the upper left, a little in front, as
// a shade between light and dark.
Rgb ball(Rgb hue, float nx, float ny, float light, float dark) {
  const float nz2 = 1.0f - nx * nx - ny * ny;
  const float nz = nz2 > 0 ? std::sqrt(nz2) : 0.0f;
  const float lit = std::clamp(-0.45f * nx - 0.62f * ny + 0.64f * nz, 0.0f, 1.0f);
  return shade(hue, dark - lit * (dark - light));
}

float circle(Point p, Point c, float r) { return std::hypot(p.x - c.x, p.y - c.y) - r; }

// Close to the true distance near the edge, which is all the outline needs.
float ellipse(Point p, Point c, float rx, float ry) {
  const float x = p.x - c.x, y = p.y - c.y;
  const float k0 = std::hypot(x / rx, y / ry), k1 = std::hypot(x / (rx * rx), y / (ry * ry));
  return k1 > 0 ? k0 * (k0 - 1.0f) / k1 : -std::min(rx, ry);
}

float box(Point p, float x0, float y0, float x1, float y1, float round) {
  const float hx = (x1 - x0) / 2 - round, hy = (y1 - y0) / 2 - round;
  const float dx = std::fabs(p.x - (x0 + x1) / 2) - hx, dy = std::fabs(p.y - (y0 + y1) / 2) - hy;
  return std::hypot(std::max(dx, 0.0f), std::max(dy, 0.0f)) + std::min(std::max(dx, dy), 0.0f) -
         round;
}

float stroke(Point p, Point a, Point b, float half_width) {
  const float vx = b.x - a.x, vy = b.y - a.y;
  const float t = std::clamp(((p.x - a.x) * vx + (p.y - a.y) * vy) / (vx * vx + vy * vy), 0.0f, 1.0f);
  return std::hypot(p.x - a.x - vx * t, p.y - a.y - vy * t) - half_width;
}

// --- the mushroom: the game's 16-pixel mushroom, scaled ----------------------
constexpr float M = 1.0f / 16.0f;
constexpr Point CAP = {8 * M, 8 * M};
constexpr float CAP_R = 7 * M;
constexpr float CAP_FLAT = CAP.y + 0.25f * CAP_R;  // below it, the cap is cut off
constexpr float RIM = CAP.y + 0.05f * CAP_R;       // below it, the rim's shadow
constexpr float SPOTS[4][3] = {{5.0f, 4.0f, 1.3f}, {10.5f, 3.0f, 1.0f}, {11.5f, 6.5f, 1.1f},
                               {3.0f, 7.0f, 0.8f}};

float cap(Point p) { return std::max(ellipse(p, CAP, CAP_R, CAP_R), p.y - CAP_FLAT); }
// The stem, flared at the foot.
float stem(Point p) {
  return std::min(box(p, 5.5f * M, 8 * M, 10.5f * M, 13.5f * M, 0.5f * M),
                  box(p, 4.5f * M, 12.5f * M, 11.5f * M, 15.2f * M, 1.2f * M));
}
float mushroom(Point p) { return std::min(cap(p), stem(p)); }

Rgb mushroom_colour(Point p) {
  if (cap(p) < 0) {
    for (const auto& s : SPOTS)
      if (circle(p, {(s[0] + 0.5f) * M, (s[1] + 0.5f) * M}, s[2] * M) < 0) return shade(RED, 0);
    if (p.y > RIM) return shade(RED, 9);
    const float nx = (p.x - CAP.x) / CAP_R, ny = (p.y - CAP.y) / CAP_R;
    return ball(RED, nx, ny * 0.9f - 0.1f, 2, 10);
  }
  // Lit from the left in three bands, as the sprite's stem is.
  const float across = (p.x - CAP.x) / (1.5f * M);
  return CREAM[across < -1 ? 0 : across < 1 ? 1 : 2];
}

// --- the centipede: a head peeping out in front of the stem, one segment
// of its body behind it -------------------------------------------------------
constexpr Point HEAD = {0.28f, 0.80f};
constexpr float HEAD_R = 0.15f;
constexpr Point BODY = {0.135f, 0.845f};
constexpr float BODY_R = 0.09f;
constexpr float FEELER_W = 0.018f;

Point feeler(int side, int joint) {
  const float s = (float)side;
  static const Point joints[3] = {{0.30f, -0.85f}, {0.55f, -1.45f}, {0.95f, -1.65f}};
  return {HEAD.x + s * joints[joint].x * HEAD_R, HEAD.y + joints[joint].y * HEAD_R};
}
float feelers(Point p) {
  float d = 1e9f;
  for (int side = -1; side <= 1; side += 2)
    for (int j = 0; j < 2; j++) d = std::min(d, stroke(p, feeler(side, j), feeler(side, j + 1), FEELER_W));
  return d;
}
float head(Point p) { return std::min(circle(p, HEAD, HEAD_R), feelers(p)); }

Rgb head_colour(Point p) {
  if (circle(p, HEAD, HEAD_R) >= 0) return shade(YELLOW, 4);  // a feeler
  for (int side = -1; side <= 1; side += 2) {
    const Point eye = {HEAD.x + (float)side * 0.40f * HEAD_R, HEAD.y - 0.12f * HEAD_R};
    if (circle(p, {eye.x + 0.12f * HEAD_R, eye.y + 0.02f * HEAD_R}, 0.15f * HEAD_R) < 0) return INK;
    if (circle(p, eye, 0.31f * HEAD_R) < 0) return WHITE;
  }
  return ball(RED, (p.x - HEAD.x) / HEAD_R, (p.y - HEAD.y) / HEAD_R, 1, 11);
}

float body(Point p) { return circle(p, BODY, BODY_R); }
Rgb body_colour(Point p) {
  const float nx = (p.x - BODY.x) / BODY_R, ny = (p.y - BODY.y) / BODY_R;
  if (std::fabs(nx + 0.35f * ny) < 0.13f) return shade(GREEN, 10);  // between two plates
  return ball(GREEN, nx, ny, 1, 11);
}

struct Layer {
  float (*shape)(Point);
  Rgb (*colour)(Point);
};
const Layer FULL[] = {{head, head_colour}, {body, body_colour}, {mushroom, mushroom_colour}};
const Layer SMALL[] = {{mushroom, mushroom_colour}};

// Below this size the centipede would be a smudge.
constexpr int CENTIPEDE_FROM = 48;
// Samples a side, per pixel: the small sizes are sampled once at each
// pixel's centre, which keeps them as crisp as the sprites.
int samples_for(int size) { return size < CENTIPEDE_FROM ? 1 : 4; }

}  // namespace

bool plat_draw_icon(int size, uint8_t* rgba) {
  if (size < 1 || size > PLAT_ICON_MAX || !rgba) return false;
  const bool full = size >= CENTIPEDE_FROM;
  const Layer* layers = full ? FULL : SMALL;
  const int layer_count = full ? (int)SDL_arraysize(FULL) : (int)SDL_arraysize(SMALL);
  // One pixel at the smallest sizes, as the sprites have; a bolder line
  // than a hairline at the large ones.
  const float outline = std::max(1.0f / (float)size, 0.035f);
  const int n = samples_for(size);
  for (int y = 0; y < size; y++)
    for (int x = 0; x < size; x++) {
      float r = 0, g = 0, b = 0, a = 0;
      for (int sy = 0; sy < n; sy++)
        for (int sx = 0; sx < n; sx++) {
          const Point p = {((float)x + ((float)sx + 0.5f) / (float)n) / (float)size,
                           ((float)y + ((float)sy + 0.5f) / (float)n) / (float)size};
          for (int i = 0; i < layer_count; i++) {
            const float d = layers[i].shape(p);
            if (d >= outline) continue;
            const Rgb c = d < 0 ? layers[i].colour(p) : INK;
            r += c.r;
            g += c.g;
            b += c.b;
            a += 1;
            break;
          }
        }
      uint8_t* out = rgba + ((size_t)y * (size_t)size + (size_t)x) * 4;
      const float covered = a > 0 ? a : 1;
      out[0] = (uint8_t)std::lround(std::clamp(r / covered, 0.0f, 255.0f));
      out[1] = (uint8_t)std::lround(std::clamp(g / covered, 0.0f, 255.0f));
      out[2] = (uint8_t)std::lround(std::clamp(b / covered, 0.0f, 255.0f));
      out[3] = (uint8_t)std::lround(a * 255.0f / (float)(n * n));
    }
  return true;
}

void plat_set_window_icon(SDL_Window* window) {
  constexpr int SIZE = 64;
  SDL_Surface* icon = SDL_CreateSurface(SIZE, SIZE, SDL_PIXELFORMAT_RGBA32);
  if (!icon) return;
  static uint8_t pixels[SIZE * SIZE * 4];
  plat_draw_icon(SIZE, pixels);
  for (int y = 0; y < SIZE; y++)
    SDL_memcpy(static_cast<uint8_t*>(icon->pixels) + (size_t)y * (size_t)icon->pitch,
               pixels + (size_t)y * SIZE * 4, SIZE * 4);
  SDL_SetWindowIcon(window, icon);
  SDL_DestroySurface(icon);
}
