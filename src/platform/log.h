// The start-up log ring and the diagnostics list.
//
// Every line a player or a support page may need goes through plat_log:
// what started, what could not be loaded, opened, read or written and why,
// what the program chose. It keeps the last PLAT_LOG_LINES lines (each cut
// to 109 characters) for the diagnostics page and passes every line whole
// on to SDL_Log, the system's log. SDL_Log is called directly only for a
// fault of the program itself that ends it at once, which no page will
// show. plat_diag_note fills the diagnostics list, which only the
// diagnostics page shows.
#pragma once
#include <cstdint>

#include "platform/text.h"

constexpr int PLAT_LOG_LINES = 24;
constexpr int PLAT_DIAG_LINES = 48;
constexpr int PLAT_LINE_BYTES = 110;  // 109 characters and the terminator
constexpr int PLAT_LOG_WHOLE_BYTES = 2048;  // a line as the system's log gets it: two paths fit

struct PlatLog {
  char ring[PLAT_LOG_LINES][PLAT_LINE_BYTES];
  uint32_t count;  // lines ever logged; line n lives in slot n % 24
  char diag[PLAT_DIAG_LINES][PLAT_LINE_BYTES];
  int diag_count;  // stops at 48
};
extern PlatLog plat_log_record;

void plat_log(const char* fmt, ...) PLAT_PRINTF(1, 2);
void plat_diag_note(const char* fmt, ...) PLAT_PRINTF(1, 2);

// The ring's lines oldest first: index 0..plat_log_held()-1.
int plat_log_held();
const char* plat_log_line(int index);
