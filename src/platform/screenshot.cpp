// Screenshots: the screen through the shown palette into a PNG file of its
// own, and the note that says so.
#include "platform/screenshot.h"

#include <SDL3/SDL.h>

#include "platform/clock.h"
#include "platform/file_replace.h"
#include "platform/log.h"
#include "platform/path.h"
#include "platform/png.h"
#include "platform/screen.h"
#include "platform/text.h"

namespace {

// The longest name is "vorpane-YYYYMMDD-HHMMSS-1000.png", 32 bytes with its terminator, so 64
// leaves room for the base and every numbered suffix.
constexpr int NAME_BYTES = 64;
// The bound on numbered names: base.png, then base-2.png up to base-1000.png; past that free_name
// gives up.
constexpr int TRIES = 1000;  // numbered names in one second

// State shared by every call: folder stays empty until plat_set_screenshot_folder hands one down,
// last changes only after a file is written, and note is shown until the millisecond deadline
// note_until.
struct Screenshots {
  char folder[PLAT_PATH_BYTES];  // "" until handed down
  char last[NAME_BYTES];
  char note[96];
  uint64_t note_until;
};
Screenshots shots;

// A new note replaces any earlier one and restarts its PLAT_NOTE_MS, so only the latest outcome is
// on show; a note longer than 95 bytes is cut.
void say(const char* note) {
  plat_copy(shots.note, sizeof shots.note, note);
  shots.note_until = plat_now_ms() + PLAT_NOTE_MS;
}

// "vorpane-YYYYMMDD-HHMMSS" by the local clock, or "vorpane" without one.
void base_name(char* out, size_t size) {
  SDL_Time now;
  SDL_DateTime t;
  // The true asks SDL for local time; if the clock or the conversion fails, every screenshot falls
  // back to the bare base "vorpane".
  if (SDL_GetCurrentTime(&now) && SDL_TimeToDateTime(now, &t, true))
    plat_format(out, size, "vorpane-%04d%02d%02d-%02d%02d%02d", t.year, t.month, t.day, t.hour,
                t.minute, t.second);
  else
    plat_copy(out, size, "vorpane");
}

// The first name not taken in folder: base.png, base-2.png, ...
bool free_name(const char* folder, const char* base, char* name, char (&path)[PLAT_PATH_BYTES]) {
  // The first try has no number, so a single screenshot in a second is just base.png.
  for (int n = 1; n <= TRIES; n++) {
    if (n == 1)
      plat_format(name, NAME_BYTES, "%s.png", base);
    else
      plat_format(name, NAME_BYTES, "%s-%d.png", base, n);
    // A path too long to join ends the search at once with false.
    if (!plat_join_path(path, folder, "%s", name)) return false;
    // SDL_GetPathInfo fails when nothing exists at the path, and that name is taken as free.
    if (!SDL_GetPathInfo(path, nullptr)) return true;
  }
  return false;
}

}  // namespace

void plat_set_screenshot_folder(const char* folder) {
  // A null folder counts as empty, which makes F12 save nothing again.
  plat_copy(shots.folder, sizeof shots.folder, folder ? folder : "");
}

const char* plat_screen_note() {
  // Null both before any note and once its deadline has passed.
  if (!shots.note[0] || plat_now_ms() >= shots.note_until) return nullptr;
  return shots.note;
}

const char* plat_last_screenshot() { return shots.last; }

bool plat_take_screenshot() {
  // Without a folder nothing is attempted; the player only sees the note.
  if (!shots.folder[0]) {
    say("No screenshot: no artwork folder yet");
    return false;
  }
  char folder[PLAT_PATH_BYTES], path[PLAT_PATH_BYTES], base[NAME_BYTES], name[NAME_BYTES];
  base_name(base, sizeof base);
  const char* why = nullptr;
  // Each step runs only if the one before succeeded, and the first failure leaves its reason in
  // why; the log gets the detail while the player gets a short note.
  if (!plat_join_path(folder, shots.folder, "screenshots"))
    why = "path too long";
  else if (!SDL_CreateDirectory(folder))
    why = SDL_GetError();
  else if (!free_name(folder, base, name, path))
    why = "no free name";
  if (why) {
    plat_log("cannot write a screenshot in %s: %s", folder, why);
    say("No screenshot: cannot write its folder");
    return false;
  }

  // 256 entries of three bytes, each 16-bit component reduced to its high byte: 0xC000 becomes
  // 0xC0.
  uint8_t palette[768];
  for (int i = 0; i < 256; i++) {
    palette[i * 3] = (uint8_t)((plat_shown_palette[i].r >> 8) & 0xFF);
    palette[i * 3 + 1] = (uint8_t)((plat_shown_palette[i].g >> 8) & 0xFF);
    palette[i * 3 + 2] = (uint8_t)((plat_shown_palette[i].b >> 8) & 0xFF);
  }
  size_t size = 0;
  uint8_t* png = plat_png_encode({SCREEN_W, SCREEN_H, 1, plat_screen, palette}, &size);
  // This reason stands when the encoder returns nothing.
  why = "out of memory";
  // Whole or not at all: a screenshot cut short by a full disk is no file.
  const bool ok = png && plat_replace_file(path, png, size, false, &why) == PLAT_REPLACED;
  // The buffer is freed on both paths, before the outcome is checked.
  SDL_free(png);
  if (!ok) {
    plat_log("cannot write %s: %s", path, why);
    say("No screenshot: the file could not be written");
    return false;
  }
  // The name is recorded only after the file is written, so a failure keeps the previous name.
  plat_copy(shots.last, sizeof shots.last, name);
  plat_log("screenshot: %s", path);
  char note[sizeof shots.note];
  plat_format(note, sizeof note, "Saved screenshots/%s", name);
  say(note);
  return true;
}
