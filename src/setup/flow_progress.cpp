// Making the artwork: the target folder, the extraction with its progress
// screen, and the messages when it cannot be done.
#include <cstdlib>
#include <cstring>

#include "gfx/bitmap.h"
#include "gfx/font.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/path.h"
#include "settings/location.h"
#include "settings/make_artwork.h"
#include "setup/flow.h"
#include "setup/message_page.h"

namespace {

// A step without text redraws only once 40 ms have passed since the last drawing, so a fast run of
// steps costs at most one frame every 40 ms; a line of text always redraws at once.
constexpr uint64_t STEP_REDRAW_MS = 40;
constexpr size_t ERROR_BYTES = 400;
constexpr const char* MAKING = "Making the artwork...";
constexpr const char* CANNOT_MAKE = "Cannot make the artwork";

// When the list is full, the memmove shifts rows 1 onward up by one and drops the oldest, so the
// newest line always lands in the last used row.
void add_line(SetupProgress* p, const char* text) {
  if (p->line_count == SETUP_PROGRESS_LINES) {
    std::memmove(p->lines[0], p->lines[1], sizeof p->lines[0] * (SETUP_PROGRESS_LINES - 1));
    p->line_count--;
  }
  plat_copy(p->lines[p->line_count++], PLAT_LINE_BYTES, text);
}

void redraw(SetupProgress* p) {
  p->last_draw_ms = plat_now_ms();
  setup_draw_progress(p, MAKING);
  plat_pump_events();
}

}  // namespace

void setup_draw_progress(const SetupProgress* p, const char* title) {
  gfx_fill_rect(0, 0, SCREEN_W, SCREEN_H, SETUP_BACKGROUND);
  gfx_draw_big_text(40, 40, title, SETUP_TITLE);
  gfx_draw_small_text(
      40, 78,
      "Reading your copy of Vorpane and writing the game's artwork, sounds and fonts.", SETUP_DIM);
  // Steps can outrun PROGRESS_STEPS, so the bar is held at full. The fill is scaled to the 558
  // pixels inside the 560-wide frame: 50 percent fills 279.
  int percent = p->steps * 100 / PROGRESS_STEPS;
  if (percent > 100) percent = 100;
  gfx_fill_rect(40, 110, 560, 14, SETUP_DIM);
  gfx_fill_rect(41, 111, percent * 558 / 100, 12, SETUP_NOTICE);
  // Only the newest line is drawn in the bright text colour; the earlier ones are dimmed.
  for (int i = 0; i < p->line_count; i++)
    gfx_draw_small_text(40, 144 + 11 * i, p->lines[i],
                        i == p->line_count - 1 ? SETUP_TEXT : SETUP_DIM);
  plat_show();
  plat_present_frame();
}

// The callback art_make_artwork is handed: context is the SetupProgress passed with it, and a null
// text means one more step.
void setup_progress(void* context, const char* text) {
  SetupProgress* p = static_cast<SetupProgress*>(context);
  if (text) {
    add_line(p, text);
  } else {
    p->steps++;
    if (plat_now_ms() - p->last_draw_ms < STEP_REDRAW_MS) return;
  }
  redraw(p);
}

void setup_progress_done(SetupProgress* p) {
  // Lowering a full count makes add_line write into the last row without scrolling, so "All done."
  // replaces the newest line instead of pushing the oldest away.
  if (p->line_count == SETUP_PROGRESS_LINES) p->line_count--;  // it takes the 14th place
  add_line(p, "All done.");
  p->steps = PROGRESS_STEPS;
}

bool setup_make_artwork(const char* zip_path, char* out, size_t capacity) {
  char target[PLAT_PATH_BYTES];
  if (!art_choose_write_folder(target, sizeof target)) {
    char text[400];
    plat_format(text, sizeof text,
                "The game could not find anywhere it is allowed to write files. Make the artwork "
                "on a computer with %s instead - see %s.",
                setup_shipped.extract_tool, setup_shipped.notes);
    setup_message(CANNOT_MAKE, text);
    return false;
  }
  plat_set_palette(SETUP_PALETTE, true);
  // Zeroed, the record starts with no lines, no steps and a last drawing at 0, so the first step
  // redraws. If it cannot be allocated, the call fails with no message.
  SetupProgress* p = static_cast<SetupProgress*>(std::calloc(1, sizeof(SetupProgress)));
  if (!p) return false;
  setup_draw_progress(p, MAKING);

  char error[ERROR_BYTES] = "";
  const bool made = art_make_artwork(zip_path, target, setup_progress, p, error, sizeof error);
  if (made) {
    setup_progress_done(p);
    setup_draw_progress(p, "Done");
    plat_wait_ms(700);
    // The target folder is written to out only when the artwork was made.
    plat_copy(out, capacity, target);
  }
  // The record is freed before the failure message, whose text art_make_artwork wrote into error.
  std::free(p);
  if (made) return true;
  plat_log("vorpane: could not make the artwork: %s", error);
  setup_message(CANNOT_MAKE, error);
  return false;
}
