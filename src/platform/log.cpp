#include "platform/log.h"

#include <SDL3/SDL.h>

PlatLog plat_log_record;

void plat_log(const char* fmt, ...) {
  // The system's log gets the line whole (a long path and its reason); the
  // ring, which a page of small type shows, keeps its first 109 characters.
  char line[PLAT_LOG_WHOLE_BYTES];
  va_list ap;
  va_start(ap, fmt);
  plat_vformat(line, sizeof line, fmt, ap);
  va_end(ap);
  plat_copy(plat_log_record.ring[plat_log_record.count % PLAT_LOG_LINES], PLAT_LINE_BYTES, line);
  plat_log_record.count++;
  SDL_Log("%s", line);
}

void plat_diag_note(const char* fmt, ...) {
  if (plat_log_record.diag_count >= PLAT_DIAG_LINES) return;
  va_list ap;
  va_start(ap, fmt);
  plat_vformat(plat_log_record.diag[plat_log_record.diag_count], PLAT_LINE_BYTES, fmt, ap);
  va_end(ap);
  plat_log_record.diag_count++;
}

int plat_log_held() {
  return plat_log_record.count < (uint32_t)PLAT_LOG_LINES ? (int)plat_log_record.count
                                                          : PLAT_LOG_LINES;
}

const char* plat_log_line(int index) {
  uint32_t first = plat_log_record.count - (uint32_t)plat_log_held();
  return plat_log_record.ring[(first + (uint32_t)index) % PLAT_LOG_LINES];
}
