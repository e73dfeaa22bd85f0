// The in-game folder browser, for systems without native pickers or when
// they gave nothing: it lists sub-folders and zip files, lets the player
// walk the folder tree with keys, a controller, the mouse or touch, and
// returns a folder that holds artwork or a zip to make the artwork from.
#pragma once
#include <cstddef>

#include "platform/path.h"
#include "setup/folders.h"

constexpr int SETUP_LIST_MAX = 512;
constexpr int SETUP_ROWS = 18;         // rows shown at once
constexpr int SETUP_STATUS_BYTES = 160;

struct FolderEntry {
  char name[SETUP_NAME_BYTES];
  bool is_folder;
};

// The browser's list of the folder last listed: folders first, then zips,
// each by name with letter case ignored. error is the system's code when
// the folder could not be listed (-1 when it gave none), else 0.
struct SetupFolderList {
  FolderEntry entries[SETUP_LIST_MAX];
  int count;
  int error;
};
extern SetupFolderList setup_list;
// The status line under the list; empty at start.
extern char setup_status[SETUP_STATUS_BYTES];

// The start folders in the order they are tried: phone storage first, then
// HOME (read anew each time), then "/". Slot 7 means none could be opened.
constexpr int BROWSE_START_SLOTS = 7;
constexpr int BROWSE_HOME_SLOT = 5;
constexpr int BROWSE_NONE_OPENED = 7;
// The folder of a slot; null for HOME while it is unset.
const char* setup_start_slot_folder(int slot);
// The first start folder that opens for listing, and its slot; "/" and 7
// when none does.
const char* setup_start_folder(int* slot);

// Fills the list: at most 512 sub-folders and zips (other files and names
// starting with "." other than ".." do not count), then sorted.
void setup_list_folder(const char* folder);

// One level up: cut at the last "/"; a path without one stays; "/x" and an
// empty result become "/".
void setup_folder_up(char* path);

// A held direction, one pass at a time: the first pass of a hold moves at
// once, then every seventh pass while it lasts. dir is -1 (up), 0 or 1
// (down); returns the move.
struct SetupRepeat {
  int dir;
  int counter;
};
int setup_repeat_move(SetupRepeat* repeat, int dir);

void setup_draw_browser(const char* folder, int selected, int top, bool has_artwork);

// What the browser gave; BROWSE_GOING_ON only between passes.
enum BrowseResult { BROWSE_NOTHING = 0, BROWSE_FOLDER = 1, BROWSE_ZIP = 2, BROWSE_GOING_ON = 3 };
// Runs the browser; for a folder or a zip, its path is in out. Headless:
// nothing, at once.
BrowseResult setup_browse(char* out, size_t capacity);

// Whether each of the browser's one-shot actions is held by its keys or
// buttons (the gamepad's A opens, its B goes back, its Start uses).
struct BrowserActions {
  bool open, back, use, give_up;
};

// The browser's own state between passes.
struct SetupBrowser {
  char folder[PLAT_PATH_BYTES];
  int slot;  // the start folder's slot
  int selected, top;
  bool navigated;
  int passes;  // of the storage watch
  SetupRepeat repeat;
  // The actions held at the last pass: open, back, use and give-up act once
  // per press, and a key still held from the screen before must be let go.
  BrowserActions held;
};
// Starts in the first start folder that opens, lists it and sets the
// palette; input still pending is dropped.
void setup_browser_start(SetupBrowser* browser);
// Opens the browser again where it was left (its folder listed anew, the
// selection kept where it still fits), after the player's pick turned out
// wrong; input still pending is dropped.
void setup_browser_resume(SetupBrowser* browser);
// One pass: the storage watch, the page drawn, the player's input acted on;
// then events are pumped and 16 ms waited.
BrowseResult setup_browser_pass(SetupBrowser* browser, char* out, size_t capacity);
