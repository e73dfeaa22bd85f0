// Drawing the options dialog's page.
#include <algorithm>
#include <cstring>

#include "gfx/bitmap.h"
#include "game/game.h"
#include "gfx/font.h"
#include "gfx/sprite_sheet.h"
#include "platform/input.h"
#include "platform/platform.h"
#include "platform/text.h"
#include "screens/options_dialog.h"
#include "screens/options_layout.h"
#include "screens/ui_common.h"
#include "settings/artwork.h"
#include "settings/options.h"

namespace {

constexpr int LABEL_X = 62;
constexpr int DESCRIPTION_X = 190;  // where descriptions start when the labels leave room
constexpr int ICON_BEFORE_DESCRIPTION = 22;  // a cheat's weapon icon stands this far left of it
constexpr int PAGE_RIGHT = 616;
constexpr int CLICK_TO_CHANGE_X = 230;
// The least room between a label (or a number, or an icon) and what
// follows it on its row.
constexpr int GAP = 12;

struct Ink {
  uint8_t black, white, red, grey, light;
};

// The weapon whose icon stands beside a cheat row, or -1: the cheats that
// give the curve gun, free move, the machine gun, the shield and the
// padlock, in the order of the weapon sheets.
int cheat_weapon(int cheat) {
  constexpr int CHEATS_WITH_ICONS[ART_WEAPONS] = {CHEAT_CURVE, CHEAT_PASS_MUSHROOMS,
                                                  CHEAT_MACHINEGUN, CHEAT_INVINCIBLE, CHEAT_LOCK};
  for (int w = 0; w < ART_WEAPONS; w++)
    if (CHEATS_WITH_ICONS[w] == cheat) return w;
  return -1;
}

// The weapon sheet whose icon stands beside a row, or null.
const SpriteSheet* row_icon(const OptionEntry& e) {
  const bool cheat = e.setting == SET_OPTION && e.key && std::strcmp(e.key, "cheat") == 0;
  const int weapon = cheat ? cheat_weapon(e.index) : -1;
  return weapon >= 0 && art.wpn[weapon].frames > 0 ? &art.wpn[weapon] : nullptr;
}

// Where a tab's descriptions start: x 190, or further right where a label
// (with its icon, on the cheats' rows) needs the room, so that no label
// runs into its description and the column stays straight down the tab.
int description_x(const OptionEntry* entries, int count) {
  const Font* g = &art.font_geneva9;
  int x = DESCRIPTION_X;
  for (int j = 0; j < count; j++) {
    const OptionEntry& e = entries[j];
    if (e.kind != OPT_CHOICE && e.kind != OPT_TOGGLE) continue;
    int end = LABEL_X + gfx_text_width(g, e.label, 0) + GAP;
    if (row_icon(e)) end += ICON_BEFORE_DESCRIPTION;
    x = std::max(x, end);
  }
  return x;
}

// A description cut to fit between x and the page's right edge: at its
// last blank while one is left, else a character at a time.
void fit_description(const char* text, int x, char* out, size_t size) {
  plat_format(out, size, "%.159s", text);
  const Font* g = &art.font_geneva9;
  size_t n = std::strlen(out);
  while (n > 0 && x + gfx_text_width(g, out, 0) > PAGE_RIGHT) {
    char* blank = std::strrchr(out, ' ');
    n = blank ? (size_t)(blank - out) : n - 1;
    out[n] = '\0';
  }
}

void draw_tabs(int current, const Ink& ink) {
  const Font* g = &art.font_geneva9;
  for (int t = 0; t < OPTION_TAB_COUNT; t++) {
    int x, w;
    ui_option_tab_span(t, &x, &w);
    if (t == current) {
      gfx_fill_rect(x, OPTIONS_TAB_Y, w + 16, OPTIONS_TAB_H, ink.light);
    } else {
      gfx_fill_rect(x, OPTIONS_TAB_Y, w + 16, OPTIONS_TAB_H, ink.white);
      gfx_fill_rect(x + 1, OPTIONS_TAB_Y + 1, w + 14, OPTIONS_TAB_H - 2, ink.black);
    }
    gfx_draw_text(g, x + 8, 70, OPTION_TABS[t], ink.white, t == current ? TEXT_BOLD : 0);
  }
}

void draw_number(const OptionEntry& e, int y, const Ink& ink) {
  const Font* g = &art.font_geneva9;
  char text[160];
  const CfgOptionRow* r = e.setting == SET_OPTION && e.key ? cfg_option_row(e.key) : nullptr;
  if (!r || r->type != CFG_NUMBER) return;
  plat_format(text, sizeof text, "%s:  %d%s", e.label, cfg_options.*r->number,
              r->percent ? "%" : "");
  const int w = gfx_draw_text(g, LABEL_X, y, text, ink.white, 0);
  gfx_draw_text(g, std::max(CLICK_TO_CHANGE_X, LABEL_X + w + GAP), y, "click to change", ink.grey,
                0);
}

void draw_box_row(const OptionEntry& e, int j, int y, int desc_x, const Ink& ink) {
  const int top = OPTIONS_ROW_TOP + OPTIONS_ROW_PITCH * j;
  gfx_fill_rect(40, top + 2, 13, 13, ink.white);
  gfx_fill_rect(41, top + 3, 11, 11, ink.black);
  if (ui_option_is_on(e)) gfx_fill_rect(43, top + 5, 7, 7, e.kind == OPT_TOGGLE ? ink.white : ink.light);
  gfx_draw_text(&art.font_geneva9, LABEL_X, y, e.label, ink.white, 0);
  if (const SpriteSheet* icon = row_icon(e))
    gfx_draw_sprite(icon, 1, desc_x - ICON_BEFORE_DESCRIPTION, top + 1);
  if (e.description) {
    char text[160];
    fit_description(e.description, desc_x, text, sizeof text);
    gfx_draw_text(&art.font_geneva9, desc_x, y, text, ink.grey, 0);
  }
}

void draw_entry(const OptionEntry& e, int j, int desc_x, const Ink& ink) {
  const int y = 107 + OPTIONS_ROW_PITCH * j;
  const Font* g = &art.font_geneva9;
  switch (e.kind) {
    case OPT_HEADER: {
      const int w = gfx_draw_text(&art.font_newyork18, 24, y, e.label, ink.light, 0);
      if (e.description) gfx_draw_text(g, w + 30, y, e.description, ink.grey, 0);
      break;
    }
    case OPT_NOTE: gfx_draw_text(g, 24, y, e.label, ink.grey, 0); break;
    case OPT_NUMBER: draw_number(e, y, ink); break;
    default: draw_box_row(e, j, y, desc_x, ink); break;
  }
}

}  // namespace

