// Message screens and the native pickers: talking to the player before any
// artwork exists.
//
// A message is shown in the system's own message box when there is one;
// otherwise it is drawn over the whole window with the built-in fonts and
// waits for a key, a button, a click or a tap (with a shortcut to the
// diagnostics page). Headless, the page is drawn once and not waited for.
//
// The pickers run the system's file and folder dialogs. Their answer may come
// on another thread; the waiting loop keeps the window alive meanwhile and
// gives up after five minutes.
#pragma once
#include <SDL3/SDL.h>

#include <cstddef>
#include <cstdint>

#include "platform/screen.h"

// The message page: 0 black, 1 dark blue, 2 light grey, 3 gold.
extern const Palette PLAT_MESSAGE_PALETTE;

constexpr int PLAT_MESSAGE_LINES = 12;
constexpr int PLAT_MESSAGE_WIDTH = 93;  // characters a line

struct PlatWrappedText {
  char lines[PLAT_MESSAGE_LINES][PLAT_MESSAGE_WIDTH + 1];
  int count;
};

// Wraps text into at most 12 lines of at most 93 characters: a line is cut
// at its last blank (not its first character) when the text goes on beyond
// it, else after 93 characters; blanks that start the next line are
// skipped; what does not fit in 12 lines is not shown.
void plat_wrap_message(const char* text, PlatWrappedText* out);

// Logs "title: text", then shows it until the player dismisses it.
void plat_message(const char* title, const char* text);
// Whether the drawn page is dismissed now (it pumps): a typed character or
// a click (each taken), a controller face button or Start, Return, Escape
// (or back, the middle button, the touch back button), Space or Q held, or
// more than two minutes since shown_at. Arrow keys do not count.
bool plat_message_dismissed(uint64_t shown_at);
// Whether a key or button that dismisses the page is down (a key pressed
// since last asked counts too): the controller's face buttons or Start,
// Return, Escape (and what stands for it), Space or Q.
bool plat_message_keys_held();

// The drawn page's wait. It listens only once the keys that dismiss it are
// all up: Escape or Q that declined or gave up on the screen before is
// still down when the page appears, and so is the key that closed the
// diagnostics page. Whatever came before it listens is dropped.
struct PlatMessageWait {
  uint64_t shown_at;
  bool listening;
};
enum PlatMessagePass { PLAT_MESSAGE_WAITING, PLAT_MESSAGE_DIAGNOSTICS, PLAT_MESSAGE_DISMISSED };
// One pass of the wait (it pumps): D, Left or Right asks for the diagnostics
// page, then what plat_message_dismissed says; the two-minute limit holds
// while the page waits for keys to be let go too.
PlatMessagePass plat_message_pass(PlatMessageWait* wait);

// The system's dialog for one zip file / one folder. True with the chosen
// path in buffer (cut to size); false when headless, cancelled, failed, the
// window was closed meanwhile (the program goes on), or after five minutes.
bool plat_pick_zip(char* buffer, size_t size);
bool plat_pick_folder(char* buffer, size_t size);

// Below the pickers: shows the dialog and waits for its answer (whatever the
// video driver), for at most five minutes.
enum PlatPickerKind { PLAT_PICK_ZIP, PLAT_PICK_FOLDER };
bool plat_run_picker(PlatPickerKind kind, char* buffer, size_t size);

// The one seam for tests: how a dialog is shown (null: the system's own).
// The callback gets userdata and the chosen paths (null when cancelled or
// failed), on any thread, at any time.
struct PlatPickerSeam {
  void (*show)(PlatPickerKind kind, SDL_DialogFileCallback callback, void* userdata);
};
extern PlatPickerSeam plat_picker_seam;
