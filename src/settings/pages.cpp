#include "settings/pages.h"

#include <SDL3/SDL.h>

#include <cstring>

#include "gfx/text_scan.h"
#include "platform/log.h"
#include "platform/path.h"
#include "platform/text.h"
#include "settings/scores.h"
#include "settings/text_lines.h"

char* art_strings[ART_STRINGS + 1];
char* art_thanks[ART_THANKS_MAX];
int art_thanks_count = 0;

namespace {

constexpr size_t TEXT_LINE_BYTES = 600;
constexpr size_t PAGE_LINE_BYTES = 1024;
constexpr int PAGE_FIRST_ROOM = 64;

void replace_string(char** slot, const char* text) {
  SDL_free(*slot);
  *slot = SDL_strdup(text);
}

void free_items(PageItem* items, int count) {
  for (int i = 0; i < count; i++) SDL_free(items[i].text);
  SDL_free(items);
}

// Reads folder/name whole into a fresh block (SDL_free); null when the path
// is too long, the file cannot be opened or it is longer than any real file.
// The path is left in path for messages. An optional file says nothing when
// it is not there, and is skipped with a line when it is there but cannot
// be read.
char* read_in(char (&path)[PLAT_PATH_BYTES], size_t* size, bool optional, const char* folder,
              const char* name_fmt, ...) PLAT_PRINTF(5, 6);
char* read_in(char (&path)[PLAT_PATH_BYTES], size_t* size, bool optional, const char* folder,
              const char* name_fmt, ...) {
  va_list ap;
  va_start(ap, name_fmt);
  const bool fits = plat_vjoin_path(path, folder, name_fmt, ap);
  va_end(ap);
  const char* why = PLAT_CANNOT_OPEN;
  char* text = fits ? plat_read_text_file(path, size, &why) : nullptr;
  if (text) return text;
  const bool read_failed = why == PLAT_CANNOT_READ || why == PLAT_TEXT_TOO_LONG;
  if (why == PLAT_CANNOT_OPEN) {
    if (!optional) plat_log("cannot open %s", path);
  } else if (optional) {
    plat_log("skipping %s: %s", path, why);
  } else if (why == PLAT_NOT_REGULAR) {
    plat_log("cannot open %s: %s", path, why);
  } else {
    plat_log(read_failed ? "cannot read %s: %s" : "cannot open %s: %s", path, why);
  }
  return nullptr;
}

}  // namespace

bool art_parse_strings(TextLines* lines) {
  char line[TEXT_LINE_BYTES];
  for (int n = 1; n <= ART_STRINGS; n++) {
    if (!cfg_read_line(lines, line, sizeof line)) {
      plat_log("strings.txt is incomplete");
      return false;
    }
    plat_chomp(line);
    replace_string(&art_strings[n], line);
  }
  return true;
}

void art_parse_thanks(TextLines* lines) {
  char line[TEXT_LINE_BYTES];
  while (art_thanks_count < ART_THANKS_MAX && cfg_read_line(lines, line, sizeof line)) {
    plat_chomp(line);
    art_thanks[art_thanks_count++] = SDL_strdup(line);
  }
}

bool art_load_strings(const char* folder) {
  char path[PLAT_PATH_BYTES];
  size_t size = 0;
  char* text = read_in(path, &size, false, folder, "strings.txt");
  if (!text) return false;
  TextLines lines = cfg_lines_from_memory(text, size);
  bool complete = art_parse_strings(&lines);
  SDL_free(text);
  if (!complete) return false;

  if (char* thanks_text = read_in(path, &size, true, folder, "thanks.txt")) {
    TextLines thanks = cfg_lines_from_memory(thanks_text, size);
    art_parse_thanks(&thanks);
    SDL_free(thanks_text);
  }
  // scores.txt is the player's file: however it reads, the artwork is whole.
  cfg_read_scores(folder);
  return true;
}

bool art_parse_page_line(const char* line, PageItem* item) {
  *item = PageItem{};
  // The kind letter, one separator, then the numbers: a line of one or two
  // characters has none.
  const size_t length = std::strlen(line);
  if (length < 3) return false;
  item->kind = line[0];
  TextScan s = gfx_scan_begin(line + 2, length - 2);
  // T x y font size style colour text; B x y image width height (the width
  // goes to font, the height to y2); any other letter x y x2 y2 colour.
  int* const text_fields[] = {&item->x, &item->y, &item->font, &item->size, &item->style,
                              &item->colour};
  int* const image_fields[] = {&item->x, &item->y, &item->x2, &item->font, &item->y2};
  int* const shape_fields[] = {&item->x, &item->y, &item->x2, &item->y2, &item->colour};
  int* const* fields = item->kind == 'T' ? text_fields : item->kind == 'B' ? image_fields : shape_fields;
  const int count = item->kind == 'T' ? 6 : 5;
  for (int i = 0; i < count; i++) {
    int32_t v;
    if (!gfx_scan_int(&s, &v) || v < -PAGE_NUMBER_MAX || v > PAGE_NUMBER_MAX) {
      *item = PageItem{};
      return false;
    }
    *fields[i] = v;
  }
  if (item->kind == 'T') {
    // The text starts after the blanks that follow the sixth number.
    gfx_scan_space(&s);
    item->text = SDL_strdup(s.p);  // the line's own terminator ends it
  }
  return true;
}

int art_parse_page(TextLines* lines, PageItem** items) {
  int room = PAGE_FIRST_ROOM, count = 0;
  PageItem* list = static_cast<PageItem*>(SDL_malloc(sizeof(PageItem) * (size_t)room));
  char line[PAGE_LINE_BYTES];
  while (list && cfg_read_line(lines, line, sizeof line)) {
    plat_chomp(line);
    if (!line[0]) continue;
    PageItem item;
    if (!art_parse_page_line(line, &item)) continue;
    if (count == room) {
      PageItem* bigger =
          static_cast<PageItem*>(SDL_realloc(list, sizeof(PageItem) * (size_t)room * 2));
      if (!bigger) {
        SDL_free(item.text);
        break;
      }
      list = bigger;
      room *= 2;
    }
    list[count++] = item;
  }
  *items = list;
  return list ? count : 0;
}

void art_free_page_items(Page* page) {
  free_items(page->items, page->item_count);
  page->items = nullptr;
  page->item_count = 0;
}

bool art_load_page(const char* folder, const char* name, Page* page) {
  char path[PLAT_PATH_BYTES];
  size_t size = 0;
  char* text = read_in(path, &size, false, folder, "%s.txt", name);
  if (!text) return false;
  TextLines lines = cfg_lines_from_memory(text, size);
  PageItem* items = nullptr;
  int count = art_parse_page(&lines, &items);
  SDL_free(text);
  art_free_page_items(page);
  page->items = items;
  page->item_count = count;
  if (count == 0) plat_log("%s has no lines I can read", path);

  // The pictures run from _img0 to the first that is not there. One that is
  // there but does not load (a link to nothing, a file that cannot be read,
  // a damaged picture) ends them too, with its line.
  for (int n = 0; n < PAGE_IMAGES; n++) {
    if (!plat_join_path(path, folder, "%s_img%d.bmp", name, n) || !plat_file_present(path) ||
        !gfx_load_bmp(&page->images[n], path))
      break;
    page->image_count = n + 1;
  }
  return page->item_count > 0;
}
