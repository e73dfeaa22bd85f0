// Writes the game's icon, as the program draws it, for desktops to show:
//   make_icons OUTDIR
// OUTDIR/icon-N.png for N = 16, 24, 32, 48, 64, 128 and 256, OUTDIR/vorpane.ico
// holding the same sizes, and OUTDIR/sheet.png for looking at them: every
// size as it is on a light and on a dark ground, then each enlarged to 256
// pixels, one screen pixel a block.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "files.h"
#include "ico.h"
#include "platform/icon.h"
#include "png.h"

namespace {

const int SIZES[] = {16, 24, 32, 48, 64, 128, 256};
constexpr int GAP = 8;

// The icon over a ground colour, into an RGB sheet at (x, y), each pixel a
// block of scale x scale.
void paste(std::vector<uint8_t>* sheet, int sheet_w, const vt::IcoImage& im, int x, int y,
           int scale, const uint8_t ground[3]) {
  for (int py = 0; py < im.size * scale; py++)
    for (int px = 0; px < im.size * scale; px++) {
      const uint8_t* s = &im.rgba[((size_t)(py / scale) * im.size + (size_t)(px / scale)) * 4];
      uint8_t* d = &(*sheet)[((size_t)(y + py) * sheet_w + (size_t)(x + px)) * 3];
      for (int c = 0; c < 3; c++) d[c] = (uint8_t)((s[c] * s[3] + ground[c] * (255 - s[3])) / 255);
    }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_icons OUTDIR\n");
    return 2;
  }
  const std::string out = argv[1];
  vt::make_dirs(out);
  std::vector<vt::IcoImage> images;
  for (int size : SIZES) {
    vt::IcoImage im{size, std::vector<uint8_t>((size_t)size * size * 4)};
    plat_draw_icon(size, im.rgba.data());
    vt::write_file(out + "/icon-" + std::to_string(size) + ".png",
                   vt::encode_png_rgba(size, size, im.rgba.data()));
    images.push_back(std::move(im));
  }
  vt::write_file(out + "/vorpane.ico", vt::encode_ico(images));

  const uint8_t light[3] = {226, 226, 220}, dark[3] = {40, 42, 54};
  int row_w = GAP;
  for (int size : SIZES) row_w += size + GAP;
  const int big = 256, per_row = 4;
  const int sheet_w = std::max(row_w, GAP + per_row * (big + GAP));
  const int big_rows = ((int)images.size() + per_row - 1) / per_row;
  const int sheet_h = 2 * (256 + GAP) + GAP + big_rows * (big + GAP);
  std::vector<uint8_t> sheet((size_t)sheet_w * sheet_h * 3, 128);
  int x = GAP;
  for (const auto& im : images) {
    paste(&sheet, sheet_w, im, x, GAP + 256 - im.size, 1, light);
    paste(&sheet, sheet_w, im, x, 2 * GAP + 256, 1, dark);
    x += im.size + GAP;
  }
  for (size_t i = 0; i < images.size(); i++) {
    const int col = (int)i % per_row, row = (int)i / per_row;
    paste(&sheet, sheet_w, images[i], GAP + col * (big + GAP),
          2 * (256 + GAP) + GAP + row * (big + GAP), big / images[i].size, light);
  }
  vt::write_png_rgb(out + "/sheet.png", sheet_w, sheet_h, sheet.data());
  std::printf("%s: icons at 16 to 256 pixels, vorpane.ico, sheet.png\n", out.c_str());
  return 0;
}
