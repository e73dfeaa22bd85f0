/*
 * Swaps SDL's log output function for one that appends each message to this capture's lines, and
 * gives the previous function and its data back on destruction. The query methods scan those lines
 * by substring, whole line or prefix, or compare them with the newest entries of the platform's
 * log ring.
 */
#include "log_capture.h"

#include <SDL3/SDL.h>

#include "platform/log.h"

namespace vt {

namespace {

// A null message is stored as an empty string, so every log call still adds exactly one line.
void catch_line(void* userdata, int, SDL_LogPriority, const char* message) {
  static_cast<LogCapture*>(userdata)->lines.push_back(message ? message : "");
}

}  // namespace

LogCapture::LogCapture() {
  SDL_GetLogOutputFunction(&old_fn, &old_data);
  SDL_SetLogOutputFunction(catch_line, this);
}

LogCapture::~LogCapture() { SDL_SetLogOutputFunction(old_fn, old_data); }

bool LogCapture::has(const std::string& text) const {
  for (const std::string& l : lines)
    if (l.find(text) != std::string::npos) return true;
  return false;
}

bool LogCapture::has_line(const std::string& text) const {
  for (const std::string& l : lines)
    if (l == text) return true;
  return false;
}

bool LogCapture::has_prefix(const std::string& text) const {
  for (const std::string& l : lines)
    if (l.compare(0, text.size(), text) == 0) return true;
  return false;
}

// Caught line i is matched with ring entry held - size + i, so the lines line up with the newest
// entries: 3 lines with 10 held checks entries 7, 8 and 9. Each line is cut to PLAT_LINE_BYTES - 1
// characters first. No lines, or more lines than the ring holds, gives false.
bool LogCapture::all_in_platform_ring() const {
  const int held = plat_log_held();
  if (lines.empty() || (int)lines.size() > held) return false;
  for (size_t i = 0; i < lines.size(); i++) {
    const std::string& ring_line = plat_log_line(held - (int)lines.size() + (int)i);
    if (ring_line != lines[i].substr(0, PLAT_LINE_BYTES - 1)) return false;
  }
  return true;
}

}  // namespace vt
