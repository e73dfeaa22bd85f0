// After a game: the flash, the game-over picture with its animation, and
// for a score among the ten best the name entry, which saves the table.
#include <SDL3/SDL.h>

#include <cstring>

#include "game/game.h"
#include "game/recording.h"
#include "gfx/bitmap.h"
#include "gfx/font.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "platform/platform.h"
#include "platform/screen.h"
#include "platform/text.h"
#include "settings/artwork.h"
#include "settings/dialog_pieces.h"
#include "settings/last_name.h"
#include "settings/scores.h"
#include "sound/sound.h"

namespace {

constexpr int NAME_MAX = 24;
// The name's room in its field: from x 210 to 3 pixels short of the
// field's right edge at 463, where a name of wide letters would run out.
constexpr int NAME_ROOM = 463 - 3 - 210;

// Waits, the window alive, until sound n ends (or quit is set), but no
// longer than SND_WAIT_MAX_MS.
void wait_for_sound(int n, bool stop_on_quit) {
  const uint64_t give_up = plat_now_ms() + SND_WAIT_MAX_MS;
  while (snd_is_playing(n) && !(stop_on_quit && game.quit) && plat_now_ms() < give_up) {
    plat_pump_events();
    plat_idle_until_ns(snd_wake_ms(n, give_up) * 1000000);
  }
}

// Sound 128 with the palette turned grey, faded to white and to black.
void flash(int steps) {
  snd_play(128);
  plat_grey_palette();
  plat_wait_ticks(5);
  plat_fade_to_colour(steps, {0xffff, 0xffff, 0xffff});
  plat_fade_to_colour(steps, {0, 0, 0});
  wait_for_sound(128, false);
}

// One pass of a wait in which a click stops every sound and skips the
// jingle; true while until (ns) is ahead.
bool skippable_pass(uint64_t until, bool* skipped) {
  if (plat_take_click_any()) {
    snd_stop_all();
    *skipped = true;
  }
  return plat_idle_until_ns(until);
}

void wait_skippable(uint64_t until, bool* skipped) {
  while (skippable_pass(until, skipped)) {
  }
}

void draw_centred(const Bitmap& b) { gfx_draw_bitmap(&b, (SCREEN_W - b.width) / 2, (SCREEN_H - b.height) / 2); }

// The name entry page's state and colours.
struct Entry {
  char text[NAME_MAX + 1];
  int length;
  bool selected, raised, done;
  uint8_t white, black, green, cyan;
};

int top(const Entry& e, int low, int raised) { return e.raised ? raised : low; }

void draw_entry(const Entry& e) {
  const Font* font = &art.font_chicago12;
  // The picture as its animation left it: the lettering's last frame on it.
  draw_centred(art.gameover_logo);
  gfx_draw_bitmap(&art.gameover_anim[ART_GAMEOVER_FRAMES - 1], 225, 99);
  ui_draw_frame_box(145, top(e, 182, 6), 349, 116, e.white, e.black);
  gfx_draw_bitmap_remapped(&art.dialog_icon, 160, top(e, 197, 21), true);
  gfx_draw_text(font, 201, top(e, 209, 33), "Congratulations, you got a high score!!!", e.black, 0);
  gfx_draw_text(font, 201, top(e, 225, 49), "Enter your name for the hall of fame:", e.black, 0);
  gfx_fill_rect(205, top(e, 239, 63), 259, 18, e.black);
  gfx_fill_rect(206, top(e, 240, 64), 257, 16, e.green);
  const int width = gfx_text_width(font, e.text, 0);
  if (e.selected && e.length > 0) {
    gfx_fill_rect(209, top(e, 241, 65), width + 1, 14, e.black);
    gfx_draw_text(font, 210, top(e, 252, 76), e.text, e.green, 0);
  } else {
    gfx_draw_text(font, 210, top(e, 252, 76), e.text, e.black, 0);
    if ((plat_now_ms() / 400) % 2 == 1) gfx_fill_rect(210 + width, top(e, 242, 66), 1, 12, e.black);
  }
  ui_draw_ok_button(421, top(e, 273, 97), 68, e.cyan, e.black);
  ui_remember_ok_button(421, top(e, 273, 97), 68, e.cyan, e.black);
}

void press_ok(Entry* e) {
  ui_press_ok_button(421, top(*e, 273, 97), 68, e->cyan, e->black);
  e->done = true;
}

bool inside(int x, int y, int left, int right, int top_y, int bottom_y) {
  return x >= left && x <= right && y >= top_y && y <= bottom_y;
}

// A character typed into the field: the selected name goes, and a letter
// that would run out of the field's room is left out.
void type_char(Entry* e, unsigned char c) {
  if (e->selected) e->length = 0;
  e->selected = false;
  if (e->length >= NAME_MAX || c < 32) return;
  e->text[e->length] = (char)c;
  e->text[e->length + 1] = 0;
  if (gfx_text_width(&art.font_chicago12, e->text, 0) <= NAME_ROOM) e->length++;
  e->text[e->length] = 0;
}

void take_typed(Entry* e, int typed) {
  if (typed > 0) return type_char(e, (unsigned char)typed);
  switch (-typed) {
    case SDL_SCANCODE_BACKSPACE:
      if (e->selected) {
        e->length = 0;
        e->selected = false;
      } else if (e->length > 0) {
        e->length--;
      }
      e->text[e->length] = 0;
      break;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER: press_ok(e); break;
    case SDL_SCANCODE_AC_BACK:
      if (e->raised)
        e->raised = false;
      else
        press_ok(e);
      break;
    case SDL_SCANCODE_ESCAPE:
      game.quit = 1;
      e->done = true;
      break;
    default: break;
  }
}

void take_click(Entry* e, int x, int y) {
  const bool on_ok = inside(x, y, 417, 492, top(*e, 269, 93), top(*e, 300, 124));
  const bool on_field = inside(x, y, 205, 463, top(*e, 239, 63), top(*e, 256, 80));
  if (on_ok)
    press_ok(e);
  else if (on_field)
    e->raised = true;
  else
    e->selected = false;
}

void wait_out_sound_148() {
  snd_play(148);
  wait_for_sound(148, false);
}

}  // namespace

