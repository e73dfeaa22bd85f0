// The window's record for the whole run, its place on the desktop, and the
// one way out of the program.
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "platform/log.h"
#include "platform/platform.h"

// The window, its renderer and the two textures that plat_quit destroys when they are set: both
// textures first, then the renderer, then the window.
PlatVideo plat_video;

namespace {

// Run-long window record: normal is kept apart from the live window geometry, at_quit is the
// single hook plat_quit calls, and quitting makes sure that hook runs at most once.
struct WindowState {
  PlatWindowPlace normal;  // the last place seen while neither fullscreen nor maximized
  void (*at_quit)();
  bool quitting;
};
WindowState window_state;

// Half-open test, so a point on the right or bottom edge is outside: for r = {0, 0, 100, 50}, (99,
// 49) is inside and (100, 10) is not.
bool holds(const SDL_Rect& r, int x, int y) {
  return x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h;
}

// A side cut to the room there is, but never below the screen's.
int fit_side(int side, int room, int least) { return std::max(least, std::min(side, room)); }

}  // namespace

// The size is the saved one when both sides are positive, otherwise plat_initial_window_size given
// the primary's usable size (or 0, 0). The display is the one holding the saved rectangle's
// centre, else the primary. With neither, the result stays unpositioned with only a size. Example:
// primary usable {0, 0, 1920, 1040}, nothing saved and an initial size of 1280x960 gives x = 320,
// y = 40.
PlatWindowOpening plat_window_opening(const PlatWindowPlace& saved, const SDL_Rect* usable,
                                      int display_count, int primary) {
  PlatWindowOpening o{};
  // The primary index counts only when it is in range and its area is not empty; otherwise there
  // is no home.
  const SDL_Rect* home = primary >= 0 && primary < display_count && usable[primary].w > 0 &&
                                 usable[primary].h > 0
                             ? &usable[primary]
                             : nullptr;
  const bool sized = saved.w > 0 && saved.h > 0;
  if (sized) {
    o.w = saved.w;
    o.h = saved.h;
  } else {
    plat_initial_window_size(home ? home->w : 0, home ? home->h : 0, &o.w, &o.h);
  }
  const SDL_Rect* on = nullptr;
  // A saved centre that lies on no usable display leaves on null, and the window is then centred
  // on home rather than put at the saved x and y.
  const int cx = saved.x + saved.w / 2, cy = saved.y + saved.h / 2;
  for (int i = 0; sized && i < display_count && !on; i++)
    if (usable[i].w > 0 && usable[i].h > 0 && holds(usable[i], cx, cy)) on = &usable[i];
  const SDL_Rect* room = on ? on : home;
  if (!room) return o;
  // Each side is cut to the room but kept at least at the screen's size; in a room narrower than
  // SCREEN_W the window stays SCREEN_W wide and the clamp below pins its left edge to room->x.
  o.w = fit_side(o.w, room->w, SCREEN_W);
  o.h = fit_side(o.h, room->h, SCREEN_H);
  const int x = on ? saved.x : room->x + (room->w - o.w) / 2;
  const int y = on ? saved.y : room->y + (room->h - o.h) / 2;
  // min before max keeps the window inside the room, and when the window is larger than the room
  // the left or top edge wins. Example: room width 1920, w 800, saved x 1500 gives min(1500, 1120)
  // = 1120.
  o.x = std::max(room->x, std::min(x, room->x + room->w - o.w));
  o.y = std::max(room->y, std::min(y, room->y + room->h - o.h));
  o.positioned = true;
  return o;
}

