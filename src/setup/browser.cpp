// The folder browser's page and its loop.
#include "setup/browser.h"

#include <SDL3/SDL.h>

#include <cstring>

#include "extract/zip.h"
#include "gfx/bitmap.h"
#include "gfx/font.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/pad.h"
#include "platform/platform.h"
#include "settings/location.h"
#include "setup/diagnostics.h"
#include "setup/flow.h"

namespace {

constexpr int ROW_Y = 94, ROW_H = 11;
constexpr int WATCH_PASSES = 30;

void show_folder(SetupBrowser* b) {
  setup_list_folder(b->folder);
  b->selected = b->top = 0;
}

// While the player has not moved, a start folder that opens later (storage
// mounted after the game started) takes over.
void watch_storage(SetupBrowser* b) {
  if (b->navigated || b->slot <= 0 || ++b->passes % WATCH_PASSES != 0) return;
  int slot;
  const char* folder = setup_start_folder(&slot);
  if (slot >= b->slot) return;
  plat_copy(b->folder, sizeof b->folder, folder);
  b->slot = slot;
  show_folder(b);
  plat_log("vorpane: storage opened up - starting at '%s'", b->folder);
}

constexpr int OPEN_KEYS[] = {SDL_SCANCODE_RETURN, SDL_SCANCODE_KP_ENTER};
constexpr int BACK_KEYS[] = {SDL_SCANCODE_ESCAPE, SDL_SCANCODE_B, SDL_SCANCODE_AC_BACK};
constexpr int USE_KEYS[] = {SDL_SCANCODE_SPACE};
constexpr int GIVE_UP_KEYS[] = {SDL_SCANCODE_Q};

// Presses of any of the keys since the last pass (every one is taken).
template <size_t N>
int presses(const int (&keys)[N]) {
  int n = 0;
  for (int k : keys) n += plat_key_presses(k);
  return n;
}

template <size_t N>
bool any_held(const int (&keys)[N]) {
  for (int k : keys)
    if (plat_key_held(k)) return true;
  return false;
}

constexpr int UP_KEYS[] = {SDL_SCANCODE_UP, SDL_SCANCODE_W};
constexpr int DOWN_KEYS[] = {SDL_SCANCODE_DOWN, SDL_SCANCODE_S};

// The move of this pass. Each press of Up or Down (W or S) since the last
// pass moves one row, so that quick taps, however many came in one batch,
// are all counted; then a held direction repeats every seventh pass. Up
// wins when both are held.
int direction_move(SetupRepeat* repeat, float py) {
  const int up = presses(UP_KEYS), down = presses(DOWN_KEYS);
  if (up > 0 || down > 0) {
    const int dir = up > 0 ? -1 : 1;
    *repeat = SetupRepeat{dir, 0};  // a hold that goes on repeats from here
    return down - up;
  }
  int dir = 0;
  if (any_held(UP_KEYS) || py < -0.4f)
    dir = -1;
  else if (any_held(DOWN_KEYS) || py > 0.4f)
    dir = 1;
  return setup_repeat_move(repeat, dir);
}

BrowserActions actions_held() {
  BrowserActions a;
  a.open = any_held(OPEN_KEYS) || plat_pad_yes_held();
  a.back = any_held(BACK_KEYS) || plat_pad_button_held(SDL_GAMEPAD_BUTTON_EAST);
  a.use = any_held(USE_KEYS) || plat_pad_start_held();
  a.give_up = any_held(GIVE_UP_KEYS);
  return a;
}

// The actions to take this pass: a key pressed since the last pass, or an
// action held now that was not at the last pass (the gamepad, the middle
// button, the touch back button). Holding on does not act again.
BrowserActions actions_begun(SetupBrowser* b) {
  BrowserActions pressed;
  pressed.open = presses(OPEN_KEYS) > 0;
  pressed.back = presses(BACK_KEYS) > 0;
  pressed.use = presses(USE_KEYS) > 0;
  pressed.give_up = presses(GIVE_UP_KEYS) > 0;
  const BrowserActions now = actions_held();
  BrowserActions begun;
  begun.open = pressed.open || (now.open && !b->held.open);
  begun.back = pressed.back || (now.back && !b->held.back);
  begun.use = pressed.use || (now.use && !b->held.use);
  begun.give_up = pressed.give_up || (now.give_up && !b->held.give_up);
  b->held = now;
  return begun;
}

// Opens the selected entry: a zip (when it is the game's), or a folder
// (when it holds artwork); otherwise the browser goes on.
BrowseResult open_selected(SetupBrowser* b, char* out, size_t capacity) {
  if (b->selected >= setup_list.count) return BROWSE_GOING_ON;
  const FolderEntry& e = setup_list.entries[b->selected];
  if (!e.is_folder) {
    char path[PLAT_PATH_BYTES];
    if (setup_child_path(path, b->folder, e.name) && xtr_zip_has_titles(path)) {
      plat_copy(out, capacity, path);
      return BROWSE_ZIP;
    }
    plat_copy(setup_status, sizeof setup_status,
              "That zip is not the Vorpane download - it has no game files in it.");
    plat_wait_ms(200);
    return BROWSE_GOING_ON;
  }
  setup_status[0] = '\0';
  if (std::strcmp(e.name, "..") == 0) {
    setup_folder_up(b->folder);
  } else {
    char path[PLAT_PATH_BYTES];
    if (!setup_child_path(path, b->folder, e.name)) return BROWSE_GOING_ON;  // too deep
    plat_copy(b->folder, sizeof b->folder, path);
  }
  setup_list_folder(b->folder);
  if (art_folder_has_artwork(b->folder)) {
    plat_copy(out, capacity, b->folder);
    return BROWSE_FOLDER;
  }
  b->navigated = true;
  b->selected = b->top = 0;
  plat_wait_ms(120);
  return BROWSE_GOING_ON;
}

}  // namespace

