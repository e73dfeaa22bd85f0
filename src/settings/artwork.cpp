#include "settings/artwork.h"

int art_pack = 0;

void art_set_pack(int pack) { art_pack = pack; }
