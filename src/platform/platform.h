// src/platform, the ground floor: the window and renderer, the indexed
// screen and presenting it, events and input devices, the program clock,
// the log, paths, the system's message box and file dialogs, touch controls
// and the menu pointer keys. It knows nothing of the game or its artwork;
// everything else stands on it. Start here, then present_frame.cpp and
// input.h.
//
// The window, the renderer, the audio device and the one way out.
#pragma once
#include <SDL3/SDL.h>

#include "platform/screen.h"

// Everything plat_init brings up, for the whole run.
struct PlatVideo {
  SDL_Window* window;
  SDL_Renderer* renderer;
  SDL_Texture* screen_tex;
  SDL_Texture* backdrop_tex;
  // The textures' pixel format: ARGB8888, or ABGR8888 on the OpenGL
  // renderer, whose drivers take R, G, B, A bytes as they are and would
  // otherwise swap every pixel of every upload on the main thread.
  SDL_PixelFormat frame_format;
  bool phone;                   // VORPANE_PHONE set to a number other than 0
  bool audio_ok;                // an audio device is open
  SDL_AudioDeviceID audio_device;
};
extern PlatVideo plat_video;

bool plat_init(const char* title);
// (Re)makes the screen texture, and the backdrop's, in a pixel format
// (ARGB8888 or ABGR8888) and writes frames in it from then on; false when
// the screen texture cannot be made.
bool plat_make_frame_textures(SDL_PixelFormat format);
// The window's first size: 1280 x 960, less 640 x 480 while that does not
// fit the usable bounds (a width of 0 or less: the bounds are unknown).
void plat_initial_window_size(int usable_w, int usable_h, int* w, int* h);

// Where the window was left: its position and size in window points on the
// desktop while it was last neither fullscreen nor maximized (w 0 when not
// known), and whether it is fullscreen. The options keep it between runs.
struct PlatWindowPlace {
  int x, y, w, h;
  bool fullscreen;
};
// Where the window opens. The size: the saved one, else the first size
// above for the primary display. The position: the saved one when the
// window's centre lies in the usable area of one of the displays (the one it
// was left on, when that is still there), else (a position off every
// display is ignored, and a first start has none) centred on the primary
// display. On its display the size is cut to the usable area (never below
// 640 x 480) and the window moved wholly inside it. With no display known,
// the size alone, and the system places the window.
struct PlatWindowOpening {
  int x, y, w, h;
  bool positioned;
};
PlatWindowOpening plat_window_opening(const PlatWindowPlace& saved, const SDL_Rect* usable,
                                      int display_count, int primary);
// Makes the window and its renderer where plat_window_opening says, from
// the place in plat_settings (maximized or fullscreen as asked), hidden.
bool plat_open_window(const char* title, bool maximized);
// The window's place now. Window moves and resizes keep it as they happen.
PlatWindowPlace plat_window_place();
// Fullscreen on or off (F11, Alt+Enter), keeping the place to come back to.
void plat_toggle_fullscreen();
// Notes where the window stands, when it is neither fullscreen, maximized
// nor minimized (the pump calls this on every move and resize).
void plat_note_window_place();

// What the platform is told of the player's settings: only what it uses
// itself. The program hands it over with plat_configure whenever the
// settings change (read from their file, changed in a dialog); the platform
// reads no setting anywhere else. Until then it holds the values a first
// start has.
struct PlatSettings {
  int scale;        // 0 whole-number scaling with black bars, 1 fill the window
  bool maximize;    // open the window maximized
  bool pad;         // the controller plays (stick, face buttons, Start pauses)
  bool touch;       // on-screen touch controls in play
  bool mouseabs;    // capture by tracking the pointer instead of relative motion
  int mousespeed;   // percent applied to relative motion
  int deadzone;     // percent of the stick's travel that reads as rest
  PlatWindowPlace place;  // where the window opens (w 0: no place saved)
};
extern PlatSettings plat_settings;
// The settings a first start has: whole numbers, every device on, the
// pointer relative at 100 %, a dead zone of 25 %, no place saved.
PlatSettings plat_default_settings();
// Takes new settings. A change of mouseabs re-applies the mouse mode at
// once when the mouse is captured; everything else is read as it is used.
void plat_configure(const PlatSettings& settings);

// Called once by plat_quit before anything is shut down, for the program to
// keep what it has to (the window's place); none by default.
void plat_at_quit(void (*fn)());
[[noreturn]] void plat_quit(int code);
bool plat_is_headless();

