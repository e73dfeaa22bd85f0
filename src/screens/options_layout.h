// Where the options dialog puts things, shared by its drawing and its loop.
#pragma once

constexpr int OPTIONS_TABS_X = 24;
constexpr int OPTIONS_TAB_Y = 56;
constexpr int OPTIONS_TAB_H = 20;
constexpr int OPTIONS_ROW_TOP = 94;   // row j's click area: 94 + 20 j, 17 high
constexpr int OPTIONS_ROW_PITCH = 20;
constexpr int OPTIONS_ROW_H = 17;
constexpr int OPTIONS_ROW_X = 40;
constexpr int OPTIONS_ROW_W = 420;
constexpr int OPTIONS_CANCEL_X = 466;  // the buttons' outer rings: 75 x 28 from y 426
constexpr int OPTIONS_OK_X = 545;
constexpr int OPTIONS_BUTTON_Y = 426;
constexpr int OPTIONS_BUTTON_W = 75;
constexpr int OPTIONS_BUTTON_H = 28;

// Draws Cancel or OK, as it stands or pressed (the face white, the label
// black).
void ui_draw_options_button(bool ok, bool pressed);
