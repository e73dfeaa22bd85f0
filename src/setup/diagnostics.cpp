// The diagnostics page and its report.
#include "setup/diagnostics.h"

#include <SDL3/SDL.h>

#include <cstring>

#include "game/pacing.h"
#include "gfx/bitmap.h"
#include "gfx/font.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/pad.h"
#include "platform/path.h"
#include "platform/platform.h"
#include "screens/version.h"
#include "settings/location.h"
#include "setup/browser.h"
#include "setup/folders.h"

const Palette DIAG_PALETTE = {{
    {0, 0, 0},
    {0x0800, 0x0C00, 0x1800},
    {0xE000, 0xE000, 0xE000},
    {0x7000, 0x7800, 0x8000},
    {0x60FF, 0xD000, 0x80FF},
    {0xFFFF, 0xD800, 0x3000},
}};

namespace {

// Indices into DIAG_PALETTE; 0 stays black.
constexpr uint8_t BACKGROUND = 1, PLAIN = 2, LOGGED = 3, HEADING = 4, NOTICE = 5;
// Report lines start at y 38 while still above 390; start-up log lines stop filling at 444, above
// the counters at 452.
constexpr int REPORT_TOP = 38, REPORT_BOTTOM = 390, LOG_BOTTOM = 444, LINE_H = 10;

// The artwork and permission checks come first, so a line that has one of them and also ends in
// ":" is still NOTICE; an empty line is PLAIN.
uint8_t report_colour(const char* line) {
  if (std::strstr(line, "ARTWORK IS HERE") || std::strstr(line, "permission denied"))
    return NOTICE;
  const size_t n = std::strlen(line);
  return n > 0 && line[n - 1] == ':' ? HEADING : PLAIN;
}

void draw_page() {
  gfx_fill_rect(0, 0, SCREEN_W, SCREEN_H, BACKGROUND);
  gfx_draw_big_text(16, 12, "Vorpane diagnostics", HEADING);
  int y = REPORT_TOP;
  for (int i = 0; i < plat_log_record.diag_count && y < REPORT_BOTTOM; i++, y += LINE_H)
    gfx_draw_small_text(16, y, plat_log_record.diag[i], report_colour(plat_log_record.diag[i]));
  gfx_draw_small_text(16, y + 6, "What happened on the way in:", HEADING);
  // The newest lines explain the latest failure: when not all fit above
  // the counters, the oldest are left out.
  const int top = y + 18;
  // Rounded up, so a line that starts just above LOG_BOTTOM still counts: with top 300, (144 + 9)
  // / 10 gives 15 lines, the last at y 440.
  const int fit = top < LOG_BOTTOM ? (LOG_BOTTOM - top + LINE_H - 1) / LINE_H : 0;
  const int held = plat_log_held();
  int ly = top;
  for (int i = held > fit ? held - fit : 0; i < held; i++, ly += LINE_H)
    gfx_draw_small_text(16, ly, plat_log_line(i), LOGGED);
  char line[PLAT_LINE_BYTES];
  plat_format(line, sizeof line, "heard: mouse %u/%u  touch %u/%u  keys %u  pad %u   (moves/clicks)",
              (unsigned)plat_input.mouse_moves, (unsigned)plat_input.mouse_clicks,
              (unsigned)plat_input.touch_moves, (unsigned)plat_input.touch_clicks,
              (unsigned)plat_input.keys, (unsigned)plat_input.pad_events);
  gfx_draw_small_text(16, 452, line, PLAIN);
  gfx_draw_small_text(16, 466, "any key, any button or a tap goes back", HEADING);
  plat_show();
  plat_present_frame();
}

// True on a typed character, any click or tap, a face or Start button held, Return, Escape, Space
// or the back key held, or once DIAG_TIMEOUT_MS have passed since opened.
bool leave(uint64_t opened) {
  char c;
  return plat_take_char(&c) || plat_take_click_any() || plat_pad_face_held() ||
         plat_pad_start_held() || plat_key_held(SDL_SCANCODE_RETURN) ||
         plat_key_held(SDL_SCANCODE_ESCAPE) || plat_key_held(SDL_SCANCODE_SPACE) ||
         plat_key_held(SDL_SCANCODE_AC_BACK) || plat_now_ms() - opened >= DIAG_TIMEOUT_MS;
}

}  // namespace

void setup_diag_folder_line(const char* label, const char* folder) {
  // A null or empty path is reported without trying to open it.
  if (!folder || !*folder) {
    plat_diag_note("  %-30s (not set)", label);
    return;
  }
  FolderScan scan;
  if (!setup_scan_open(&scan, folder)) {
    plat_diag_note("  %-30s %s", label, setup_open_error_text(scan.error));
    return;
  }
  int items = 0;
  while (setup_scan_next(&scan))
    if (scan.name[0] != '.') items++;
  setup_scan_close(&scan);
  const bool artwork = art_folder_has_artwork(folder);
  plat_diag_note("  %-30s readable, %d item%s%s", label, items, items == 1 ? "" : "s",
                 artwork ? "  <- THE ARTWORK IS HERE" : "");
}

void setup_diag_report() {
  // Starting the count at 0 makes each call replace the earlier report instead of adding to it.
  plat_log_record.diag_count = 0;
  plat_diag_note("build %s, stamped %s", UI_BUILD_TAG, UI_BUILD_STAMP);
  plat_diag_note("%s, %s", SDL_GetPlatform(), "unknown");
  const char* base = art_places.base_path();
  plat_diag_note("SDL_GetBasePath  %s", base ? base : "(null)");
  char* pref = art_places.pref_path(PREF_ORG, PREF_APP);
  plat_diag_note("SDL_GetPrefPath  %s", pref ? pref : "(null)");
  SDL_free(pref);
  plat_diag_note("%s", "");
  plat_diag_note("Input: %s", plat_pad_present() ? plat_pad_name() : "no gamepad found");
  plat_diag_note("%s", "");
  plat_diag_note("Where the artwork was looked for:");
  for (int slot = 0; slot < BROWSE_START_SLOTS; slot++) {
    const char* folder = setup_start_slot_folder(slot);
    // The folder serves as its own label; slots that give null, such as HOME while unset, get no
    // line.
    if (folder) setup_diag_folder_line(folder, folder);
  }
  setup_diag_folder_line("beside the game", ART_NEW_FOLDER);
  setup_diag_folder_line("beside the game", "assets");
  // The pacing line appears only after at least one game has been played.
  if (game_pacing.played > 0) {
    char line[160];
    game_pacing_line(line, sizeof line);
    plat_diag_note("%s", "");
    plat_diag_note("The last game's %s", line);
  }
}

void setup_diag_page() {
  // The key that opened the page may also have typed a letter (D types
  // "d"), which would close it at once.
  plat_clear_input();
  setup_diag_report();
  plat_set_palette(DIAG_PALETTE, true);
  const uint64_t opened = plat_now_ms();
  // The counters follow every event, so the page is drawn again at frame
  // moments only; the keys are looked at on every event.
  uint64_t next_draw = 0;
  for (;;) {
    if (plat_now_ns() >= next_draw) {
      draw_page();
      next_draw = plat_now_ns() + PLAT_MOMENT_NS;
    }
    // Checked after drawing, so a headless run draws the page once before returning.
    if (plat_is_headless() || leave(opened)) return;
    plat_pump_events();
    plat_idle_until_ns(next_draw);
  }
}