void setup_draw_browser(const char* folder, int selected, int top, bool has_artwork) {
  gfx_fill_rect(0, 0, SCREEN_W, SCREEN_H, SETUP_BACKGROUND);
  gfx_draw_big_text(40, 20, "Where is your copy of Vorpane?", SETUP_TITLE);
  gfx_draw_small_text(
      40, 46,
      "Find the Vorpane zip you downloaded (the Mac 1.0.3 one) and open it - the game", SETUP_DIM);
  gfx_draw_small_text(
      40, 58, "makes its own artwork from it. A folder of ready-made artwork also works.",
      SETUP_DIM);
  char line[PLAT_LINE_BYTES];
  setup_path_line(folder, line, sizeof line);
  gfx_draw_small_text(40, 78, line, SETUP_TEXT);

  for (int r = 0; r < SETUP_ROWS && top + r < setup_list.count; r++) {
    const FolderEntry& e = setup_list.entries[top + r];
    const bool sel = top + r == selected;
    if (sel) gfx_fill_rect(34, ROW_Y + ROW_H * r, 572, ROW_H, SETUP_BAR);
    const bool slash = e.is_folder && std::strcmp(e.name, "..") != 0;
    plat_format(line, sizeof line, "%s%s", e.name, slash ? "/" : "");
    gfx_draw_small_text(40, 96 + ROW_H * r, line, sel ? SETUP_BAR_TEXT : SETUP_TEXT);
  }
  if (setup_list.count == 0 && setup_list.error != 0) {
    plat_format(line, sizeof line, "(cannot open this folder: %s)",
                setup_open_error_text(setup_list.error));
    gfx_draw_small_text(40, 96, line, SETUP_DIM);
    gfx_draw_small_text(40, 110, "Press left or right to see what the game is allowed to read.",
                        SETUP_DIM);
  } else if (setup_list.count == 0) {
    gfx_draw_small_text(40, 96, "(no folders or zip files in here)", SETUP_DIM);
  }
  if (has_artwork) {
    gfx_fill_rect(34, 426, 572, 14, SETUP_BAR);
    gfx_draw_small_text(40, 429,
                        "This folder has the artwork - press Start, or click here, to use it",
                        SETUP_NOTICE);
  }
  if (setup_status[0]) gfx_draw_small_text(40, 414, setup_status, SETUP_NOTICE);
  gfx_draw_small_text(
      40, 450,
      "d-pad or arrows to move    A / Return opens a folder or the zip    B / Esc goes up",
      SETUP_DIM);
  gfx_draw_small_text(40, 462, "left/right or D: what the game can see        Q gives up",
                      SETUP_DIM);
  plat_show();
  plat_present_frame();
}

