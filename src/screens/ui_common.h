// What every screen shares: the colours it asks the palette for, and the
// small waiting loops that keep the window alive while a screen waits.
#pragma once
#include <cstdint>

#include "platform/screen.h"

// Colours as 16-bit components; screens draw with the palette index nearest
// to them in the palette in force (plat_palette).
constexpr PaletteEntry UI_BLACK = {0, 0, 0};
constexpr PaletteEntry UI_WHITE = {65535, 65535, 65535};
constexpr PaletteEntry UI_YELLOW = {0xFC00, 0xF37D, 0x0526};
constexpr PaletteEntry UI_LIGHT_BLUE = {30000, 30000, 65535};
constexpr PaletteEntry UI_GREY = {30000, 30000, 30000};         // the title screen's grey
constexpr PaletteEntry UI_MID_GREY = {0x8000, 0x8000, 0x8000};  // the options dialog's grey
constexpr PaletteEntry UI_RED = {65535, 0, 0};

// The index of plat_palette nearest to a colour.
uint8_t ui_index(PaletteEntry colour);

// One pass of an idle loop: pumps events, presents what changed when a
// frame moment has come, and sleeps until an event or the next moment.
void ui_idle();
// Idles until sound n has stopped playing, but no longer than
// SND_WAIT_MAX_MS.
void ui_wait_sound(int n);
// Idles until Return, keypad Enter, Space and Escape are all up, so that the
// key that closed a box or a dialog does not act again on the screen below
// (a held Escape would quit from the title screen).
void ui_wait_keys_released();
// The text of string n of the string list, or "" when it is missing.
const char* ui_string(int n);
