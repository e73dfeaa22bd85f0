#include "settings/artwork.h"

char art_folder[ART_FOLDER_BYTES];
int art_pack = 0;

void art_set_pack(int pack) { art_pack = pack; }
