// Page files: any bytes parse into items whose fields follow their kind.
#include <SDL3/SDL.h>

#include <cstdint>
#include <cstdlib>

#include "settings/pages.h"
#include "settings/text_lines.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TextLines lines = cfg_lines_from_memory(data, size);
  Page page{};
  page.item_count = art_parse_page(&lines, &page.items);
  for (int i = 0; i < page.item_count; i++) {
    const PageItem& it = page.items[i];
    // Only text items carry a text, and every text item has one.
    if ((it.kind == 'T') != (it.text != nullptr)) std::abort();
    if (it.kind != 'T' && (it.size != 0 || it.style != 0)) std::abort();
    if (it.kind == 'B' && it.colour != 0) std::abort();
  }
  art_free_page_items(&page);
  return 0;
}
