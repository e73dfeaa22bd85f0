// Where the 640 x 480 screen goes in the window's output pixels.
//
// The layout is a pure function of the output size, the pixel density, the
// safe area, the scale option, phone mode and the play flag, so that it can
// be checked without a window. Every present stores the result in
// plat_layout, which pointer and finger mapping read.
#pragma once

struct LayoutPiece {
  float sx, sy, sw, sh;  // source rectangle in the screen texture
  float dx, dy, dw, dh;  // destination in output pixels
};

struct PresentLayout {
  float scale;       // output pixels per screen pixel, never 0
  int offx, offy;    // top-left of the screen image, whole output pixels
  float out_w, out_h;
  float density;     // window pixel density, 1 when the system says 0 or less
  float image_w;     // width of the screen image in output pixels
  int piece_count;   // 1, or 5 in the portrait phone layout
  LayoutPiece pieces[5];
  bool portrait;     // portrait phone play layout
  float safe_x, safe_w, panels_end, below_h;
};

struct LayoutInput {
  int out_w, out_h;
  float density;
  bool phone;
  bool safe_valid;  // the safe area is known and not empty
  float safe_x, safe_y, safe_w, safe_h;  // output pixels
  int scale_option;  // 0 whole numbers, 1 fill
  bool in_play;
};

extern PresentLayout plat_layout;

PresentLayout plat_compute_layout(const LayoutInput& in);

// Window points to screen pixels and back, by a layout.
void plat_point_to_screen(const PresentLayout& l, float px, float py, float* sx, float* sy);
void plat_screen_to_point(const PresentLayout& l, float sx, float sy, float* px, float* py);
