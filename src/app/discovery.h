// Artwork discovery: from the guessed folder to a folder whose artwork
// loads, finding the old game's download or asking the player on the way.
#pragma once
#include <cstddef>

#include "setup/browser.h"

// Loads the artwork from guess, or finds the download beside the program
// or in the player's folders and makes the artwork from it, or asks (the
// zip picker, the folder picker, the in-game browser in turn, until the
// player gives up). Returns with
// the artwork loaded and app_artwork_path naming its folder; without any,
// tells the player and ends the program with status 1.
void app_discover_artwork(const char* guess);

// The asking route's ways, in the order they are tried: the native zip
// picker, the native folder picker, the in-game browser. Tests put their
// own here.
struct AppAskRoutes {
  bool (*pick_zip)(char* buffer, size_t size);
  bool (*pick_folder)(char* buffer, size_t size);
  BrowseResult (*browse)(char* out, size_t capacity);
};
extern AppAskRoutes app_ask_routes;
// Asks the player for the artwork: each way in turn, a zip made into
// artwork or a folder taken as it is. A wrong answer is explained and the
// next way asks; the browser asks again until the player gives up there
// (or, headless, at once). True with the artwork loaded from
// app_artwork_path; false when the player gave up.
bool app_ask_for_artwork();
