// Palette conversion, fades and tints.
#include <gtest/gtest.h>

#include <vector>

#include "platform/screen.h"

namespace {

Palette filled(int32_t v) {
  Palette p;
  for (PaletteEntry& e : p.entry) e = {v, v, v};
  return p;
}

TEST(Palette, LookupTableTakesTheHighByteOfEachComponent) {
  Palette p = filled(0);
  p[7] = {65535, 32768, 0};
  p[8] = {0x12FF, 0x3400, 0x56AB};
  uint32_t lut[256];
  plat_palette_lut(p, lut);
  EXPECT_EQ(lut[7], 0xFFFF8000u);
  EXPECT_EQ(lut[8], 0xFF123456u);
  EXPECT_EQ(lut[0], 0xFF000000u);
}

TEST(Palette, FastAndPlainConversionAgree) {
  uint32_t lut[256];
  for (int i = 0; i < 256; i++) lut[i] = 0x01000193u * (uint32_t)(i + 1) ^ 0xA5A5A5A5u;
  std::vector<uint8_t> src(SCREEN_PIXELS + 77);
  uint32_t x = 99;
  for (uint8_t& b : src) b = (uint8_t)((x = x * 1664525u + 1013904223u) >> 24);
  // Whole blocks of 64, tails and odd starting points.
  for (int count : {0, 1, 63, 64, 65, 200, SCREEN_PIXELS}) {
    for (int start : {0, 3}) {
      std::vector<uint32_t> a(count + 1, 7), b(count + 1, 7);
      plat_convert_pixels(src.data() + start, a.data(), count, lut);
      plat_convert_pixels_plain(src.data() + start, b.data(), count, lut);
      ASSERT_EQ(a, b) << "count " << count << " start " << start;
      for (int i = 0; i < count; i += 97) ASSERT_EQ(a[i], lut[src[start + i]]);
      ASSERT_EQ(a[count], 7u) << "wrote past the end";
    }
  }
}

TEST(Palette, FadeStepsTruncateTowardZero) {
  Palette white = filled(65535), black = filled(0), out;
  plat_fade_step(white, black, 10, 20, &out);
  EXPECT_EQ(out[0].r, 32768);  // 65535 + (10 * -65535) / 20
  EXPECT_EQ(out[255].b, 32768);
  plat_fade_step(white, black, 20, 20, &out);
  EXPECT_EQ(out[3].g, 0);
  // Upward: 0 + 1 * 65535 / 20 = 3276 (not rounded to 3277).
  plat_fade_step(black, white, 1, 20, &out);
  EXPECT_EQ(out[0].r, 3276);
}

TEST(Palette, FadeToColourEndsOnTheTargetAndZeroStepsDoNothing) {
  plat_palette = filled(1000);
  plat_fade_to_colour(0, {5, 5, 5});
  EXPECT_EQ(plat_palette[9].r, 1000);
  plat_fade_to_colour(3, {0, 40000, 65535});
  for (int i = 0; i < 256; i++) {
    ASSERT_EQ(plat_palette[i].g, 40000);
    ASSERT_EQ(plat_shown_palette[i].b, 65535);
  }
}

TEST(Palette, TintKeepsLightnessAndClamps) {
  Palette p = filled(0), out;
  p[1] = {65535, 65535, 65535};  // lightness 65535
  p[2] = {65535, 0, 0};          // lightness 32767
  p[3] = {20000, 30000, 40000};  // lightness 30000
  plat_tint(p, {65535, 0, 0}, &out);
  EXPECT_EQ(out[1].r, 65535);  // 65535 * 65535 / 32767, clamped, not wrapped
  EXPECT_EQ(out[1].g, 0);
  EXPECT_EQ(out[2].r, 65535 * 32767 / 32767);
  plat_tint(p, {0x7FFF, 0x7FFF, 0x7FFF}, &out);
  EXPECT_EQ(out[3].r, 30000);
  EXPECT_EQ(out[3].g, 30000);
  EXPECT_EQ(out[3].b, 30000);
  EXPECT_EQ(out[0].r, 0);
  // A black tint counts as lightness 1 rather than dividing by zero.
  plat_tint(p, {0, 0, 0}, &out);
  EXPECT_EQ(out[1].r, 0);
}

}  // namespace
