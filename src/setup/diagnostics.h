// The diagnostics page: what the program can see on the device itself (its
// build, its folders, the controller, which start folders can be read and
// where the artwork is), what happened on the way in, and how many input
// events of each kind have arrived.
#pragma once
#include "platform/screen.h"

// 1 background, 2 plain lines and the counters, 3 the start-up log, 4 the
// title, headings and lines ending in ":", 5 lines about the artwork or a
// permission problem; the rest black.
extern const Palette DIAG_PALETTE;
constexpr uint64_t DIAG_TIMEOUT_MS = 300000;

// Empties the diagnostics list and fills it anew.
void setup_diag_report();
// One folder line: "(not set)", why it cannot be listed, or how many
// visible entries it holds and whether the artwork is there.
void setup_diag_folder_line(const char* label, const char* folder);
// Fills the report and shows the page until it is dismissed (headless:
// drawn once). The palette is left for the caller to set.
void setup_diag_page();
