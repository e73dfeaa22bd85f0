/*
 * Plays scripted input on the simulated clock through one file-level Script. screen_script_start
 * switches the clock to simulated time and hooks its sleep callback, and screen_script_at queues
 * timed steps. Each sleep of the running screen then calls on_sleep, which runs the steps that are
 * due.
 */
#include "screen_script.h"

#include <SDL3/SDL.h>

#include <list>
#include <vector>

#include "platform/clock.h"
#include "platform/input.h"
#include "platform/layout.h"
#include "platform/platform.h"

namespace vt {

namespace {

struct Step {
  uint64_t at;
  std::function<void()> action;
};

struct Script {
  uint64_t start = 0;
  std::vector<Step> steps;  // in the order they were given
  std::list<std::string> texts;  // typed texts stay alive until SDL has read them
};
Script script;

void on_sleep(uint64_t now) {
  // Due steps leave the list before they run, so that a step may add more.
  for (size_t i = 0; i < script.steps.size();) {
    // Times count from script.start, so a step queued at 0 runs at the very next sleep.
    if (now - script.start >= script.steps[i].at) {
      std::function<void()> action = std::move(script.steps[i].action);
      // i stays put after the erase because the next step now sits there; steps the action adds
      // land at the end and run in this same pass if already due.
      script.steps.erase(script.steps.begin() + (long)i);
      action();
    } else {
      i++;
    }
  }
}

SDL_WindowID window_id() { return plat_video.window ? SDL_GetWindowID(plat_video.window) : 0; }

}  // namespace

void screen_script_start(uint64_t start_ms) {
  script.steps.clear();
  script.start = start_ms;
  plat_use_simulated_clock(start_ms);
  plat_clock.on_sleep = on_sleep;
}

void screen_script_stop() {
  script.steps.clear();
  plat_clock.on_sleep = nullptr;
  plat_use_real_clock();
}

void screen_script_at(uint64_t at, std::function<void()> action) {
  script.steps.push_back(Step{at, std::move(action)});
}

uint64_t screen_script_now() { return plat_clock.sim_now - script.start; }

int screen_script_pending() { return (int)script.steps.size(); }

void push_click(int x, int y) {
  float px, py;
  // The click lands on the centre of the screen pixel, mapped through the current layout.
  plat_screen_to_point(plat_layout, x + 0.5f, y + 0.5f, &px, &py);
  SDL_Event e;
  SDL_zero(e);
  e.button.type = SDL_EVENT_MOUSE_BUTTON_DOWN;
  e.button.windowID = window_id();
  e.button.button = SDL_BUTTON_LEFT;
  e.button.down = true;
  e.button.clicks = 1;
  e.button.x = px;
  e.button.y = py;
  SDL_PushEvent(&e);
  // The same event is reused for the release, so press and release carry the same place and
  // window.
  e.button.type = SDL_EVENT_MOUSE_BUTTON_UP;
  e.button.down = false;
  SDL_PushEvent(&e);
}

void push_text(const std::string& text) {
  // A list does not move its earlier strings as it grows, so pointers handed out before stay
  // valid.
  script.texts.push_back(text);
  SDL_Event e;
  SDL_zero(e);
  e.text.type = SDL_EVENT_TEXT_INPUT;
  e.text.windowID = window_id();
  e.text.text = script.texts.back().c_str();
  SDL_PushEvent(&e);
}

void push_key(int scancode, bool repeat, int mod) {
  SDL_Event e;
  SDL_zero(e);
  e.key.type = SDL_EVENT_KEY_DOWN;
  e.key.windowID = window_id();
  e.key.scancode = (SDL_Scancode)scancode;
  // The key code is taken from the scancode with no modifiers, whatever mod says.
  e.key.key = SDL_GetKeyFromScancode((SDL_Scancode)scancode, SDL_KMOD_NONE, false);
  e.key.down = true;
  e.key.repeat = repeat;
  e.key.mod = (SDL_Keymod)mod;
  SDL_PushEvent(&e);
}

void hold_key(int scancode, bool down) { plat_input_seam_hold_key(scancode, down); }

}  // namespace vt
