// The illustrated pages: the three instruction pages and the poem, as
// pictures of styled text, lines, rectangles and small bitmaps, the way the
// old game kept them. The game redraws them from the page converter's items,
// so what counts here is what each opcode says:
//   - text runs: LongText places the pen, DHText and DVText move it across
//     or down from there, DHDVText both; font 3 is the system face (Chicago
//     from 12 points, Geneva below), any other font number the serif face
//     (14, 18 or 24 points by size); face 1 is bold, 4 underlined;
//   - the foreground colour opcode gives the colour of what follows;
//   - paintRect and paintSameRect fill, frameRect and frameSameRect only
//     outline (and the game leaves outlines out), lines are one pixel;
//   - bitmaps keep their own colour tables; white in them is left out.
// Version 2 opcodes start on even bytes: the picture writer puts a pad byte
// after any opcode whose data has an odd length.
//
// The instruction pages fill the screen (black) and leave the left 64
// pixels to the animated sprites the game puts there: on the first page the
// shooter at y 54, the shot at 106, a mushroom at 163, the centipede at 225,
// the flea at 285, the scorpion at 330, the gecko at 380 and the UFO at 440;
// on the second the multiplier tile at 54, the psychedelic mushroom at 112
// and a coin at 163; on the third, bouncing coins. The poem is drawn in a
// white box at (203, 61), 233 x 357, after taking 70 from x and 43 from y.
#include <algorithm>
#include <string>

#include "demo_art_draw.h"
#include "demo_art_parts.h"
#include "demo_art_sprites.h"
#include "demo_fonts.h"
#include "nfnt_reader.h"
#include "wr_pict.h"

namespace {

constexpr int SYSTEM = 3;  // Chicago or Geneva
constexpr int SERIF = 2;   // the serif face
constexpr int BOLD = 1, UNDERLINE = 4;

struct Page {
  WrPict pict;
  int font = -1, size = -1, face = -1;
  uint32_t colour = 0xFFFFFFFF;
  int images = 0;

