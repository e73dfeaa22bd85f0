// Artwork discovery: from the guessed folder to a folder whose artwork
// loads, finding the old game's download or asking the player on the way.
#pragma once

// Loads the artwork from guess, or finds the download beside the program
// or in the player's folders and makes the artwork from it, or asks (the
// zip picker, the folder picker, the in-game browser in turn). Returns with
// the artwork loaded and app_artwork_path naming its folder; without any,
// tells the player and ends the program with status 1.
void app_discover_artwork(const char* guess);
