// Seeds for the fuzz targets of the font, cursor, sound and text converters
// (tools/make_fuzz_seeds writes them): resources made by our own writers,
// sound ones and a few cut or bent on purpose, and those of the stand-in
// download.
#pragma once
#include <vector>

#include "wr_bytes.h"

std::vector<WrBytes> fuzz_seeds_crsr();
std::vector<WrBytes> fuzz_seeds_nfnt();
std::vector<WrBytes> fuzz_seeds_snd();
std::vector<WrBytes> fuzz_seeds_str_list();
std::vector<WrBytes> fuzz_seeds_vopr();
