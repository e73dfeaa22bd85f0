// Bounded text helpers. Every formatted string in the program goes through
// plat_format: the result is always terminated and cut to fit, and the
// compiler checks that the format is a literal (outside text such as paths or
// typed names is always an argument, never the format).
#pragma once
#include <cstdarg>
#include <cstddef>

#if defined(__GNUC__)
#define PLAT_PRINTF(fmt_index, first_arg) __attribute__((format(printf, fmt_index, first_arg)))
#else
#define PLAT_PRINTF(fmt_index, first_arg)
#endif

// Formats into buf (size bytes, size > 0); returns the length written,
// which is at most size - 1.
size_t plat_format(char* buf, size_t size, const char* fmt, ...) PLAT_PRINTF(3, 4);
size_t plat_vformat(char* buf, size_t size, const char* fmt, va_list ap) PLAT_PRINTF(3, 0);

// Copies src into buf (size bytes), cut to fit and always terminated.
size_t plat_copy(char* buf, size_t size, const char* src);

// Removes trailing CR and LF bytes in place.
void plat_chomp(char* line);

// Wrapping text into lines of at most width bytes. A line ends at a line
// feed; where the text goes on past width, at the last blank among the
// first width bytes (a blank in the very first place does not count), else
// after width bytes, stepped back so that no UTF-8 letter is cut in two.
// Returns the line's length; *next is where the next line starts, past the
// line feed or the blanks that would begin it. width is at least 1.
size_t plat_wrap_line(const char* text, size_t width, const char** next);
// The whole text wrapped as above, its lines joined by line feeds, into buf
// (size bytes, cut to fit and always terminated); returns the length.
size_t plat_wrap_text(char* buf, size_t size, const char* text, size_t width);
