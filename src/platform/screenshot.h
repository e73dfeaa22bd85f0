// F12: the screen as the player sees it, saved as a PNG.
//
// The picture is the 640 x 480 screen through the palette on show (not the
// scaled window, nor the cursor), written into a "screenshots" folder
// beside scores.txt as vorpane-YYYYMMDD-HHMMSS.png by the local clock (with
// -2, -3, ... for more in the same second): an earlier screenshot is never
// written over. A note in the window's corner says where it went, or why
// nothing was saved, for a moment.
#pragma once
#include <cstdint>

// The folder that holds the "screenshots" folder (the artwork folder, where
// scores.txt is), handed down once it is known; until then F12 saves
// nothing and says so.
void plat_set_screenshot_folder(const char* folder);
// Saves the screen now; true when the file was written.
bool plat_take_screenshot();
// The note on the window, or null when there is none (it shows for
// PLAT_NOTE_MS after the key).
constexpr uint64_t PLAT_NOTE_MS = 2500;
const char* plat_screen_note();
// The file name (under the screenshots folder) of the last one saved, ""
// before any.
const char* plat_last_screenshot();
