/*
 * Colour lookups go through gfx_nearest_colour against the palette in force. Each waiting loop
 * pumps events between idles, so the window stays responsive while a screen waits on a sound or on
 * released keys.
 */
#include "screens/ui_common.h"

#include "gfx/bitmap.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "platform/screen.h"
#include "settings/pages.h"
#include "sound/sound.h"

uint8_t ui_index(PaletteEntry colour) { return gfx_nearest_colour(colour.r, colour.g, colour.b); }

void ui_idle() {
  plat_pump_events();
  plat_idle();
}

void ui_wait_sound(int n) {
  // The deadline is fixed once, so a sound that never reports stopping still ends the wait.
  const uint64_t give_up = plat_now_ms() + SND_WAIT_MAX_MS;
  while (snd_is_playing(n) && plat_now_ms() < give_up) {
    plat_pump_events();
    plat_idle_until_ns(snd_wake_ms(n, give_up) * 1000000);
  }
}

void ui_wait_keys_released() {
  while (plat_key_held(SDL_SCANCODE_RETURN) || plat_key_held(SDL_SCANCODE_KP_ENTER) ||
         plat_key_held(SDL_SCANCODE_SPACE) || plat_key_held(SDL_SCANCODE_ESCAPE))
    ui_idle();
}

const char* ui_string(int n) {
  // Slot 0 is never used: valid numbers run from 1 to ART_STRINGS.
  if (n < 1 || n > ART_STRINGS || !art_strings[n]) return "";
  return art_strings[n];
}
