// Shared by the extraction tests: running a piece of the extraction as one
// run and getting its message back, with every allocation released.
#pragma once
#include <string>

#include "extract/run.h"

// Runs fn inside an extraction run. Returns "" when it went through, else the
// failure message. Everything the run allocated is released either way, so
// LeakSanitizer sees any block that escaped the allocation list.
template <typename Fn>
std::string xtr_try(Fn&& fn) {
  int mark = xtr_mark();
  bool ok = xtr_run_fn(fn);
  std::string message = ok ? std::string() : std::string(xtr_error_text());
  xtr_release_to(mark);
  return message;
}
