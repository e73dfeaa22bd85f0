// src/setup, on the screens and everything below: the first start without
// artwork - the message page, "Found your copy" and the progress screen,
// the zip finder, the folder browser and the diagnostics page. Start here.
//
// The offer to make the artwork from the old game's download: the "Found
// your copy" screen, and the progress screen shown while the extraction
// writes the new artwork folder. Both are drawn with the built-in fonts in a
// palette of their own, since no artwork exists yet.
#pragma once
#include <cstddef>
#include <cstdint>

#include "platform/log.h"
#include "platform/screen.h"

// The palette of every setup screen: 1 page background, 2 main text,
// 3 secondary text and the bar's frame, 4 highlight bars, 5 text on them,
// 6 page titles, 7 the progress bar and notices; the rest black.
extern const Palette SETUP_PALETTE;
enum SetupColour : uint8_t {
  SETUP_BACKGROUND = 1,
  SETUP_TEXT = 2,
  SETUP_DIM = 3,
  SETUP_BAR = 4,
  SETUP_BAR_TEXT = 5,
  SETUP_TITLE = 6,
  SETUP_NOTICE = 7,
};

constexpr int SETUP_PROGRESS_LINES = 14;
constexpr int PROGRESS_STEPS = 70;  // steps that fill the bar

// The progress screen's state for one extraction, allocated zeroed.
struct SetupProgress {
  char lines[SETUP_PROGRESS_LINES][PLAT_LINE_BYTES];  // oldest first
  int line_count;
  int steps;
  uint64_t last_draw_ms;
};

// A path as one line of a setup screen: as it is up to 88 characters,
// longer "..." and its last 85 characters. out holds at least
// PLAT_LINE_BYTES.
void setup_path_line(const char* path, char* out, size_t size);

// The "Found your copy" screen: true when the player chose to make the
// artwork now. Headless: false, nothing drawn. A note, when there is one,
// says why the artwork is made again (setup_remake_note); it shows under
// the offer's words in at most three lines (wrapped, and broken at its
// line feeds).
bool setup_confirm_zip(const char* zip_path, const char* note = nullptr);
constexpr int SETUP_NOTE_LINES = 3;
constexpr size_t SETUP_NOTE_BYTES = 400;
// Why artwork is made again when the folder tried (art_load_all, just
// before) holds artwork that did not load, in three lines: the folder (its
// last 45 characters when long), the first file that failed and how many
// more did, and what becomes of the player's scores and options (kept when
// the new artwork goes into that same folder). Empty when the folder is no
// damaged artwork. Logged for the diagnostics page.
void setup_remake_note(const char* folder, char* out, size_t size);
// One pass of it: draws the screen with the path line and reads the
// player's answer (Return, keypad Enter, Space, a controller face button
// other than B or Start, or a click on the "Make the artwork now" band,
// y 195..231: yes; Escape, B, back or Q, the controller's B, or a click at
// y 280 or below: no; yes wins). An
// answer discards the key presses, clicks and typed text still pending.
enum SetupAnswer { SETUP_NO = 0, SETUP_YES = 1, SETUP_WAITING = 2 };
SetupAnswer setup_confirm_pass(const char* path_line, const char* note = nullptr);
// Makes the artwork from the zip into a folder the game may write (beside
// the program, else in the preference folder), with the progress screen.
// True with the folder in out; on failure the player has been told why.
bool setup_make_artwork(const char* zip_path, char* out, size_t capacity);
// The extraction's progress callback (context: a SetupProgress): a text is
// a new log line, none one more step.
void setup_progress(void* progress, const char* text);
void setup_draw_progress(const SetupProgress* progress, const char* title);
// The end of a good run: "All done." as the newest line (in the 14th place
// when 14 are held) and the bar full.
void setup_progress_done(SetupProgress* progress);
