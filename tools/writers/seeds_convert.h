// Fuzz seeds for the picture, icon, pattern and page converters: every
// colour icon, pixel pattern and page picture of the stand-in download, and
// variants made by the writers that reach the converters' other paths
// (pixel depths, icons without mask, patterns by position, pages with every
// opcode the page walk knows, bitmaps past the sixteenth).
#pragma once
#include <vector>

#include "wr_bytes.h"

std::vector<WrBytes> seeds_cicn();
std::vector<WrBytes> seeds_ppat();
std::vector<WrBytes> seeds_page();