  explicit Page(int w, int h) { wr_pict_begin(&pict, 2, {0, 0, h, w}); }
  void style(int f, int s, int fc) {
    if (f != font) wr_pict_font(&pict, font = f);
    if (s != size) wr_pict_text_size(&pict, size = s);
    if (fc != face) wr_pict_face(&pict, face = fc);
  }
  void ink(uint32_t rgb) {
    if (rgb == colour) return;
    colour = rgb;
    wr_pict_fg_colour(&pict, (int)((rgb >> 16) & 0xFF) * 257, (int)((rgb >> 8) & 0xFF) * 257, (int)(rgb & 0xFF) * 257);
  }
  void text(int x, int y, const std::string& s) {
    wr_pict_long_text(&pict, y, x, s);
  }
  void across(int dh, const std::string& s) {
    wr_pict_dh_text(&pict, dh, s);
  }
  void down(int dv, const std::string& s) {
    wr_pict_dv_text(&pict, dv, s);
  }
  void across_down(int dh, int dv, const std::string& s) {
    wr_pict_dhdv_text(&pict, dh, dv, s);
  }
  void line(int x1, int y1, int x2, int y2) { wr_pict_line(&pict, y1, x1, y2, x2); }
  void paint(int left, int top, int right, int bottom) { wr_pict_rect(&pict, 0x31, {top, left, bottom, right}); }
  void frame(int left, int top, int right, int bottom) { wr_pict_rect(&pict, 0x30, {top, left, bottom, right}); }
  void paint_same() { wr_pict_same_rect(&pict, 0x39); }
  void frame_same() { wr_pict_same_rect(&pict, 0x38); }
  // A bitmap of a game-palette drawing at (x, y): PackBitsRect with the
  // colours it uses, or, with `plain_rows`, BitsRect at 4 bits a pixel.
  void image(const ArtCanvas& c, int x, int y, bool plain_rows = false) {
    const ArtPalette& pal = art_palette(128);
    std::vector<WrColour> all = art_colours(pal), some;
    int slot[256] = {};
    bool used[256] = {};
    for (uint8_t v : c.px) used[v] = true;
    for (int i = 0; i < 256; i++)
      if (used[i]) {
        slot[i] = (int)some.size();
        some.push_back(all[(size_t)i]);
        some.back().value = (uint16_t)slot[i];
      }
    WrBitmap bm;
    bm.pixel_size = plain_rows && some.size() <= 16 ? 4 : 8;
    bm.component_size = bm.pixel_size;
    bm.bounds = {0, 0, c.h, c.w};
    bm.dst = {y, x, y + c.h, x + c.w};
    bm.colours = some;
    std::vector<int> index;
    for (uint8_t v : c.px) index.push_back(slot[v]);
    bm.rows = wr_rows_indexed(c.w, c.h, bm.pixel_size, index, wr_bitmap_row_bytes(bm));
    wr_pict_bitmap(&pict, plain_rows ? 0x90 : 0x98, bm);
    images++;
  }
  WrBytes end() {
    wr_pict_end(&pict);
    return pict.bytes;
  }
};

// How wide a text comes out in the serif face of that size, bold or not
// (bold text is a pixel wider per letter).
int serif_width(int points, const std::string& text, bool bold) {
  std::vector<uint8_t> bytes = demo_font_nfnt(points);
  NfntParsed font;
  std::string error;
  if (bytes.empty() || !nfnt_read(bytes.data(), bytes.size(), &font, &error)) return 0;
  int w = 0;
  for (unsigned char ch : text) w += (font.offset_width[(size_t)nfnt_slot(font, ch)] & 0xFF) + (bold ? 1 : 0);
  return w;
}

const uint32_t WHITE = 0xFFFFFF, YELLOW = 0xFCF305, LIGHT_BLUE = 0x7575FF, GOLD = 0xF0B828,
               DARK_BLUE = 0x202868, ORANGE = 0xF08020, PALE = 0xC8C8FF;

// A page's heading: a bar of colour with the title in the serif face.
void heading(Page* p, const std::string& title, const std::string& note) {
  p->ink(DARK_BLUE);
  p->paint(66, 4, 636, 38);
  p->ink(LIGHT_BLUE);
  p->frame_same();
  p->line(66, 40, 636, 40);
  p->ink(YELLOW);
  p->style(SERIF, 24, BOLD);
  p->text(76, 31, title);
  p->ink(PALE);
  p->style(SYSTEM, 9, 0);
  p->text(636 - art_text_width(ART_GENEVA9, note), 468, note);
  // The column the sprites stand in.
  p->ink(LIGHT_BLUE);
  p->line(64, 4, 64, 475);
}

// Lines of body text, the first placed and the rest stepped down.
void para(Page* p, int x, int y, const std::vector<std::string>& lines, int step = 17) {
  p->style(SERIF, 14, 0);
  p->ink(WHITE);
  p->text(x, y, lines[0]);
  for (size_t i = 1; i < lines.size(); i++) p->down(step, lines[i]);
}

// A bold label in the system face and plain words after it on the line.
void labelled(Page* p, int x, int y, const std::string& label, uint32_t colour, const std::string& rest) {
  p->style(SYSTEM, 12, BOLD);
  p->ink(colour);
  p->text(x, y, label);
  p->style(SYSTEM, 12, 0);
  p->ink(WHITE);
  // Bold text is a pixel wider per letter.
  p->across(art_text_width(ART_CHICAGO12, label) + (int)label.size() + 8, rest);
}

WrBytes page_play() {
  Page p(640, 480);
  heading(&p, "How to play", "page 1 of 3 - any key turns the page");
  // Each block starts level with its sprite (the sprite's top + 8).
  labelled(&p, 76, 62, "Your shooter", YELLOW, "lives at the bottom of the field and turns as it runs.");
  para(&p, 76, 79, {"Move it with the mouse, the arrow keys or a pad; fire with",
                    "the button, Space or Ctrl."});
  labelled(&p, 76, 114, "Shots", YELLOW, "fly straight up, one at a time.");
  para(&p, 76, 131, {"A shot that hits nothing is gone at the top of the field."});
  labelled(&p, 76, 171, "Mushrooms", YELLOW, "stop shots and turn the centipede.");
  para(&p, 76, 188, {"Four hits clear one. Every eleven waves the field changes."});
  labelled(&p, 76, 233, "The centipede", YELLOW, "winds down through the mushrooms.");
  para(&p, 76, 250, {"A head pays 100, a body segment 10. Each segment you hit",
                     "turns into a mushroom and the one behind it becomes a head."});
  labelled(&p, 76, 293, "Fleas", YELLOW, "drop when the bottom of the field runs thin,");
  para(&p, 76, 310, {"planting mushrooms as they fall. It takes two hits."});
  labelled(&p, 76, 342, "The scorpion", ORANGE, "eats the mushrooms in your corner.");
  para(&p, 76, 359, {"Hit it close up: it pays 300 far away, up to 1500 point blank."});
  labelled(&p, 76, 390, "The gecko", ORANGE, "walks across and poisons mushrooms;");
  para(&p, 76, 407, {"a centipede that touches a poisoned one dives straight down."});
  labelled(&p, 76, 448, "The UFO", ORANGE, "blasts mushrooms on its way across.");
  para(&p, 76, 465, {"Shoot it for 500 to 3000 added to the wave's bonus."});
  // Thin rules between the creatures.
  p.ink(DARK_BLUE);
  for (int y : {101, 141, 201, 267, 320, 371, 420}) p.line(72, y, 630, y);
  return p.end();
}

WrBytes page_bonus() {
  Page p(640, 480);
  heading(&p, "Bonuses and coins", "page 2 of 3 - any key turns the page");
  labelled(&p, 76, 62, "Multiplier tiles", YELLOW, "appear now and then.");
  para(&p, 76, 80, {"Shoot one and every point counts two, three, four or five",
                    "times over until you lose a shooter or the wave ends."});
  labelled(&p, 76, 124, "The rainbow mushroom", YELLOW, "brings ten times the points");
  para(&p, 76, 142, {"for fifteen seconds - and the colours go strange."});
  labelled(&p, 76, 172, "Coins", YELLOW, "fall out of mushrooms now and then.");
  para(&p, 76, 190, {"Catch one with your shooter for a prize; shoot one and it",
                     "bounces away. The weapons last half a minute each:"});
  // The prizes, each with its picture.
  struct Prize {
    ArtCanvas art;
    const char* name;
    const char* what;
  };
  Prize prizes[7] = {
      {demo_weapon_icon(0, STYLE_SHIPPED), "Curve gun", "shots follow your shooter sideways"},
      {demo_weapon_icon(1, STYLE_SHIPPED), "Free move", "glide straight through mushrooms"},
      {demo_weapon_icon(2, STYLE_SHIPPED), "Machine gun", "ten shots in the air at once"},
      {demo_weapon_icon(3, STYLE_SHIPPED), "Shield", "nothing can hurt you; what you touch is hit"},
      {demo_weapon_icon(4, STYLE_SHIPPED), "Padlock", "losing a shooter keeps your weapons"},
      {demo_shooter(0, STYLE_SHIPPED), "Extra shooter", "one more life, up to eight spares"},
      {demo_mushroom(0, 3, STYLE_SHIPPED), "Clear-out", "blasts the mushrooms near the bottom"}};
  int name_width = 0;
  for (const Prize& prize : prizes)
    name_width = std::max(name_width, art_text_width(ART_CHICAGO12, prize.name) + (int)std::string(prize.name).size());
  for (int i = 0; i < 7; i++) {
    int y = 236 + 30 * i;
    p.image(prizes[i].art, 84, y - 13, i % 2 == 1);
    p.style(SYSTEM, 12, BOLD);
    p.ink(i < 5 ? LIGHT_BLUE : GOLD);
    p.text(112, y, prizes[i].name);
    p.style(SYSTEM, 12, 0);
    p.ink(WHITE);
    p.across(name_width + 10, prizes[i].what);
  }
  p.ink(DARK_BLUE);
  p.frame(76, 216, 630, 446);
  p.ink(LIGHT_BLUE);
  p.paint(76, 216, 630, 218);
  return p.end();
}

WrBytes page_score() {
  Page p(640, 480);
  heading(&p, "Points and hints", "page 3 of 3 - any key goes back to the title");
  struct Row {
    ArtCanvas art;
    const char* what;
    const char* points;
  };
  // Eight rows, one picture each: as many images as a page can show.
  auto first_frame = [](const char* sheet) {
    for (int i = 0; i < 29; i++)
      if (std::string(DEMO_SPRITES[i].name) == sheet) return demo_sheet_frames(i, STYLE_SHIPPED)[0];
    return art_canvas(1, 1, ART_WHITE);
  };
  Row rows[8] = {{demo_mushroom(2, 0, STYLE_SHIPPED), "a mushroom (a poisoned one: 5)", "1"},
                 {demo_pede_segment(true, 0, 0, STYLE_SHIPPED), "a centipede head", "100"},
                 {demo_pede_segment(false, 0, 0, STYLE_SHIPPED), "a body segment", "10"},
                 {first_frame("flea"), "a flea, doubling in a swarm", "200"},
                 {first_frame("scorpion"), "the scorpion, by how close", "300-1500"},
                 {first_frame("gecko"), "the gecko", "1000"},
                 {demo_mushroom(5, 0, STYLE_SHIPPED), "a flying mushroom, three hits", "3000"},
                 {first_frame("fodder"), "a UFO, into the bonus", "500-3000"}};
  p.style(SERIF, 18, UNDERLINE);
  p.ink(YELLOW);
  p.text(100, 70, "What things are worth");
  for (int i = 0; i < 8; i++) {
    int y = 100 + 26 * i;
    p.image(rows[i].art, 100 + (42 - rows[i].art.w) / 2, y - 13);
    p.style(SERIF, 14, 0);
    p.ink(WHITE);
    p.text(152, y, rows[i].what);
    p.style(SYSTEM, 12, BOLD);
    p.ink(GOLD);
    // The points in their column: moved across only, or across and (by
    // nothing) down; both land in the same place.
    if (i % 2)
      p.across(240, rows[i].points);
    else
      p.across_down(240, 0, rows[i].points);
  }
  p.ink(DARK_BLUE);
  p.paint(96, 300, 600, 302);
  p.style(SERIF, 18, UNDERLINE);
  p.ink(YELLOW);
  p.text(100, 326, "Hints");
  para(&p, 100, 346, {"An extra shooter comes with every 20000 points.",
                      "Mushrooms healed after a wave or a loss pay 5 each.",
                      "The wave's bonus is paid at its end, times your multiplier.",
                      "Keep the bottom of the field clear, or the fleas come.",
                      "A scorpion shot up close pays five times as much.",
                      "Coins bounce when shot - catch them before they roll away."}, 17);
  return p.end();
}

// The poem, in its white box: the picture's (70, 43) is the box's corner.
constexpr int POEM_X = 70, POEM_Y = 43, POEM_W = 233;
const char* const POEM_LINES[14] = {
    "Down through the toadstools", "I wind on fifty feet;", "I turn at every spotted cap",
    "and never miss a beat.", "", "The flea comes down like rain,", "the gecko paints with blight,",
    "the scorpion chews the meadow,", "the saucer hums all night.", "", "But one small gun is waiting",
    "in the clearing far below;", "it spins, it fires, it waits -", "and down the wood I go."};

WrBytes poem() {
  Page p(380, 420);
  p.ink(0x000000);
  p.style(SERIF, 18, BOLD);
  const char* title = "The Centipede's Song";
  p.text(POEM_X + (POEM_W - serif_width(18, title, true)) / 2, POEM_Y + 40, title);
  int widest = 0;
  for (const char* line : POEM_LINES) widest = std::max(widest, serif_width(14, line, false));
  int left = POEM_X + (POEM_W - widest) / 2;
  p.style(SERIF, 14, 0);
  p.text(left, POEM_Y + 74, POEM_LINES[0]);
  int skip = 0;
  for (int i = 1; i < 14; i++) {
    if (!POEM_LINES[i][0]) {
      skip += 9;
      continue;
    }
    p.down(17 + skip, POEM_LINES[i]);
    skip = 0;
  }
  p.style(SYSTEM, 9, 0);
  p.ink(0x606060);
  const char* note = "found scratched on a mushroom";
  p.text(POEM_X + POEM_W - 12 - art_text_width(ART_GENEVA9, note), POEM_Y + 318, note);
  // A border the game leaves out, and a bitmap it does not show.
  p.frame(POEM_X + 6, POEM_Y + 6, POEM_X + POEM_W - 6, POEM_Y + 330);
  p.image(demo_pede_segment(true, 0, 2, STYLE_SHIPPED), POEM_X + 10, POEM_Y + 300);
  return p.end();
}

void add(std::vector<WrResource>* fork, int id, WrBytes data) {
  wr_add_resource(fork, "PICT", id, std::move(data));
}

}  // namespace

void demo_pages_titles(std::vector<WrResource>* fork) {
  add(fork, 4000, page_play());
  add(fork, 4001, page_bonus());
  add(fork, 4002, page_score());
}

void demo_page_poem(std::vector<WrResource>* fork) { add(fork, 5555, poem()); }
