// The game's icon, drawn by code at any size: a red, spotted mushroom with
// a centipede's head peeping out at its foot, shaded from the upper left
// and outlined in black like the game's sprites. Small sizes leave the
// centipede out, so that the mushroom still reads at 16 pixels. The window
// shows it; tools/make_icons writes it as PNG files and a Windows .ico.
#pragma once
#include <cstdint>

struct SDL_Window;

constexpr int PLAT_ICON_MAX = 256;

// The icon at size x size pixels (1..PLAT_ICON_MAX) into rgba: four bytes a
// pixel (red, green, blue and straight alpha), row by row. False, with rgba
// untouched, for a size out of range.
bool plat_draw_icon(int size, uint8_t* rgba);

// Gives the window its icon. Silent where the video driver has no icons.
void plat_set_window_icon(SDL_Window* window);
