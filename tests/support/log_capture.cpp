#include "log_capture.h"

#include <SDL3/SDL.h>

namespace vt {

namespace {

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

}  // namespace vt
