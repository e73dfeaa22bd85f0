// The present layout: whole-number or fill scaling on the desktop, and the
// phone layouts (landscape, and portrait play with the panel cut into four
// pieces laid out under the play field).
#include "platform/layout.h"

#include <algorithm>

#include "platform/screen.h"

// Until the first present stores a computed layout, the mapping is the identity: scale 1, no
// offset, density 1, and one piece that copies the whole screen to the same place.
PresentLayout plat_layout = {1.0f, 0, 0, (float)SCREEN_W, (float)SCREEN_H, 1.0f, (float)SCREEN_W, 1,
                             {{0, 0, SCREEN_W, SCREEN_H, 0, 0, SCREEN_W, SCREEN_H}},
                             false, 0, 0, 0, 1};

namespace {

// The score panel's four parts that the portrait play layout shows, as rows
// of the 208-pixel-wide panel at x 432.
constexpr int PANEL_X = 432;
constexpr int PANEL_W = 208;
struct PanelRows { int y, h; };
// Each piece is a band of panel rows (start y, height). The row arrangement centers the 72-row and
// 66-row pieces in the 106-row band by 17 and 20 rows.
constexpr PanelRows PANEL_PIECES[4] = {{100, 72}, {198, 72}, {298, 106}, {404, 66}};

// Draws the whole screen texture into one destination rectangle, and records that rectangle's
// width as the image width.
void one_piece(PresentLayout* l, float dx, float dy, float dw, float dh) {
  l->piece_count = 1;
  l->pieces[0] = {0, 0, (float)SCREEN_W, (float)SCREEN_H, dx, dy, dw, dh};
  l->image_w = dw;
}

// Fill keeps 4:3 and is limited by height first: a 1920x1080 output gives 1440x1080 at offx 240.
// Whole numbers take the largest k that fits, never below 1: the same output gives k=min(3,2)=2,
// so 1280x960 at 320,60.
void desktop_layout(const LayoutInput& in, PresentLayout* l) {
  int ow = in.out_w, oh = in.out_h, dw, dh;
  if (in.scale_option == 1) {
    dw = oh * SCREEN_W / SCREEN_H;
    if (dw <= ow) {
      dh = oh;
    } else {
      dw = ow;
      dh = ow * SCREEN_H / SCREEN_W;
    }
  } else {
    int k = std::max(1, std::min(ow / SCREEN_W, oh / SCREEN_H));
    dw = SCREEN_W * k;
    dh = SCREEN_H * k;
  }
  l->offx = (ow - dw) / 2;
  l->offy = (oh - dh) / 2;
  l->scale = (float)dw / SCREEN_W;
  one_piece(l, (float)l->offx, (float)l->offy, (float)dw, (float)dh);
}

// The play field (columns 0..431) fills the width, capped at 60% of the height. The panel pieces
// go below it at their own scale u, either in two columns of two (178u tall) when that fits in
// half the room left, or else in one row of four (106u tall). For example, W 1080 and H 2200 give
// s 2.5, T 1200 and R 500, with 178u about 462, so two columns are used. offx, offy and scale
// describe the field only, so pointer mapping goes through the field.
void portrait_play_layout(float x0, float y0, float W, float H, PresentLayout* l) {
  float s = W / PANEL_X;
  if (SCREEN_H * s > 0.6f * H) s = 0.6f * H / SCREEN_H;
  float px = x0 + (W - PANEL_X * s) / 2;
  l->pieces[0] = {0, 0, (float)PANEL_X, (float)SCREEN_H, px, y0, PANEL_X * s, SCREEN_H * s};
  float T = y0 + SCREEN_H * s;
  float R = (y0 + H - T) / 2;

  float u = W / 416, at[4][2], end;
  if (178 * u <= R) {
    float c = W / 2, L = (c - PANEL_W * u) / 2;
    float pos[4][2] = {{x0 + L, T}, {x0 + c + L, T}, {x0 + L, T + 72 * u},
                       {x0 + c + L, T + 72 * u + 20 * u}};
    std::copy(&pos[0][0], &pos[0][0] + 8, &at[0][0]);
    end = T + 178 * u;
  } else {
    u = W / 832;
    float c = W / 4, L = (c - PANEL_W * u) / 2;
    float pos[4][2] = {{x0 + L, T + 17 * u}, {x0 + c + L, T + 17 * u}, {x0 + 2 * c + L, T},
                       {x0 + 3 * c + L, T + 20 * u}};
    std::copy(&pos[0][0], &pos[0][0] + 8, &at[0][0]);
    end = T + 106 * u;
  }
  for (int i = 0; i < 4; i++) {
    const PanelRows& p = PANEL_PIECES[i];
    l->pieces[i + 1] = {(float)PANEL_X, (float)p.y, (float)PANEL_W, (float)p.h,
                        at[i][0], at[i][1], PANEL_W * u, p.h * u};
  }
  l->piece_count = 5;
  l->scale = s;
  l->offx = (int)px;
  l->offy = (int)y0;
  l->image_w = PANEL_X * s;
  l->portrait = true;
  l->safe_x = x0;
  l->safe_w = W;
  l->panels_end = end;
  l->below_h = std::max(1.0f, y0 + H - end);
}

// The safe area replaces the output rectangle only when it is valid and not empty. Portrait play
// needs the play flag and a height above 1.05 times the width. Otherwise the screen is fitted at
// any scale, and the scale is taken from the truncated width so that it matches what is drawn.
void phone_layout(const LayoutInput& in, PresentLayout* l) {
  float x0 = 0, y0 = 0, W = (float)in.out_w, H = (float)in.out_h;
  if (in.safe_valid && in.safe_w > 0 && in.safe_h > 0) {
    x0 = in.safe_x;
    y0 = in.safe_y;
    W = in.safe_w;
    H = in.safe_h;
  }
  if (in.in_play && H > 1.05f * W) {
    portrait_play_layout(x0, y0, W, H, l);
    return;
  }
  float s = std::min(W / SCREEN_W, H / SCREEN_H);
  int dw = (int)(SCREEN_W * s), dh = (int)(SCREEN_H * s);
  l->offx = (int)((W - dw) / 2 + x0);
  l->offy = (int)((H - dh) / 2 + y0);
  l->scale = (float)dw / SCREEN_W;
  one_piece(l, (float)l->offx, (float)l->offy, (float)dw, (float)dh);
}

}  // namespace

// The guard turns a zero or NaN scale, as from a fill or phone layout with a zero-sized output,
// into 1.
PresentLayout plat_compute_layout(const LayoutInput& in) {
  PresentLayout l{};
  l.out_w = (float)in.out_w;
  l.out_h = (float)in.out_h;
  l.density = in.density > 0 ? in.density : 1.0f;
  if (in.phone)
    phone_layout(in, &l);
  else
    desktop_layout(in, &l);
  if (!(l.scale > 0)) l.scale = 1.0f;
  return l;
}

// A window point times the density gives output pixels; removing the offset and dividing by the
// scale gives screen pixels. With density 2, offx 240 and scale 2.25, point x 500 gives
// (1000-240)/2.25 ≈ 337.8. The next function is the exact inverse.
void plat_point_to_screen(const PresentLayout& l, float px, float py, float* sx, float* sy) {
  *sx = (px * l.density - (float)l.offx) / l.scale;
  *sy = (py * l.density - (float)l.offy) / l.scale;
}

void plat_screen_to_point(const PresentLayout& l, float sx, float sy, float* px, float* py) {
  *px = (l.scale * sx + (float)l.offx) / l.density;
  *py = (l.scale * sy + (float)l.offy) / l.density;
}
