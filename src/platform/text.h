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
