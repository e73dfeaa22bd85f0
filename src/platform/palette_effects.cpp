// The palette effects: setting and filling the working palette, fades
// (paced on the program clock, pumping events between steps) and the
// lightness tints.
#include <algorithm>

#include "platform/clock.h"
#include "platform/input.h"
#include "platform/screen.h"

namespace {
// The shortest a fade step may last, in nanoseconds (7 ms).
constexpr uint64_t FADE_STEP_NS = 7000000;
}  // namespace

void plat_set_palette(const Palette& palette, bool show_now) {
  plat_palette = palette;
  if (show_now) plat_show();
}

void plat_fill_palette(PaletteEntry colour, bool show_now) {
  for (PaletteEntry& e : plat_palette.entry) e = colour;
  if (show_now) plat_show();
}

// Step i of steps moves each channel i/steps of the way from start to target, so r 0 to 1000 in 4
// steps gives 250 at i 1 and exactly target at i == steps; the 64-bit product keeps i times the
// difference from overflowing.
void plat_fade_step(const Palette& start, const Palette& target, int i, int steps, Palette* out) {
  for (int k = 0; k < 256; k++) {
    const PaletteEntry &a = start[k], &b = target[k];
    (*out)[k].r = (int32_t)(a.r + (int64_t)i * (b.r - a.r) / steps);
    (*out)[k].g = (int32_t)(a.g + (int64_t)i * (b.g - a.g) / steps);
    (*out)[k].b = (int32_t)(a.b + (int64_t)i * (b.b - a.b) / steps);
  }
}

void plat_fade_to_palette(const Palette& target, int steps) {
  // Each step works from this copy rather than from the previous step, so rounding never builds
  // up.
  const Palette start = plat_palette;
  // Counting from 1 skips re-showing the unchanged palette; steps of 0 or less changes nothing.
  for (int i = 1; i <= steps; i++) {
    // A step lasts at least 7 ms; with vsync its present takes a refresh.
    const uint64_t t0 = plat_now_ns();
    plat_fade_step(start, target, i, steps, &plat_palette);
    plat_show();
    // Timed from the step's start, so drawing and presenting count toward the 7 ms.
    plat_wait_until_ns(t0 + FADE_STEP_NS);
  }
}

void plat_fade_to_colour(int steps, PaletteEntry colour) {
  Palette target;
  for (PaletteEntry& e : target.entry) e = colour;
  plat_fade_to_palette(target, steps);
}

void plat_tint(const Palette& in, PaletteEntry tint, Palette* out) {
  int64_t tmax = std::max({tint.r, tint.g, tint.b}), tmin = std::min({tint.r, tint.g, tint.b});
  // The tint's own lightness, at least 1 so the division below never divides by zero.
  int64_t T = std::max<int64_t>(1, (tmax + tmin) / 2);
  for (int k = 0; k < 256; k++) {
    const PaletteEntry& e = in[k];
    // The entry's lightness: the mean of its brightest and dimmest channel.
    int64_t L = ((int64_t)std::max({e.r, e.g, e.b}) + std::min({e.r, e.g, e.b})) / 2;
    auto comp = [&](int32_t t) {
      // Scales the tint channel by L/T, so an entry as light as the tint becomes the tint itself.
      return (int32_t)std::clamp<int64_t>((int64_t)t * L / T, 0, 65535);
    };
    (*out)[k] = {comp(tint.r), comp(tint.g), comp(tint.b)};
  }
}

void plat_tint_palette(PaletteEntry tint, bool show_now) {
  Palette out;
  plat_tint(plat_palette, tint, &out);
  plat_palette = out;
  if (show_now) plat_show();
}

// With T 0x7FFF, every channel comes out as the entry's own lightness L, which turns each entry
// grey.
void plat_grey_palette() { plat_tint_palette({0x7FFF, 0x7FFF, 0x7FFF}, true); }
