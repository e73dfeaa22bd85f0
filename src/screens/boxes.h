// The about box and the poem box: classic dialog boxes over the title
// screen, each closed by its OK button, a click, Return, Space or Escape.
#pragma once

// The credits pictures and a line of thanks that changes every 40 ticks.
void ui_about_box();
// The text of the "poem" page; the X key that opened it chirps while held.
void ui_poem_box();

// The thanks line shown in the about box's tick c (ticks of the old machine
// since it opened), or null when the list is empty.
const char* ui_thanks_line(int tick);
