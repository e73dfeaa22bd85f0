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
[[noreturn]] void plat_quit(int code);
bool plat_is_headless();

