// Messages before any artwork exists: the system's message box when there
// is one (platform/message.h), otherwise a page drawn over the whole window
// with the built-in fonts that waits for a key, a button, a click or a tap,
// with a shortcut to the diagnostics page. Headless, the page is drawn once
// and not waited for.
#pragma once
#include <cstddef>
#include <cstdint>

#include "platform/screen.h"

// The message page: 0 black, 1 dark blue, 2 light grey, 3 gold.
extern const Palette SETUP_MESSAGE_PALETTE;

constexpr int SETUP_MESSAGE_LINES = 12;
constexpr int SETUP_MESSAGE_WIDTH = 93;  // characters a line

struct SetupWrappedText {
  char lines[SETUP_MESSAGE_LINES][SETUP_MESSAGE_WIDTH + 1];
  int count;
};

// Wraps text into at most 12 lines of at most 93 characters: a line is cut
// at its last blank (not its first character) when the text goes on beyond
// it, else after 93 characters; blanks that start the next line are
// skipped, and a line feed ends a line; what does not fit in 12 lines is
// not shown (plat_wrap_line).
void setup_wrap_message(const char* text, SetupWrappedText* out);

// Logs "title: text", then shows it until the player dismisses it.
void setup_message(const char* title, const char* text);
// Whether the drawn page is dismissed now (it pumps): a download handed
// over by the page around the game (platform/page.h), a typed character or
// a click (each taken), a controller face button or Start, Return, Escape
// (or back, the middle button, the touch back button), Space or Q held, or
// more than two minutes since shown_at. Arrow keys do not count.
bool setup_message_dismissed(uint64_t shown_at);

// Whether a key or button that dismisses the page is down (a key pressed
// since last asked counts too): the controller's face buttons or Start,
// Return, Escape (and what stands for it), Space or Q.
bool setup_message_keys_held();

// The drawn page's wait. It listens only once the keys that dismiss it are
// all up: Escape or Q that declined or gave up on the screen before is
// still down when the page appears, and so is the key that closed the
// diagnostics page. Whatever came before it listens is dropped.
struct SetupMessageWait {
  uint64_t shown_at;
  bool listening;
};
enum SetupMessagePass { SETUP_MESSAGE_WAITING, SETUP_MESSAGE_DIAGNOSTICS, SETUP_MESSAGE_DISMISSED };
// One pass of the wait (it pumps): D, Left or Right asks for the diagnostics
// page, then what setup_message_dismissed says; the two-minute limit holds
// while the page waits for keys to be let go too.
SetupMessagePass setup_message_pass(SetupMessageWait* wait);

// What this build ships beside the game, as the messages that send the
// player there name it: the artwork tool and the notes to read. The build
// folder's and the Windows zip's are the defaults; a build for installing
// sets its own at start (the tool's installed name, its manual page).
struct SetupShippedNames {
  const char* extract_tool;  // "extract_assets" ("extract_assets.exe" on Windows)
  const char* notes;         // "README.md" ("README.txt" on Windows)
};
extern SetupShippedNames setup_shipped;

// The folder picker with the message before it that says what to choose.
bool setup_pick_folder(char* buffer, size_t size);