void ui_option_tab_span(int tab, int* x, int* name_w) {
  int left = OPTIONS_TABS_X;
  for (int t = 0; t < tab && t < OPTION_TAB_COUNT; t++)
    left += gfx_text_width(&art.font_geneva9, OPTION_TABS[t], TEXT_BOLD) + 22;
  *x = left;
  *name_w = tab >= 0 && tab < OPTION_TAB_COUNT
                ? gfx_text_width(&art.font_geneva9, OPTION_TABS[tab], TEXT_BOLD)
                : 0;
}

void ui_draw_options_button(bool ok, bool pressed) {
  const uint8_t black = ui_index(UI_BLACK), white = ui_index(UI_WHITE);
  const int x = ok ? OPTIONS_OK_X : OPTIONS_CANCEL_X;  // the outer ring's left edge
  gfx_fill_round_rect(x, 426, 75, 28, 12, ok ? white : black);
  gfx_fill_round_rect(x + 3, 429, 69, 22, 9, black);
  gfx_fill_round_rect(x + 4, 430, 67, 20, 8, white);
  gfx_fill_round_rect(x + 5, 431, 65, 18, 8, pressed ? white : black);
  const char* label = ok ? "OK" : "Cancel";
  const Font* c = &art.font_chicago12;
  gfx_draw_text(c, x + 4 + (67 - gfx_text_width(c, label, 0)) / 2, 444, label,
                pressed ? black : white, 0);
}

void ui_draw_options(int tab, const OptionEntry* entries, int count) {
  const Ink ink = {ui_index(UI_BLACK), ui_index(UI_WHITE), ui_index(UI_RED), ui_index(UI_MID_GREY),
                   ui_index(UI_LIGHT_BLUE)};
  std::memset(plat_screen, ink.black, sizeof plat_screen);
  plat_set_backdrop(nullptr);
  plat_set_screen_frame(nullptr, false);

  const int title_w = gfx_draw_text(&art.font_newyork24, 24, 40, "Vorpane Options", ink.white, 0);
  gfx_draw_line(title_w + 36, 34, 616, 34, ink.red);
  draw_tabs(tab, ink);
  gfx_draw_line(24, 79, 616, 79, ink.grey);
  const int desc_x = description_x(entries, count);
  for (int j = 0; j < count; j++) draw_entry(entries[j], j, desc_x, ink);

  if (tab == 1) {
    char line[160];
    plat_format(line, sizeof line, "Controller detected: %s", plat_pad_name());
    gfx_draw_text(&art.font_geneva9, 40, 412, line, ink.grey, 0);
  }
  ui_draw_options_button(false, false);
  ui_draw_options_button(true, false);
  gfx_draw_text(&art.font_geneva9, 24, 444,
                "Click a tab to change pages. OK keeps the changes, Cancel puts them back.",
                ink.grey, 0);
}
