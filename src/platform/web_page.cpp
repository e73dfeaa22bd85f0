// The page around the game in a browser (web/page.js keeps its side in
// Module.vorpanePage): downloads handed over, the asking state, and the
// page's turns.
//
// The page writes a download into the program's file system and leaves its
// path in vorpanePage.download; the game takes it from there. Every sleep of
// the program (SDL_Delay, which ASYNCIFY turns into a return to the
// browser) is a turn of the page; plat_page_turn adds one where the program
// works on without sleeping.
#include <SDL3/SDL.h>
#include <emscripten.h>

#include "platform/clock.h"
#include "platform/page.h"

namespace {

// A long piece of work repaints its screen for the player at about this
// pace; it costs the work a return to the browser each time.
constexpr uint64_t TURN_AFTER_NS = 50000000;

// clang-format off
EM_JS(int, page_has_download, (), {
  var page = Module['vorpanePage'];
  return page && page.download ? 1 : 0;
});

EM_JS(int, page_take_download, (char* out, int size), {
  var page = Module['vorpanePage'];
  if (!page || !page.download) return 0;
  var path = page.download;
  page.download = null;
  if (lengthBytesUTF8(path) + 1 > size) return 0;
  stringToUTF8(path, out, size);
  return 1;
});

EM_JS(void, page_asking, (int asking), {
  var page = Module['vorpanePage'];
  if (page && page.onAsking) page.onAsking(!!asking);
});
// clang-format on

}  // namespace

bool plat_page_has_download() { return page_has_download() != 0; }

bool plat_page_take_download(char* out, size_t size) {
  if (!out || size == 0) return false;
  out[0] = '\0';
  return page_take_download(out, size > 0x7FFFFFFF ? 0x7FFFFFFF : (int)size) != 0;
}

void plat_page_asking(bool asking) { page_asking(asking ? 1 : 0); }

void plat_page_turn() {
  const uint64_t now = SDL_GetTicksNS();
  if (now - plat_clock.slept_ns < TURN_AFTER_NS) return;
  plat_clock.slept_ns = now;
  emscripten_sleep(0);
}
