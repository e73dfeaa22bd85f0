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
  // s = min(2200/640, 1080/480) = 2.25: 1440 x 1080 centred in the safe area.
  EXPECT_FLOAT_EQ(l.scale, 2.25f);
  EXPECT_EQ(l.offx, 100 + (2200 - 1440) / 2);
  EXPECT_EQ(l.offy, 0);
  EXPECT_EQ(l.piece_count, 1);
}

TEST(Layout, PhonePortraitPlayUsesFourColumnsWhenTwoDoNotFit) {
  LayoutInput in = desktop(1080, 2000, 0);
  in.phone = true;
  in.in_play = true;
  PresentLayout l = plat_compute_layout(in);
  ASSERT_TRUE(l.portrait);
  ASSERT_EQ(l.piece_count, 5);
  EXPECT_FLOAT_EQ(l.scale, 2.5f);
  // The play field: the left 432 columns, 1080 x 1200 at the top.
  EXPECT_FLOAT_EQ(l.pieces[0].sw, 432);
  EXPECT_FLOAT_EQ(l.pieces[0].dx, 0);
  EXPECT_FLOAT_EQ(l.pieces[0].dw, 1080);
  EXPECT_FLOAT_EQ(l.pieces[0].dh, 1200);
  // R = 400 < 178 u (u = 1080/416): four columns with u = 1080/832.
  float u = 1080.0f / 832, c = 1080.0f / 4, L = (c - 208 * u) / 2, T = 1200;
  const float want[4][4] = {{L, T + 17 * u, 100, 72},
                            {c + L, T + 17 * u, 198, 72},
                            {2 * c + L, T, 298, 106},
                            {3 * c + L, T + 20 * u, 404, 66}};
  for (int i = 0; i < 4; i++) {
    const LayoutPiece& p = l.pieces[i + 1];
    EXPECT_FLOAT_EQ(p.sx, 432);
    EXPECT_FLOAT_EQ(p.sy, want[i][2]);
    EXPECT_FLOAT_EQ(p.sh, want[i][3]);
    EXPECT_NEAR(p.dx, want[i][0], 1e-3);
    EXPECT_NEAR(p.dy, want[i][1], 1e-3);
    EXPECT_NEAR(p.dw, 208 * u, 1e-3);
    EXPECT_NEAR(p.dh, want[i][3] * u, 1e-3);
  }
  EXPECT_NEAR(l.panels_end, T + 106 * u, 1e-3);
  EXPECT_NEAR(l.below_h, 2000 - (T + 106 * u), 1e-3);
  EXPECT_FLOAT_EQ(l.safe_w, 1080);
}

TEST(Layout, PhonePortraitPlayUsesTwoColumnsWhenTheyFit) {
  LayoutInput in = desktop(1000, 3000, 0);
  in.phone = true;
  in.in_play = true;
  PresentLayout l = plat_compute_layout(in);
  ASSERT_TRUE(l.portrait);
  float s = 1000.0f / 432, T = 480 * s, u = 1000.0f / 416, c = 500, L = (c - 208 * u) / 2;
  EXPECT_FLOAT_EQ(l.scale, s);
  EXPECT_NEAR(l.pieces[1].dx, L, 1e-3);
  EXPECT_NEAR(l.pieces[1].dy, T, 1e-2);
  EXPECT_NEAR(l.pieces[2].dx, c + L, 1e-3);
  EXPECT_NEAR(l.pieces[3].dy, T + 72 * u, 1e-2);
  EXPECT_NEAR(l.pieces[4].dy, T + 92 * u, 1e-2);
  EXPECT_NEAR(l.panels_end, T + 178 * u, 1e-2);
}

TEST(Layout, PortraitOnlyInPlay) {
  LayoutInput in = desktop(1080, 2000, 0);
  in.phone = true;
  PresentLayout l = plat_compute_layout(in);
  EXPECT_FALSE(l.portrait);
  EXPECT_EQ(l.piece_count, 1);
  EXPECT_FLOAT_EQ(l.pieces[0].dw, 1080);
  EXPECT_EQ(l.offy, (2000 - 810) / 2);
}

TEST(Layout, PointMappingRoundTrips) {
  LayoutInput in = desktop(1920, 1080, 0);
  in.density = 2;
  PresentLayout l = plat_compute_layout(in);
  float sx, sy, px, py;
  plat_screen_to_point(l, 100, 50, &px, &py);
  EXPECT_FLOAT_EQ(px, (2 * 100 + 320) / 2.0f);
  plat_point_to_screen(l, px, py, &sx, &sy);
  EXPECT_FLOAT_EQ(sx, 100);
  EXPECT_FLOAT_EQ(sy, 50);
}

}  // namespace
