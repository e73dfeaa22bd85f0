// No page around the program: the desktop's window shows every present at
// once, and downloads come through the zip finder and the pickers.
#include "platform/page.h"

bool plat_page_has_download() { return false; }
bool plat_page_take_download(char*, size_t) { return false; }
void plat_page_asking(bool) {}
void plat_page_turn() {}
