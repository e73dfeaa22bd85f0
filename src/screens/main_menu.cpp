// The title screen's menu loop.
//
// Each pass publishes the menu's buttons as focus targets, starts the
// demonstration game when the title has been left alone long enough, and
// takes one click, the typed letters and the held Return and Escape keys.
#include "game/game.h"
#include "gfx/bitmap.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "platform/platform.h"
#include "platform/pointer_keys.h"
#include "screens/boxes.h"
#include "screens/title.h"
#include "screens/ui_common.h"
#include "settings/artwork.h"
#include "settings/options.h"
#include "settings/scores.h"
#include "sound/sound.h"

namespace {

constexpr int SOUND_SELECTOR = 134;
constexpr int SOUND_KEY = 130;
constexpr int SOUND_MISS = 138;
constexpr uint64_t ATTRACT_IDLE_MS = 20000;
constexpr int SELECTOR_H = 32;
constexpr int SELECTOR_SPLIT = 486;  // clicks from here on raise the value

// Typed letters and what they do: a result, or one of the two boxes.
enum LetterAction { LETTER_ABOUT = -1, LETTER_POEM = -2 };
struct Letter {
  char upper;
  int action;  // a MenuResult, or a LetterAction
};
constexpr Letter LETTERS[] = {
    {'A', LETTER_ABOUT},      {'X', LETTER_POEM},       {'P', MENU_PLAY},
    {'I', MENU_INSTRUCTIONS}, {'Z', MENU_RESET_SCORES}, {'Q', MENU_QUIT},
    {'O', MENU_OPTIONS_KEY},  {'C', MENU_OPTIONS_KEY},
};

struct MenuState {
  uint64_t idle_since;
  int fade_steps;    // 30, or 20 after a demonstration game
  uint32_t moves;    // the pointer's motion events seen so far
};

uint32_t pointer_moves() { return plat_input.mouse_moves + plat_input.touch_moves; }

void enter(MenuState* m) {
  plat_clear_input();
  plat_show_cursor(1);
  ui_draw_title();
  plat_fill_palette(UI_BLACK, false);
  plat_fade_to_palette(title_palette, m->fade_steps);
  m->idle_since = plat_now_ms();
}

int menu_button_at(int x, int y) {
  if (x < UI_MENU_X || x >= SCREEN_W) return -1;
  for (int i = 0; i < UI_MENU_BUTTONS; i++) {
    const int top = UI_MENU_TOP + UI_MENU_PITCH * i;
    if (y >= top && y <= top + 31) return i;
  }
  return -1;
}

int selector_row_at(int x, int y) {
  if (x < UI_MENU_X || x > 561) return -1;
  for (int j = 0; j < 2; j++)
    if (y >= UI_SELECTOR_TOP[j] && y < UI_SELECTOR_TOP[j] + SELECTOR_H) return j;
  return -1;
}

// Shows a button pressed for seven ticks.
void press(const Bitmap& pressed, int x, int y) {
  gfx_draw_bitmap(&pressed, x, y);
  plat_show();
  plat_wait_ticks(7);
}

void change_selector(int row, bool raise) {
  const int top = UI_SELECTOR_TOP[row];
  if (raise)
    press(art.btn_up_hit, 530, top);
  else
    press(art.btn_down_hit, UI_MENU_X, top);
  const int step = raise ? 1 : -1;
  if (row == 0) {
    sound_volume += step;
    sound_volume = sound_volume < 0 ? 0 : sound_volume > 5 ? 5 : sound_volume;
    snd_set_volume(sound_volume);
  } else {
    music_on += step;
    music_on = music_on < 0 ? 0 : music_on > 1 ? 1 : music_on;
  }
  // The two settings live in scores.txt, which otherwise is written only
  // with a new high score: written now, they outlast a session without one,
  // however it ends.
  cfg_write_scores(art_folder);
  snd_play(SOUND_SELECTOR);
  ui_draw_title();
  plat_show();
}

// A click: a menu button's result, or -1 when the menu goes on.
int take_click(int x, int y) {
  const int button = menu_button_at(x, y);
  if (button >= 0) {
    press(art.btn_up_hit, UI_MENU_X, UI_MENU_TOP + UI_MENU_PITCH * button);
    return button;
  }
  const int row = selector_row_at(x, y);
  if (row >= 0)
    change_selector(row, x >= SELECTOR_SPLIT);
  else
    snd_play(SOUND_MISS);
  return -1;
}

// A typed character: a result, or -1 when the menu goes on.
int take_letter(char c) {
  const char upper = (c >= 'a' && c <= 'z') ? (char)(c - 'a' + 'A') : c;
  for (const Letter& l : LETTERS) {
    if (l.upper != upper) continue;
    snd_play(SOUND_KEY);
    if (l.action == LETTER_ABOUT) {
      ui_about_box();
      return -1;
    }
    if (l.action == LETTER_POEM) {
      ui_poem_box();
      return -1;
    }
    return l.action;
  }
  snd_play(SOUND_MISS);
  return -1;
}

}  // namespace

void ui_menu_targets(SDL_Rect out[UI_MENU_TARGETS]) {
  for (int i = 0; i < UI_MENU_BUTTONS; i++)
    out[i] = SDL_Rect{UI_MENU_X, UI_MENU_TOP + UI_MENU_PITCH * i, 230, 32};
  for (int j = 0; j < 2; j++) {
    out[UI_MENU_BUTTONS + 2 * j] = SDL_Rect{UI_MENU_X, UI_SELECTOR_TOP[j], 76, 32};
    out[UI_MENU_BUTTONS + 2 * j + 1] = SDL_Rect{SELECTOR_SPLIT, UI_SELECTOR_TOP[j], 76, 32};
  }
}

int ui_main_menu() {
  MenuState m = {0, 30, pointer_moves()};
  enter(&m);
  SDL_Rect targets[UI_MENU_TARGETS];
  ui_menu_targets(targets);
  for (;;) {
    plat_set_focus_targets(targets, UI_MENU_TARGETS, 0);

    if (cfg_options.enh[ENH_ATTRACT] && plat_now_ms() - m.idle_since > ATTRACT_IDLE_MS) {
      game_attract();
      plat_set_palette(title_palette, false);
      m.fade_steps = 20;
      enter(&m);
      continue;
    }

    // The idle time counts from the menu's last input, and from when it has
    // control again after a box it opened.
    int x, y;
    if (plat_take_click(&x, &y)) {
      const int result = take_click(x, y);
      if (result >= 0) return result;
      m.idle_since = plat_now_ms();
    }

    if (plat_any_input_held() || pointer_moves() != m.moves) m.idle_since = plat_now_ms();
    m.moves = pointer_moves();

    // Every character typed so far is taken before any is acted on: a box
    // that opens clears the input, and "ax" still shows both boxes.
    char typed[PLAT_TEXT_QUEUE];
    int count = 0;
    while (count < PLAT_TEXT_QUEUE && plat_take_char(&typed[count])) count++;
    for (int k = 0; k < count; k++) {
      const int result = take_letter(typed[k]);
      if (result >= 0) return result;
      m.idle_since = plat_now_ms();
    }

    if (plat_key_held(SDL_SCANCODE_RETURN)) return MENU_PLAY;
    if (plat_key_held(SDL_SCANCODE_ESCAPE)) return MENU_QUIT;

    ui_idle();
  }
}