void setup_browser_start(SetupBrowser* b) {
  *b = SetupBrowser{};
  plat_copy(b->folder, sizeof b->folder, setup_start_folder(&b->slot));
  setup_browser_resume(b);
}

void setup_browser_resume(SetupBrowser* b) {
  setup_status[0] = '\0';
  const int selected = b->selected;
  show_folder(b);
  const int last = setup_list.count > 0 ? setup_list.count - 1 : 0;
  b->selected = SDL_clamp(selected, 0, last);
  if (b->selected > SETUP_ROWS - 1) b->top = b->selected - (SETUP_ROWS - 1);
  b->repeat = SetupRepeat{};
  plat_set_palette(SETUP_PALETTE, true);
  // A key that dismissed the screen before is neither a press here nor,
  // while it stays down, the start of a hold.
  plat_clear_input();
  b->held = actions_held();
}

BrowseResult setup_browser_pass(SetupBrowser* b, char* out, size_t capacity) {
  watch_storage(b);
  const bool has_artwork = art_folder_has_artwork(b->folder);
  setup_draw_browser(b->folder, b->selected, b->top, has_artwork);

  char c;
  while (plat_take_char(&c)) {
  }
  float px, py;
  plat_pad_direction(&px, &py);
  const int move = direction_move(&b->repeat, py);
  const BrowserActions begun = actions_begun(b);
  bool open = begun.open, use = begun.use;
  const bool back = begun.back, give_up = begun.give_up;
  bool diag = plat_key_held(SDL_SCANCODE_D) || plat_key_held(SDL_SCANCODE_LEFT) ||
              plat_key_held(SDL_SCANCODE_RIGHT) || px < -0.6f || px > 0.6f;

  int x, y;
  if (plat_take_click(&x, &y)) {
    if (y >= 456) {
      diag = true;
    } else if (has_artwork && y >= 424 && y <= 441) {
      use = true;
    } else if (y >= ROW_Y) {
      const int row = (y - ROW_Y) / ROW_H;
      if (row < SETUP_ROWS && b->top + row < setup_list.count) {
        b->selected = b->top + row;
        open = true;
      }
    }
  }

  const int last = setup_list.count > 0 ? setup_list.count - 1 : 0;
  b->selected = SDL_clamp(b->selected + move, 0, last);
  if (b->selected < b->top) b->top = b->selected;
  if (b->selected > b->top + SETUP_ROWS - 1) b->top = b->selected - (SETUP_ROWS - 1);

  if (use && has_artwork) {
    plat_copy(out, capacity, b->folder);
    return BROWSE_FOLDER;
  }
  if (open) {
    const BrowseResult result = open_selected(b, out, capacity);
    if (result != BROWSE_GOING_ON) return result;
  }
  if (back) {
    b->navigated = true;
    setup_folder_up(b->folder);
    show_folder(b);
    plat_wait_ms(120);
  }
  if (diag) {
    setup_diag_page();
    plat_set_palette(SETUP_PALETTE, true);
    plat_wait_ms(150);
    // The key that closed the diagnostics (Return, Escape, Space) is not
    // the browser's until it is let go and pressed again.
    b->held = actions_held();
  }
  if (give_up) return BROWSE_NOTHING;
  plat_pump_events();
  plat_wait_ms(16);
  return BROWSE_GOING_ON;
}

BrowseResult setup_browse(char* out, size_t capacity) {
  if (plat_is_headless()) {
    plat_log("vorpane: no display - not opening the browser");
    return BROWSE_NOTHING;
  }
  static SetupBrowser browser;  // a path and more: kept off the stack
  // Asked again after a wrong pick, the player goes on where they were.
  static bool asked_before = false;
  if (asked_before)
    setup_browser_resume(&browser);
  else
    setup_browser_start(&browser);
  asked_before = true;
  for (;;) {
    const BrowseResult result = setup_browser_pass(&browser, out, capacity);
    if (result != BROWSE_GOING_ON) return result;
  }
}
