// The present layout, checked without a window.
#include <gtest/gtest.h>

#include "platform/layout.h"

namespace {

LayoutInput desktop(int ow, int oh, int scale_option) {
  LayoutInput in{};
  in.out_w = ow;
  in.out_h = oh;
  in.density = 1;
  in.scale_option = scale_option;
  return in;
}

struct DesktopCase {
  int ow, oh, option;
  int offx, offy;
  float w, h;
};

TEST(Layout, DesktopScaling) {
  const DesktopCase cases[] = {
      {1920, 1080, 0, 320, 60, 1280, 960},  // whole number: k = 2
      {1920, 1080, 1, 240, 0, 1440, 1080},  // fill: the largest 4:3 rectangle
      {640, 480, 0, 0, 0, 640, 480},        // fills the output exactly
      {1000, 2000, 1, 0, 625, 1000, 750},   // fill, limited by the width
      {600, 400, 0, -20, -40, 640, 480},    // below the minimum: k stays 1
  };
  for (const DesktopCase& c : cases) {
    PresentLayout l = plat_compute_layout(desktop(c.ow, c.oh, c.option));
    SCOPED_TRACE(testing::Message() << c.ow << "x" << c.oh << " option " << c.option);
    EXPECT_EQ(l.offx, c.offx);
    EXPECT_EQ(l.offy, c.offy);
    ASSERT_EQ(l.piece_count, 1);
    EXPECT_FLOAT_EQ(l.pieces[0].dw, c.w);
    EXPECT_FLOAT_EQ(l.pieces[0].dh, c.h);
    EXPECT_FLOAT_EQ(l.scale, c.w / 640);
    EXPECT_FALSE(l.portrait);
  }
}

TEST(Layout, DensityBelowOneCountsAsOne) {
  LayoutInput in = desktop(1280, 960, 0);
  in.density = 0;
  EXPECT_FLOAT_EQ(plat_compute_layout(in).density, 1.0f);
}

TEST(Layout, PhoneLandscapeUsesTheSafeArea) {
  LayoutInput in = desktop(2400, 1080, 0);
  in.phone = true;
  in.safe_valid = true;
  in.safe_x = 100;
  in.safe_y = 0;
  in.safe_w = 2200;
  in.safe_h = 1080;
  PresentLayout l = plat_compute_layout(in);
  // s = min(2200 / 640, 1080 / 480) = 2.25: 1440 x 1080 centred in the
  // safe area, which starts at x 100.
  EXPECT_FLOAT_EQ(l.scale, 2.25f);
  EXPECT_EQ(l.offx, 480);
  EXPECT_EQ(l.offy, 0);
  EXPECT_EQ(l.piece_count, 1);
}

// The phone of 1080 x 2000 in play: s = 2.5, the play field 1080 x 1200 at
// the top, R = 400 below it; 178 u = 462.1 > R with u = 1080 / 416, so the
// four-column panel row with u = 1080 / 832 = 1.2981 and columns of 270.
TEST(Layout, PhonePortraitPlayUsesFourColumnsWhenTwoDoNotFit) {
  LayoutInput in = desktop(1080, 2000, 0);
  in.phone = true;
  in.in_play = true;
  PresentLayout l = plat_compute_layout(in);
  ASSERT_TRUE(l.portrait);
  ASSERT_EQ(l.piece_count, 5);
  EXPECT_FLOAT_EQ(l.scale, 2.5f);
  EXPECT_EQ(l.offx, 0);
  EXPECT_EQ(l.offy, 0);
  const LayoutPiece want[5] = {
      {0, 0, 432, 480, 0, 0, 1080, 1200},
      {432, 100, 208, 72, 0, 1222.0673f, 270, 93.4615f},
      {432, 198, 208, 72, 270, 1222.0673f, 270, 93.4615f},
      {432, 298, 208, 106, 540, 1200, 270, 137.5962f},
      {432, 404, 208, 66, 810, 1225.9615f, 270, 85.6731f},
  };
  for (int i = 0; i < 5; i++) {
    SCOPED_TRACE(i);
    const LayoutPiece& p = l.pieces[i];
    const float got[8] = {p.sx, p.sy, p.sw, p.sh, p.dx, p.dy, p.dw, p.dh};
    const float w[8] = {want[i].sx, want[i].sy, want[i].sw, want[i].sh,
                        want[i].dx, want[i].dy, want[i].dw, want[i].dh};
    for (int k = 0; k < 8; k++) EXPECT_NEAR(got[k], w[k], 1e-3) << k;
  }
  EXPECT_NEAR(l.panels_end, 1337.5962f, 1e-3);
  EXPECT_NEAR(l.below_h, 662.4038f, 1e-3);
  EXPECT_FLOAT_EQ(l.safe_x, 0);
  EXPECT_FLOAT_EQ(l.safe_w, 1080);
}

// 1000 x 3000 in play: s = 1000 / 432 = 2.3148, T = 1111.11, R = 944.44;
// 178 u = 427.88 fits with u = 1000 / 416 = 2.4038: two columns of 500.
TEST(Layout, PhonePortraitPlayUsesTwoColumnsWhenTheyFit) {
  LayoutInput in = desktop(1000, 3000, 0);
  in.phone = true;
  in.in_play = true;
  PresentLayout l = plat_compute_layout(in);
  ASSERT_TRUE(l.portrait);
  EXPECT_NEAR(l.scale, 2.3148148f, 1e-5);
  EXPECT_NEAR(l.pieces[0].dh, 1111.1111f, 1e-2);
  const float want[4][2] = {{0, 1111.1111f}, {500, 1111.1111f}, {0, 1284.1880f}, {500, 1332.2650f}};
  for (int i = 0; i < 4; i++) {
    EXPECT_NEAR(l.pieces[i + 1].dx, want[i][0], 1e-3) << i;
    EXPECT_NEAR(l.pieces[i + 1].dy, want[i][1], 1e-2) << i;
    EXPECT_NEAR(l.pieces[i + 1].dw, 500, 1e-3) << i;
  }
  EXPECT_NEAR(l.panels_end, 1538.9957f, 1e-2);
}

TEST(Layout, PortraitOnlyInPlay) {
  LayoutInput in = desktop(1080, 2000, 0);
  in.phone = true;
  PresentLayout l = plat_compute_layout(in);
  EXPECT_FALSE(l.portrait);
  EXPECT_EQ(l.piece_count, 1);
  EXPECT_FLOAT_EQ(l.pieces[0].dw, 1080);
  EXPECT_EQ(l.offy, 595);  // 1080 x 810, centred
}

TEST(Layout, PointMappingRoundTrips) {
  LayoutInput in = desktop(1920, 1080, 0);
  in.density = 2;
  PresentLayout l = plat_compute_layout(in);
  float sx, sy, px, py;
  plat_screen_to_point(l, 100, 50, &px, &py);
  EXPECT_FLOAT_EQ(px, 260);  // (2 x 100 + 320) output pixels at density 2
  EXPECT_FLOAT_EQ(py, 80);   // (2 x 50 + 60) / 2
  plat_point_to_screen(l, px, py, &sx, &sy);
  EXPECT_FLOAT_EQ(sx, 100);
  EXPECT_FLOAT_EQ(sy, 50);
}

}  // namespace
