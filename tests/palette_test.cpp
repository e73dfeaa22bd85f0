// Palette conversion, fades and tints.
#include <gtest/gtest.h>

#include <vector>

#include "platform/clock.h"
#include "platform/screen.h"

namespace {

// Every entry gets v in all three components, a uniform start that single entries are then set
// over.
Palette filled(int32_t v) {
  Palette p;
  for (PaletteEntry& e : p.entry) e = {v, v, v};
  return p;
}

// Each component is 16-bit, and the table packs 0xFF alpha with the high byte of r, g and b; low
// bytes are dropped, not rounded, so {0x12FF, 0x3400, 0x56AB} gives 0xFF123456 and 32768 gives
// 0x80.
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

// Converts through the forced form and checks every pixel against the
// table itself: whole blocks of 64, tails and odd starting points.
void expect_form_converts(PlatConvertForm form) {
  uint32_t lut[256];
  // The multiplier is odd, so i + 1 times it is distinct for each i, and the xor keeps them
  // distinct: all 256 entries differ, and reading the wrong index fails the check.
  for (int i = 0; i < 256; i++) lut[i] = 0x01000193u * (uint32_t)(i + 1) ^ 0xA5A5A5A5u;
  // The 77 spare bytes let the run start at offset 3 with a count of a whole screen without
  // reading past the buffer.
  std::vector<uint8_t> src(SCREEN_PIXELS + 77);
  uint32_t x = 99;
  // A fixed seed for this generator gives the same pseudo-random bytes (its top byte each step) on
  // every run.
  for (uint8_t& b : src) b = (uint8_t)((x = x * 1664525u + 1013904223u) >> 24);
  ASSERT_TRUE(plat_force_convert_form(form));
  // The counts cover nothing, one, just below, at and just above a block of 64, several blocks,
  // and a whole screen; start 3 gives an unaligned source.
  for (int count : {0, 1, 63, 64, 65, 200, SCREEN_PIXELS}) {
    for (int start : {0, 3}) {
      // One slot past count is preset to 7, so a write beyond the end shows.
      std::vector<uint32_t> a(count + 1, 7);
      plat_convert_pixels(src.data() + start, a.data(), count, lut);
      for (int i = 0; i < count; i++)
        ASSERT_EQ(a[i], lut[src[start + i]]) << "count " << count << " start " << start << " at " << i;
      ASSERT_EQ(a[count], 7u) << "wrote past the end";
    }
  }
  // This puts the conversion back on the fastest available form for the tests that follow.
  plat_force_convert_form(PLAT_CONVERT_FASTEST);
}

TEST(Palette, ThePlainConversionGivesTheTableEntries) {
  ASSERT_TRUE(plat_convert_form_available(PLAT_CONVERT_PLAIN));
  expect_form_converts(PLAT_CONVERT_PLAIN);
}

TEST(Palette, TheFastConversionGivesTheTableEntries) {
  if (!plat_convert_form_available(PLAT_CONVERT_VBMI)) {
    // When the form cannot run, forcing it must be refused before the test is skipped.
    EXPECT_FALSE(plat_force_convert_form(PLAT_CONVERT_VBMI)) << "a form that cannot run is not taken";
    GTEST_SKIP() << "this processor (or build) lacks AVX-512 VBMI: the fast form cannot run here";
  }
  expect_form_converts(PLAT_CONVERT_VBMI);
}

TEST(Palette, FadeStepsTruncateTowardZero) {
  Palette white = filled(65535), black = filled(0), out;
  // Halfway: 10 * -65535 / 20 = -32767.5, truncated to -32767, so 65535 - 32767 = 32768; rounding
  // down would give 32767.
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
  // After the last of the three steps, the working and the shown palette both hold the target
  // exactly.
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
  // Output is the tint component times the entry's lightness over the tint's lightness; a grey
  // tint of lightness 32767 gives 32767 * 30000 / 32767 = 30000 in each channel.
  plat_tint(p, {0x7FFF, 0x7FFF, 0x7FFF}, &out);
  EXPECT_EQ(out[3].r, 30000);
  EXPECT_EQ(out[3].g, 30000);
  EXPECT_EQ(out[3].b, 30000);
  EXPECT_EQ(out[0].r, 0);
  // A black tint counts as lightness 1 rather than dividing by zero.
  plat_tint(p, {0, 0, 0}, &out);
  EXPECT_EQ(out[1].r, 0);
}

TEST(Palette, FadeToPaletteStepsSevenMillisecondsEachAndEndsShown) {
  // The simulated clock starts at 1000 ms, so four 7 ms steps end at 1028.
  plat_use_simulated_clock(1000);
  plat_palette = filled(0);
  plat_shown_palette = filled(0);
  Palette target;
  // i * 257 spans 0 to 65535 as i goes from 0 to 255, since 255 * 257 = 65535.
  for (int i = 0; i < 256; i++) target[i] = {i * 257, 65535 - i * 257, 1000};
  plat_fade_to_palette(target, 4);
  EXPECT_EQ(plat_now_ms(), 1028u) << "four steps of 7 ms";
  for (int i = 0; i < 256; i++) {
    ASSERT_EQ(plat_palette[i].r, i * 257);
    ASSERT_EQ(plat_palette[i].g, 65535 - i * 257);
    ASSERT_EQ(plat_shown_palette[i].b, 1000);
  }
  plat_fade_to_palette(filled(5), 0);  // no steps: nothing, not even time
  EXPECT_EQ(plat_now_ms(), 1028u);
  EXPECT_EQ(plat_palette[3].r, 3 * 257);
  plat_use_real_clock();
}

TEST(Palette, TintAndGreyWorkOnTheWorkingPalette) {
  plat_palette = filled(0);
  plat_palette[1] = {65535, 0, 0};          // lightness 32767
  plat_palette[2] = {20000, 30000, 40000};  // lightness 30000
  plat_palette[3] = {65535, 65535, 65535};  // lightness 65535
  const Palette before = plat_palette;
  plat_shown_palette = filled(77);
  // With false only the working palette changes, and the shown one keeps its 77s; true then copies
  // the result to the shown palette.
  plat_tint_palette({0, 65535, 0}, false);  // shades of green, not shown yet
  EXPECT_EQ(plat_palette[1].g, 65535);      // 65535 x 32767 / 32767
  EXPECT_EQ(plat_palette[2].g, 60000);      // 65535 x 30000 / 32767, truncated
  EXPECT_EQ(plat_palette[2].r, 0);
  EXPECT_EQ(plat_palette[3].g, 65535) << "clamped";
  EXPECT_EQ(plat_shown_palette[2].g, 77);
  plat_tint_palette({0, 65535, 0}, true);
  EXPECT_EQ(plat_shown_palette[2].g, plat_palette[2].g);

  plat_palette = before;
  plat_grey_palette();  // the mid-grey tint, shown at once
  // Black stays 0; the others become their lightness in every channel.
  const int32_t greys[4] = {0, 32767, 30000, 65535};
  for (int i = 0; i < 4; i++) {
    EXPECT_EQ(plat_palette[i].r, greys[i]) << i;
    EXPECT_EQ(plat_palette[i].g, greys[i]) << i;
    EXPECT_EQ(plat_palette[i].b, greys[i]) << i;
    EXPECT_EQ(plat_shown_palette[i].r, greys[i]) << i;
  }
}

}  // namespace
