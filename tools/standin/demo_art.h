// The pictures of the stand-in download, drawn by code: colour tables,
// pictures, sprite pictures, pixel patterns, colour icons and the cursor of
// the game's resource forks, and the sprite pictures of the two sprite packs.
// Every call gives the same bytes.
//
// demo_art_add fills the forks of the download (demo_download.h) with all
// of it; each of the other functions appends one fork's share to the list
// that wr_fork (wr_fork.h) turns into that fork:
//   demo_art_vorpane   "Vorpane": 'clut' 128 and 129, 'cicn' 1000 to 1003 and
//                      128, 'crsr' 128, 'PICT' 150, 151, 153, 667 and the poem
//                      5555 (the fork's fonts and string lists come from
//                      elsewhere);
//   demo_art_titles    "Vorpane Titles": 'clut' 999, 889, 888, the title,
//                      panel, pause and game-over pictures, the instruction
//                      pages 4000 to 4002, 'ppat' 128 to 138 and 400 to 402;
//   demo_art_sprites   "Vorpane Sprites": the 29 sprite pictures 1000 to 1020
//                      and 1100 to 1107;
//   demo_art_doveton   the sprites fork of the "Doveton Vorpane" pack (entry
//                      ".rsrc/Vorpane Sprites"): all 29 sheets in its own look;
//   demo_art_felters   the fork of the "Vorpane Felters" pack (entry
//                      ".rsrc/Vorpane Felters"): four sheets in direct colour.
#pragma once
#include <cstdint>
#include <vector>

#include "demo_download.h"
#include "wr_fork.h"

// vorpane, titles, sprites, dovetons and felters of the download.
void demo_art_add(DemoForks* forks);

void demo_art_vorpane(std::vector<WrResource>* fork);
void demo_art_titles(std::vector<WrResource>* fork);
void demo_art_sprites(std::vector<WrResource>* fork);
void demo_art_doveton(std::vector<WrResource>* fork);
void demo_art_felters(std::vector<WrResource>* fork);

// One sprite picture as this module lays it out: frames side by side with a
// one-pixel gap between them and the margins on every side, or, when both
// margins are 0, a single frame that fills the picture exactly.
struct DemoSpriteLayout {
  int pict_id;
  int frames;
  int width, height;        // of one frame
  int margin_x, margin_y;   // left (and right) and top (and bottom) margins
  const char* name;         // the sheet's name in the artwork folder
};
// The 29 sheets in the order of the sprite pictures.
extern const DemoSpriteLayout DEMO_SPRITES[29];
