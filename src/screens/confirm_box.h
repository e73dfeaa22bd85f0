// A question over the title screen in the classic dialog box, answered
// with OK or Cancel.
#pragma once

// Zooms the box open with the dialog icon and two lines of text, and waits
// for the answer: true for OK (a click on it, Return or keypad Enter), false
// for Cancel (a click on it, Escape, the back key or a pad's B). The pointer
// keys reach both buttons, starting on Cancel. The title screen is drawn
// again afterwards.
bool ui_confirm_box(const char* line1, const char* line2);
