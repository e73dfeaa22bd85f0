#include "screen_script.h"

#include <SDL3/SDL.h>

#include <algorithm>
#include <atomic>
#include <list>
#include <vector>

#include "game/game.h"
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
  void (*look)(uint64_t now) = nullptr;
};
Script script;

struct Guard {
  uint64_t limit_ms = 0;
  uint64_t allowed_ms = 0;  // the running test's own longer limit
  void (*trip)(const StuckWait& wait) = nullptr;
  uint64_t since = 0;  // when something that could end a wait last happened
  bool restart = true;
  bool watching = false;  // the event watch is in place
  // Input events seen by the watch, which runs on whichever thread queues
  // an event; and the count as of the last sleep.
  std::atomic<uint64_t> inputs{0};
  uint64_t inputs_then = 0;
  int32_t game_clock = 0;
};
Guard guard;

// What a player does, as SDL queues it; the window's, the display's and
// the devices' own news is none of it.
bool is_input(uint32_t type) {
  switch (type) {
    case SDL_EVENT_QUIT:
    case SDL_EVENT_KEY_DOWN:
    case SDL_EVENT_KEY_UP:
    case SDL_EVENT_TEXT_INPUT:
    case SDL_EVENT_MOUSE_MOTION:
    case SDL_EVENT_MOUSE_BUTTON_DOWN:
    case SDL_EVENT_MOUSE_BUTTON_UP:
    case SDL_EVENT_MOUSE_WHEEL:
    case SDL_EVENT_JOYSTICK_AXIS_MOTION:
    case SDL_EVENT_JOYSTICK_HAT_MOTION:
    case SDL_EVENT_JOYSTICK_BUTTON_DOWN:
    case SDL_EVENT_JOYSTICK_BUTTON_UP:
    case SDL_EVENT_GAMEPAD_AXIS_MOTION:
    case SDL_EVENT_GAMEPAD_BUTTON_DOWN:
    case SDL_EVENT_GAMEPAD_BUTTON_UP:
    case SDL_EVENT_FINGER_DOWN:
    case SDL_EVENT_FINGER_UP:
    case SDL_EVENT_FINGER_MOTION:
    case SDL_EVENT_DROP_FILE:
      return true;
    default:
      return false;
  }
}

bool count_input(void*, SDL_Event* e) {
  if (is_input(e->type)) guard.inputs.fetch_add(1, std::memory_order_relaxed);
  return true;
}

void watch_over_wait(uint64_t now) {
  if (guard.limit_ms == 0) return;
  // SDL drops its event watches when its events end, so the watch goes in
  // once they have begun (the first sleep after the platform is up).
  if (!guard.watching && SDL_WasInit(SDL_INIT_EVENTS))
    guard.watching = SDL_AddEventWatch(count_input, nullptr);
  const uint64_t inputs = guard.inputs.load(std::memory_order_relaxed);
  const bool moved = guard.restart || now < guard.since || inputs != guard.inputs_then ||
                     game.clock != guard.game_clock || !script.steps.empty();
  guard.restart = false;
  guard.inputs_then = inputs;
  guard.game_clock = game.clock;
  if (moved) {
    guard.since = now;
    return;
  }
  if (now - guard.since < std::max(guard.limit_ms, guard.allowed_ms)) return;
  StuckWait wait;
  wait.waited_ms = now - guard.since;
  wait.now_ms = now;
  wait.text_entry = plat_video.window && SDL_TextInputActive(plat_video.window);
  guard.since = now;
  if (guard.trip) guard.trip(wait);
}

void on_sleep(uint64_t now) {
  // Due steps leave the list before they run, so that a step may add more.
  for (size_t i = 0; i < script.steps.size();) {
    if (now - script.start >= script.steps[i].at) {
      std::function<void()> action = std::move(script.steps[i].action);
      script.steps.erase(script.steps.begin() + (long)i);
      action();
      guard.restart = true;
    } else {
      i++;
    }
  }
  if (script.look) script.look(now);
  watch_over_wait(now);
}

SDL_WindowID window_id() { return plat_video.window ? SDL_GetWindowID(plat_video.window) : 0; }

}  // namespace

void screen_script_start(uint64_t start_ms) {
  script.steps.clear();
  script.start = start_ms;
  plat_use_simulated_clock(start_ms);
  plat_clock.on_sleep = on_sleep;
  guard.restart = true;
}

void screen_script_stop() {
  script.steps.clear();
  script.look = nullptr;
  plat_clock.on_sleep = guard.limit_ms ? on_sleep : nullptr;
  plat_use_real_clock();
}

void screen_script_each_sleep(void (*look)(uint64_t now)) {
  script.look = look;
  plat_clock.on_sleep = on_sleep;
}

void screen_script_guard(uint64_t limit_ms, void (*trip)(const StuckWait& wait)) {
  guard.limit_ms = limit_ms;
  guard.trip = trip;
  guard.restart = true;
  if (limit_ms) plat_clock.on_sleep = on_sleep;
}

void screen_script_guard_allow(uint64_t ms) { guard.allowed_ms = ms; }

void screen_script_guard_restart() {
  guard.restart = true;
  guard.allowed_ms = 0;
}

void screen_script_at(uint64_t at, std::function<void()> action) {
  script.steps.push_back(Step{at, std::move(action)});
}

uint64_t screen_script_now() { return plat_clock.sim_now - script.start; }

int screen_script_pending() { return (int)script.steps.size(); }

void push_click(int x, int y) {
  float px, py;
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
  e.button.type = SDL_EVENT_MOUSE_BUTTON_UP;
  e.button.down = false;
  SDL_PushEvent(&e);
}

void push_text(const std::string& text) {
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
  e.key.key = SDL_GetKeyFromScancode((SDL_Scancode)scancode, SDL_KMOD_NONE, false);
  e.key.down = true;
  e.key.repeat = repeat;
  e.key.mod = (SDL_Keymod)mod;
  SDL_PushEvent(&e);
}

void hold_key(int scancode, bool down) {
  plat_input_seam_hold_key(scancode, down);
  guard.inputs.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace vt
