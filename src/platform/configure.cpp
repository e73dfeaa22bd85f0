// The platform's copy of the player's settings.
#include "platform/input.h"
#include "platform/platform.h"

PlatSettings plat_default_settings() {
  // Fields not set below stay zeroed from the value-initialisation.
  PlatSettings s{};
  s.scale = 0;
  s.maximize = false;
  s.pad = s.touch = true;
  s.mouseabs = false;
  s.mousespeed = 100;
  s.deadzone = 25;
  s.place = PlatWindowPlace{0, 0, 0, 0, false};
  return s;
}

// Built once at static initialisation from the defaults.
PlatSettings plat_settings = plat_default_settings();

void plat_configure(const PlatSettings& settings) {
  // Compared before the copy overwrites the old value, so only a change of mouseabs re-applies the
  // mouse mode.
  const bool mode_changed = settings.mouseabs != plat_settings.mouseabs;
  plat_settings = settings;
  if (mode_changed) plat_apply_mouse_mode();
}