void game_over_sequence() {
  snd_stop_music();
  snd_stop_all();
  game_remove_kind(OBJ_PEDE);
  plat_set_backdrop(nullptr);
  plat_set_screen_frame(nullptr, false);
  flash(30);

  plat_show_cursor(1);
  plat_set_relative_mouse(false);
  snd_play(150);
  plat_set_palette(art.gameover_logo.palette, false);
  std::memset(plat_screen, gfx_nearest_colour(0, 0, 0), sizeof plat_screen);
  draw_centred(art.gameover_logo);
  plat_fill_palette({0, 0, 0}, false);
  plat_fade_to_palette(art.gameover_logo.palette, 60);
  plat_clear_input();

  // A click cuts the jingle short; the picture still runs its time.
  bool skipped = false;
  const uint64_t ms = 1000000;
  wait_skippable(plat_now_ns() + 997 * ms, &skipped);
  for (int i = 0; i < ART_GAMEOVER_FRAMES; i++) {
    wait_skippable(plat_now_ns() + 133 * ms, &skipped);
    gfx_draw_bitmap(&art.gameover_anim[i], 225, 99);
    plat_show();
  }
  const uint64_t give_up = plat_now_ms() + SND_WAIT_MAX_MS;
  while (snd_is_playing(150) && !skipped && plat_now_ms() < give_up)
    skippable_pass(snd_wake_ms(150, give_up) * 1000000, &skipped);

  int row = -1;
  if (!game.cheated || game_cheat(CHEAT_KEEP_HIGH_SCORE))
    for (int i = 0; i < HIGH_SCORE_ROWS && row < 0; i++)
      if (high_scores[i].score < game.score) row = i;
  if (row >= 0)
    game_high_score_entry(row);
  else
    wait_out_sound_148();

  flash(20);
  plat_set_palette(title_palette, false);
}

void game_high_score_entry(int row) {
  game_rec.entered_row = row;
  for (int i = HIGH_SCORE_ROWS - 2; i >= row; i--) high_scores[i + 1] = high_scores[i];
  HighScore& hs = high_scores[row];
  hs.score = game.score;
  hs.wave = game.wave;

  const bool left_before = game.quit != 0;
  // The entry offers the name this player entered last, never the name of
  // the row just pushed down (a Return at once would give this game to
  // someone else).
  char last[HIGH_SCORE_NAME_BYTES];
  cfg_read_last_name(art_folder, last, sizeof last);
  Entry e{};
  e.length = (int)plat_copy(e.text, sizeof e.text, last);
  e.selected = true;
  e.white = gfx_nearest_colour(0xffff, 0xffff, 0xffff);
  e.black = gfx_nearest_colour(0, 0, 0);
  e.green = gfx_nearest_colour(0xd900, 0xef00, 0xb200);
  e.cyan = gfx_nearest_colour(0xc900, 0xec00, 0xe200);
  if (SDL_Window* focus = SDL_GetKeyboardFocus()) SDL_StartTextInput(focus);
  // A pad button held since play confirms nothing until pressed again.
  bool pad_was = plat_pad_face_held() || plat_pad_start_held();
  plat_show_cursor(1);
  plat_clear_input();

  for (int pass = 0; !game.quit; pass++) {
    if (game_hooks.entry_pass) game_hooks.entry_pass(pass);
    const bool pad = plat_pad_face_held() || plat_pad_start_held();
    if (pad && !pad_was) press_ok(&e);
    pad_was = pad;
    int typed;
    while (!e.done && plat_take_typed(&typed)) take_typed(&e, typed);
    int x, y;
    if (!e.done && plat_take_click(&x, &y)) take_click(&e, x, y);
    draw_entry(e);
    plat_show();
    if (e.done) break;
    plat_idle();
  }

  // A game left with Escape never shows the entry: its row is "Player",
  // not the name of the row it pushed down.
  plat_copy(hs.name, sizeof hs.name, e.length > 0 && !left_before ? e.text : "Player");
  snd_play(144);
  wait_for_sound(144, true);
  const HighScore entered = hs;
  cfg_write_scores(art_folder);
  // Another game on the same folder may have put rows in since: the row
  // kept with this game's recording is wherever the merge left it (or gone).
  game_rec.entered_row = cfg_score_row(entered);
  if (!left_before && std::strcmp(e.text, last) != 0) cfg_write_last_name(art_folder, e.text);
}
