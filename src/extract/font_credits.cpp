// The credits of the two built-in fonts (see font_credits.h). The texts are
// macros so that the whole file can be one literal made at compile time.
#include "extract/font_credits.h"

// The first credit ends in a single newline with no blank line after it. The separator that
// follows supplies the blank line, so the three pieces can be joined with nothing added between
// them.
#define CREDIT_CHICAGO12                                                          \
  "font_chicago12\n"                                                              \
  "==============\n"                                                              \
  "\n"                                                                            \
  "Vorpane made this artwork folder from your copy of the old game, but its\n"  \
  "two small fonts do not come from that copy. The bold face stored in\n"       \
  "font_chicago12.bmp and font_chicago12.fnt, used on buttons and in\n"        \
  "headings, was drawn pixel by pixel by the Vorpane developers as a\n"         \
  "stand-in for the old Macintosh system font. No glyph was taken from any\n"   \
  "other font. It is part of Vorpane: you may use, copy, change and share it\n" \
  "on the terms of Vorpane's MIT licence, whose full text is given below.\n"

// This text begins with a newline so that, once joined after the first credit, a blank line stands
// before the rule. It ends with a blank line, so the next credit's title starts after one.
#define CREDIT_SEPARATOR                                                          \
  "\n"                                                                            \
  "------------------------------------------------------------------------\n"  \
  "\n"                                                                            \
  "The second font was made in the same way. Its credit follows, and after\n"  \
  "it the licence text that covers both fonts.\n"                              \
  "\n"

// The licence is its own macro only so it can be spliced into the second credit at compile time;
// it is not exported by itself. Its last line ends in a newline, so the whole file does too. The
// escaped quotes are part of the text.
#define MIT_LICENCE                                                               \
  "MIT License\n"                                                                 \
  "\n"                                                                            \
  "Copyright (c) 2026 The Vorpane developers\n"                                   \
  "\n"                                                                            \
  "Permission is hereby granted, free of charge, to any person obtaining a copy\n" \
  "of this software and associated documentation files (the \"Software\"), to deal\n" \
  "in the Software without restriction, including without limitation the rights\n" \
  "to use, copy, modify, merge, publish, distribute, sublicense, and/or sell\n"  \
  "copies of the Software, and to permit persons to whom the Software is\n"      \
  "furnished to do so, subject to the following conditions:\n"                  \
  "\n"                                                                            \
  "The above copyright notice and this permission notice shall be included in all\n" \
  "copies or substantial portions of the Software.\n"                            \
  "\n"                                                                            \
  "THE SOFTWARE IS PROVIDED \"AS IS\", WITHOUT WARRANTY OF ANY KIND, EXPRESS OR\n" \
  "IMPLIED, INCLUDING BUT NOT LIMITED TO THE WARRANTIES OF MERCHANTABILITY,\n"   \
  "FITNESS FOR A PARTICULAR PURPOSE AND NONINFRINGEMENT. IN NO EVENT SHALL THE\n" \
  "AUTHORS OR COPYRIGHT HOLDERS BE LIABLE FOR ANY CLAIM, DAMAGES OR OTHER\n"     \
  "LIABILITY, WHETHER IN AN ACTION OF CONTRACT, TORT OR OTHERWISE, ARISING FROM,\n" \
  "OUT OF OR IN CONNECTION WITH THE SOFTWARE OR THE USE OR OTHER DEALINGS IN THE\n" \
  "SOFTWARE.\n"

// The licence is pasted after a blank line, so this credit and the licence form one string. That
// is why the last of the three exported texts carries the licence.
#define CREDIT_GENEVA9                                                            \
  "font_geneva9\n"                                                                \
  "============\n"                                                                \
  "\n"                                                                            \
  "The small sans-serif face stored in font_geneva9.bmp and font_geneva9.fnt,\n" \
  "used for labels, the options and other small print, was likewise drawn\n"  \
  "pixel by pixel by the Vorpane developers, as a stand-in for the old\n"       \
  "Macintosh's small interface font, and owes none of its glyphs to another\n"  \
  "font. Like the rest of Vorpane it is free software under the MIT licence,\n" \
  "which reads in full:\n"                                                      \
  "\n" MIT_LICENCE

// Each of the three pieces is exported as its own array, apart from the joined file below.
const char xtr_credit_chicago12[] = CREDIT_CHICAGO12;
const char xtr_credit_separator[] = CREDIT_SEPARATOR;
const char xtr_credit_geneva9[] = CREDIT_GENEVA9;
// The compiler joins adjacent string literals, so this is one array with a single NUL at its end.
// Its bytes equal the three pieces above written one after another.
const char xtr_font_credits[] = CREDIT_CHICAGO12 CREDIT_SEPARATOR CREDIT_GENEVA9;
// sizeof counts the array's terminating NUL, so one is subtracted to get the bytes to write. For
// example, "ab\n" has sizeof 4 and length 3. This works only because the name is an array and not
// a pointer.
const size_t xtr_font_credits_length = sizeof xtr_font_credits - 1;
