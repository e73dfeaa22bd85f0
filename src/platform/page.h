// The page around the game when it runs in a browser (web/index.html): the
// download the player hands over there (its file chooser, a file dropped
// on it, its stand-in button), what the game waits for, and the page's
// turn to show what was drawn. Built elsewhere there is no page: nothing is
// handed over and the calls do nothing (page.cpp; the browser's is
// web_page.cpp).
#pragma once
#include <cstddef>

// True when the page holds a download for the game.
bool plat_page_has_download();
// Takes it: its path in the program's file system, in out. False when there
// is none (or its path does not fit size bytes; it is dropped then).
bool plat_page_take_download(char* out, size_t size);
// Tells the page whether the game is waiting for a download, so that it
// offers its chooser and its stand-in button.
void plat_page_asking(bool asking);
// A browser shows a frame only once the program gives the page its turn,
// which its sleeps do. Called after every present: when the program has not
// slept for a while (a long piece of work repainting a progress screen), it
// gives the page its turn now.
void plat_page_turn();
