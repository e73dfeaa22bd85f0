// The pieces of the stand-in download's art, one file each, put together by
// demo_art.cpp into the forks. Not a public interface: demo_art.h is.
#pragma once
#include <vector>

#include "wr_fork.h"

// demo_art_pictures.cpp: title, panel, pause and game-over pictures of
// "Vorpane Titles"; the about box and ending pictures of "Vorpane".
void demo_pictures_titles(std::vector<WrResource>* fork);
void demo_pictures_vorpane(std::vector<WrResource>* fork);
// demo_art_patterns.cpp: 'ppat' 128 to 138 and 400 to 402.
void demo_patterns(std::vector<WrResource>* fork);
// demo_art_icons.cpp: 'cicn' 1000 to 1003 and 128, 'crsr' 128.
void demo_icons(std::vector<WrResource>* fork);
// demo_art_pages.cpp: the instruction pages 4000 to 4002 and the poem 5555.
void demo_pages_titles(std::vector<WrResource>* fork);
void demo_page_poem(std::vector<WrResource>* fork);
// demo_art_felters.cpp: the Felters pack's four sheets in direct colour.
void demo_felters_sheets(std::vector<WrResource>* fork);