// usable holds only the displays whose bounds were read, up to 16. primary is an index into that
// packed array, not into ids, and stays -1 when the primary display was skipped or not listed.
bool plat_open_window(const char* title, bool maximized) {
  constexpr int DISPLAYS_MAX = 16;
  SDL_Rect usable[DISPLAYS_MAX];
  int count = 0, found = 0, primary = -1;
  const SDL_DisplayID first = SDL_GetPrimaryDisplay();
  if (SDL_DisplayID* ids = SDL_GetDisplays(&count)) {
    for (int i = 0; i < count && found < DISPLAYS_MAX; i++) {
      if (!SDL_GetDisplayUsableBounds(ids[i], &usable[found])) continue;
      if (ids[i] == first) primary = found;
      found++;
    }
    SDL_free(ids);
  }
  const PlatWindowPlace saved = plat_settings.place;
  const PlatWindowOpening at = plat_window_opening(saved, usable, found, primary);

  SDL_WindowFlags flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIGH_PIXEL_DENSITY | SDL_WINDOW_HIDDEN;
  if (maximized) flags |= SDL_WINDOW_MAXIMIZED;
  // A saved fullscreen start opens fullscreen at once, while the size and place given are still
  // the normal ones kept for leaving fullscreen.
  if (saved.fullscreen) flags |= SDL_WINDOW_FULLSCREEN;
  const SDL_PropertiesID props = SDL_CreateProperties();
  SDL_SetStringProperty(props, SDL_PROP_WINDOW_CREATE_TITLE_STRING, title);
  SDL_SetNumberProperty(props, SDL_PROP_WINDOW_CREATE_X_NUMBER,
                        at.positioned ? at.x : (int)SDL_WINDOWPOS_UNDEFINED);
  SDL_SetNumberProperty(props, SDL_PROP_WINDOW_CREATE_Y_NUMBER,
                        at.positioned ? at.y : (int)SDL_WINDOWPOS_UNDEFINED);
  SDL_SetNumberProperty(props, SDL_PROP_WINDOW_CREATE_WIDTH_NUMBER, at.w);
  SDL_SetNumberProperty(props, SDL_PROP_WINDOW_CREATE_HEIGHT_NUMBER, at.h);
  SDL_SetNumberProperty(props, SDL_PROP_WINDOW_CREATE_FLAGS_NUMBER, (Sint64)flags);
  plat_video.window = SDL_CreateWindowWithProperties(props);
  SDL_DestroyProperties(props);
  // A renderer is only asked for when the window exists, so the single check below covers both
  // failures.
  if (plat_video.window) plat_video.renderer = SDL_CreateRenderer(plat_video.window, nullptr);
  if (!plat_video.renderer) {
    plat_log("window creation failed: %s", SDL_GetError());
    return false;
  }
  // The place to come back to from fullscreen or maximized, and to keep.
  window_state.normal = {at.x, at.y, at.w, at.h, false};
  // Here at.x and at.y are still zero from the value-initialised result, so the real place is read
  // back from SDL. The read is skipped while the window is maximized or fullscreen.
  if (!at.positioned) plat_note_window_place();
  return true;
}

// Records the place only in the normal state, so that fullscreen or maximized geometry never
// replaces the place to restore. The update starts from the old record, so a failed read changes
// nothing and the fullscreen field is kept.
void plat_note_window_place() {
  SDL_Window* w = plat_video.window;
  if (!w) return;
  const SDL_WindowFlags not_normal =
      SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED;
  if (SDL_GetWindowFlags(w) & not_normal) return;
  PlatWindowPlace p = window_state.normal;
  if (!SDL_GetWindowPosition(w, &p.x, &p.y) || !SDL_GetWindowSize(w, &p.w, &p.h)) return;
  window_state.normal = p;
}

// The place is always the normal one, with fullscreen taken from the live flags. Saved while
// fullscreen, it gives the pre-fullscreen size plus fullscreen = true, which plat_open_window
// turns back into the flag.
PlatWindowPlace plat_window_place() {
  plat_note_window_place();
  PlatWindowPlace p = window_state.normal;
  p.fullscreen =
      plat_video.window && (SDL_GetWindowFlags(plat_video.window) & SDL_WINDOW_FULLSCREEN) != 0;
  return p;
}

void plat_toggle_fullscreen() {
  if (!plat_video.window) return;
  const bool full = (SDL_GetWindowFlags(plat_video.window) & SDL_WINDOW_FULLSCREEN) != 0;
  // Taken before the window leaves it: the place a later start comes back to.
  if (!full) plat_note_window_place();
  // SDL is asked for the opposite of the current state.
  SDL_SetWindowFullscreen(plat_video.window, !full);
}

// Replaces the single hook; passing null removes it.
void plat_at_quit(void (*fn)()) { window_state.at_quit = fn; }

// Never returns: std::exit ends the process after SDL_Quit.
void plat_quit(int code) {
  // Once: a quit from inside the hook goes straight on.
  if (window_state.at_quit && !window_state.quitting) {
    window_state.quitting = true;
    window_state.at_quit();
  }
  // Textures go before the renderer that made them, and the renderer before its window.
  if (plat_video.backdrop_tex) SDL_DestroyTexture(plat_video.backdrop_tex);
  if (plat_video.screen_tex) SDL_DestroyTexture(plat_video.screen_tex);
  if (plat_video.renderer) SDL_DestroyRenderer(plat_video.renderer);
  if (plat_video.window) SDL_DestroyWindow(plat_video.window);
  SDL_Quit();
  std::exit(code);
}

// A missing driver also counts as headless, as do the dummy and offscreen drivers.
bool plat_is_headless() {
  const char* driver = SDL_GetCurrentVideoDriver();
  return !driver || std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0;
}
