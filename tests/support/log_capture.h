// Catches what SDL_Log prints while it lives, so tests can check messages.
#pragma once
#include <SDL3/SDL.h>

#include <string>
#include <vector>

namespace vt {

struct LogCapture {
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
  // True when some caught line contains text.
  bool has(const std::string& text) const;
  // True when some caught line is exactly text.
  bool has_line(const std::string& text) const;
  // True when some caught line begins with text.
  bool has_prefix(const std::string& text) const;
  // True when every caught line also went into the platform's log ring
  // (what the diagnostics page shows), as its newest lines, cut to the
  // ring's 109 characters.
  bool all_in_platform_ring() const;
  std::vector<std::string> lines;

 private:
  SDL_LogOutputFunction old_fn = nullptr;  // restored when the capture ends
  void* old_data = nullptr;
};

}  // namespace vt
