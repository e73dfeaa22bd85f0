// The options dialog's loop: tabs, rows, OK and Cancel.
#include "screens/options_dialog.h"

#include "gfx/font.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "platform/platform.h"
#include "platform/pointer_keys.h"
#include "screens/options_layout.h"
#include "screens/ui_common.h"
#include "settings/artwork.h"
#include "settings/options.h"
#include "sound/sound.h"

namespace {

constexpr int SOUND_OPEN = 163;
constexpr int SOUND_TAB = 130;
constexpr int SOUND_ON = 156;
constexpr int SOUND_OFF = 138;
constexpr int SOUND_CLOSE = 128;
constexpr int TARGETS_BEFORE_BUTTONS = 38;

// Every setting the dialog can change, as it was when it opened.
struct Snapshot {
  Options options;
  int pack;
};

struct Dialog {
  int tab;
  OptionEntry entries[OPTION_ENTRIES_MAX];
  int count;
};

bool clickable(const OptionEntry& e) {
  return e.kind == OPT_CHOICE || e.kind == OPT_TOGGLE || e.kind == OPT_NUMBER;
}

void show_tab(Dialog* d, int tab) {
  d->tab = tab;
  d->count = ui_options_entries(tab, d->entries, OPTION_ENTRIES_MAX);
}

void redraw(const Dialog& d) {
  ui_draw_options(d.tab, d.entries, d.count);
  plat_show();
}

void press_button(bool ok) {
  ui_draw_options_button(ok, true);
  plat_show();
  plat_present_frame();
  plat_delay_ms(120);
}

bool inside(int x, int y, int left, int top, int w, int h) {
  return x >= left && x < left + w && y >= top && y < top + h;
}

// The tab under a click in the tab row, or -1.
int tab_at(int x) {
  for (int t = 0; t < OPTION_TAB_COUNT; t++) {
    int left, w;
    ui_option_tab_span(t, &left, &w);
    if (x >= left && x <= left + w + 15) return t;
  }
  return -1;
}

// What a pass does after its click or keys.
enum Outcome { CANCEL = 0, KEEP = 1, GO_ON = -1, NEXT_PASS = -2 };

// A click on OK, Cancel, a tab or a row. A click in the tab row, or one
// that hits no row, goes straight on to the next pass.
int take_click(Dialog* d, int x, int y) {
  if (inside(x, y, OPTIONS_OK_X, OPTIONS_BUTTON_Y, OPTIONS_BUTTON_W, OPTIONS_BUTTON_H)) return KEEP;
  if (inside(x, y, OPTIONS_CANCEL_X, OPTIONS_BUTTON_Y, OPTIONS_BUTTON_W, OPTIONS_BUTTON_H))
    return CANCEL;
  if (y >= OPTIONS_TAB_Y && y < OPTIONS_TAB_Y + OPTIONS_TAB_H) {
    const int t = tab_at(x);
    if (t >= 0) {
      show_tab(d, t);
      snd_play(SOUND_TAB);
      redraw(*d);
    }
    return NEXT_PASS;
  }
  for (int j = 0; j < d->count; j++) {
    const OptionEntry& e = d->entries[j];
    const int top = OPTIONS_ROW_TOP + OPTIONS_ROW_PITCH * j;
    if (!clickable(e) || !inside(x, y, OPTIONS_ROW_X, top, OPTIONS_ROW_W, OPTIONS_ROW_H)) continue;
    ui_option_change(e);
    snd_play(ui_option_is_on(e) ? SOUND_ON : SOUND_OFF);
    redraw(*d);
    return GO_ON;
  }
  return NEXT_PASS;
}

// Typed characters are dropped; Return or keypad Enter keep the changes
// (even with Escape held too), Escape alone cancels.
int take_keys() {
  char c;
  while (plat_take_char(&c)) {
  }
  const bool enter = plat_key_held(SDL_SCANCODE_RETURN) || plat_key_held(SDL_SCANCODE_KP_ENTER);
  if (enter) return KEEP;
  return plat_key_held(SDL_SCANCODE_ESCAPE) ? CANCEL : GO_ON;
}

// The platform sees every setting put back (a changed mouse mode is applied
// again at once).
void restore(const Snapshot& s) {
  cfg_options = s.options;
  cfg_apply_options();
  if (s.pack != art_pack) art_set_pack(s.pack);
}

}  // namespace

int ui_options_targets(const OptionEntry* entries, int count, SDL_Rect* out, int capacity) {
  int n = 0;
  for (int t = 0; t < OPTION_TAB_COUNT && n < capacity; t++) {
    int x, w;
    ui_option_tab_span(t, &x, &w);
    out[n++] = SDL_Rect{x, OPTIONS_TAB_Y, w + 16, OPTIONS_TAB_H};
  }
  for (int j = 0; j < count && n < TARGETS_BEFORE_BUTTONS && n < capacity; j++)
    if (clickable(entries[j]))
      out[n++] = SDL_Rect{OPTIONS_ROW_X, OPTIONS_ROW_TOP + OPTIONS_ROW_PITCH * j, OPTIONS_ROW_W,
                          OPTIONS_ROW_H};
  const int inner_x[2] = {OPTIONS_CANCEL_X + 4, OPTIONS_OK_X + 4};
  for (int b = 0; b < 2 && n < capacity; b++) out[n++] = SDL_Rect{inner_x[b], 430, 67, 20};
  return n;
}

void ui_options_dialog() {
  Dialog d;
  show_tab(&d, 0);
  const Snapshot snapshot = {cfg_options, art_pack};

  snd_play(SOUND_OPEN);
  plat_show_cursor(1);
  plat_set_palette(game_palette, false);
  ui_draw_options(d.tab, d.entries, d.count);
  plat_fill_palette(UI_BLACK, false);
  plat_fade_to_palette(game_palette, 15);
  plat_clear_input();

  int outcome = GO_ON;
  for (;;) {
    SDL_Rect targets[PLAT_FOCUS_MAX];
    const int n = ui_options_targets(d.entries, d.count, targets, PLAT_FOCUS_MAX);
    plat_set_focus_targets(targets, n, d.tab);

    int x, y;
    outcome = plat_take_click(&x, &y) ? take_click(&d, x, y) : GO_ON;
    if (outcome == NEXT_PASS) continue;
    if (outcome == GO_ON) outcome = take_keys();
    if (outcome != GO_ON) break;
    ui_idle();
  }

  press_button(outcome == KEEP);
  if (outcome == CANCEL) restore(snapshot);
  snd_play(SOUND_CLOSE);
  plat_fade_to_colour(15, UI_BLACK);
  plat_set_palette(title_palette, false);
  ui_wait_keys_released();
  plat_clear_input();
}
