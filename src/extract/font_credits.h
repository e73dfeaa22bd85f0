// The text of fonts-credits.txt, which the extraction writes beside the two
// built-in fonts: the credit of the Chicago-style font, a short paragraph
// that leads to the next text, and the credit of the Geneva-style font with
// the full text of the licence that covers both (the project's MIT licence,
// the same text as LICENSE at the top of the source tree).
#pragma once
#include <cstddef>

// The three texts, each ending in a newline; the file is their concatenation.
extern const char xtr_credit_chicago12[];
extern const char xtr_credit_separator[];
extern const char xtr_credit_geneva9[];

// The whole file and its length in bytes.
extern const char xtr_font_credits[];
extern const size_t xtr_font_credits_length;
