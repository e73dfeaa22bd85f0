// The colour icons and the cursor: the title screen's round buttons (up,
// down and their pressed looks), the dialog's icon and the pointing hand.
// The buttons are drawn in the title palette and are square and opaque:
// the title screen draws them whole onto its black ground, so their corners
// are black rather than masked away. The dialog icon keeps its own colours
// and a real mask (the name entry draws it with its ground left out).
#include <cmath>

#include "demo_art_draw.h"
#include "demo_art_parts.h"
#include "wr_quickdraw.h"

namespace {

// The palette entries a canvas uses, numbered with their palette index.
std::vector<WrColour> used_colours(const ArtCanvas& c, const ArtPalette& pal) {
  std::vector<WrColour> all = art_colours(pal), out;
  bool used[256] = {};
  for (uint8_t v : c.px) used[v] = true;
  for (int i = 0; i < 256; i++)
    if (used[i]) out.push_back(all[(size_t)i]);
  return out;
}

// A glossy orb with an arrow; pressed, it sinks a pixel and glows gold.
ArtCanvas button(bool right, bool pressed) {
  ArtCanvas c = art_canvas(32, 32, ART_BLACK);
  int ramp = pressed ? T_GOLD : T_ROYAL;
  float cy = pressed ? 16.5f : 15.5f;
  // A dark ring sunk into the panel.
  art_fill_ellipse(&c, 16.0f, 16.5f, 15.0f, 15.0f, art_ramp(T_NAVY, 12));
  art_fill_ellipse(&c, 16.0f, 16.0f, 14.0f, 14.0f, art_ramp(T_SILVER, pressed ? 9 : 6));
  art_shade_ellipse(&c, 16.0f, cy, 12.0f, 12.0f, [&](float nx, float ny) {
    float nz = std::sqrt(std::fmax(0.0f, 1.0f - nx * nx - ny * ny));
    float l = std::fmax(0.0f, -0.4f * nx - 0.6f * ny + 0.7f * nz);
    // The gloss: a bright crescent up top.
    if (ny < -0.45f && nx > -0.6f && nx < 0.5f && (nx * nx + (ny + 0.35f) * (ny + 0.35f) * 3.0f) > 0.2f &&
        (nx * nx + (ny + 0.2f) * (ny + 0.2f) * 2.0f) < 0.45f)
      return TX_HILITE;
    return art_ramp(ramp, 10 - (int)std::lround(l * 8.0f));
  });
  // The arrow, with a soft shadow.
  float dir = right ? 1.0f : -1.0f;
  std::vector<float> tri = {16.0f - dir * 4.5f, cy - 6.5f, 16.0f - dir * 4.5f, cy + 6.5f, 16.0f + dir * 6.5f, cy};
  std::vector<float> shadow = tri;
  for (size_t i = 0; i < shadow.size(); i++) shadow[i] += 1.0f;
  art_fill_polygon(&c, shadow, art_ramp(ramp, 12));
  art_fill_polygon(&c, tri, pressed ? TX_PAPER : TX_HILITE);
  return c;
}

WrBytes button_icon(bool right, bool pressed) {
  ArtCanvas c = button(right, pressed);
  WrColourIcon icon;
  icon.width = icon.height = 32;
  for (uint8_t v : c.px) icon.index.push_back(v);
  icon.colours = used_colours(c, art_palette(129));
  icon.mask.assign(32 * 32, 1);
  return wr_cicn(icon);
}

// The dialog's icon: a golden cup with a mushroom on its front, for the
// hall of fame. Drawn in the game palette's colours; the icon's own table
// numbers them 0 upwards (4 bits a pixel when that is enough).
WrBytes dialog_icon() {
  ArtCanvas c = art_canvas(32, 32, ART_WHITE);
  auto gold = [](float nx, float ny) {
    float l = std::fmax(0.0f, -0.6f * nx - 0.3f * ny + 0.6f);
    return art_ramp(R_GOLD, 8 - (int)std::lround(l * 7.0f));
  };
  // Handles.
  for (int side = -1; side <= 1; side += 2) {
    art_thick_line(&c, 16.0f + (float)side * 9.0f, 6.5f, 16.0f + (float)side * 13.5f, 8.0f, 1.2f, art_ramp(R_GOLD, 6));
    art_thick_line(&c, 16.0f + (float)side * 13.5f, 8.0f, 16.0f + (float)side * 11.0f, 14.0f, 1.2f, art_ramp(R_GOLD, 6));
  }
  // The bowl, the stem and the foot.
  art_shade_ellipse(&c, 16.0f, 6.0f, 10.0f, 13.0f, [&](float nx, float ny) { return ny < 0.0f ? -1 : gold(nx, ny); });
  art_fill_ellipse(&c, 16.0f, 6.0f, 10.0f, 2.0f, art_ramp(R_GOLD, 10));
  art_paint(&c, 14, 18, 4, 6, [&](int x, int) { return x < 15 ? art_ramp(R_GOLD, 2) : art_ramp(R_GOLD, 6); });
  art_paint(&c, 9, 24, 14, 4, [&](int x, int y) { return y == 24 ? art_ramp(R_GOLD, 3) : x < 14 ? art_ramp(R_GOLD, 5) : art_ramp(R_GOLD, 8); });
  art_fill_rect(&c, 8, 28, 16, 2, art_ramp(R_BROWN, 8));
  // A red mushroom on the cup.
  art_shade_ellipse(&c, 16.0f, 11.0f, 4.5f, 3.5f, [&](float nx, float ny) {
    if (ny > 0.3f) return -1;
    return art_ramp(R_RED, nx < -0.3f || ny < -0.6f ? 3 : 5);
  });
  art_put(&c, 14, 9, G_HILITE);
  art_put(&c, 17, 10, G_HILITE);
  art_fill_rect(&c, 15, 12, 2, 3, G_CREAM);
  art_outline8(&c, ART_BLACK, ART_WHITE);
  WrColourIcon icon;
  icon.width = icon.height = 32;
  std::vector<WrColour> colours = used_colours(c, art_palette(128));
  int slot[256] = {};
  for (size_t i = 0; i < colours.size(); i++) {
    slot[colours[i].value] = (int)i;
    colours[i].value = (uint16_t)i;
  }
  for (uint8_t v : c.px) {
    icon.index.push_back(slot[v]);
    icon.mask.push_back(v != ART_WHITE);
  }
  icon.colours = colours;
  icon.pixel_size = colours.size() <= 16 ? 4 : 8;
  return wr_cicn(icon);
}

// The pointing hand, finger up, its tip the hot spot.
WrBytes hand_cursor() {
  static const char* const rows[16] = {
      ".....##.........", "....#ww#........", "....#ww#........", "....#ww#........",
      "....#ww###......", "....#ww#ww##....", ".##.#ww#ww#w##..", "#ww##ww#ww#ww#..",
      "#wwg#wwwwwwwwg#.", ".#wwgwwwwwwwwwg#", "..#wwwwwwwwwwwg#", "..#wwwwwwwwwwg#.",
      "...#wwwwwwwwwg#.", "....#wwwwwwwg#..", ".....#bbbbbbb#..", ".....#########.."};
  WrColourCursor cur;
  cur.pixel_size = 4;
  // 0 is never drawn (masked), so the table needs only the four colours.
  cur.colours = {{1, 0, 0, 0}, {2, 0xFFFF, 0xFFFF, 0xFFFF}, {3, 0xA000, 0xA000, 0xB400}, {4, 0x3000, 0x5800, 0xE800}};
  for (int y = 0; y < 16; y++)
    for (int x = 0; x < 16; x++) {
      char ch = rows[y][x];
      int v = ch == '#' ? 1 : ch == 'w' ? 2 : ch == 'g' ? 3 : ch == 'b' ? 4 : 0;
      cur.index.push_back(v);
      cur.mask.push_back(v != 0);
    }
  cur.hot_x = 5;
  cur.hot_y = 0;
  return wr_crsr(cur);
}

}  // namespace

void demo_icons(std::vector<WrResource>* fork) {
  wr_add_resource(fork, "cicn", 1000, button_icon(true, false));
  wr_add_resource(fork, "cicn", 1001, button_icon(true, true));
  wr_add_resource(fork, "cicn", 1002, button_icon(false, false));
  wr_add_resource(fork, "cicn", 1003, button_icon(false, true));
  wr_add_resource(fork, "cicn", 128, dialog_icon());
  wr_add_resource(fork, "crsr", 128, hand_cursor());
}
