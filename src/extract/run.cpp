#include "extract/run.h"

#include <SDL3/SDL.h>

#include <cstdlib>
#include <cstring>

namespace {

// The one thing that is ever thrown: it carries nothing, the message is in
// the run record. Only xtr_run catches it.
struct XtrUnwind {};

struct XtrRunState {
  void* allocs[XTR_MAX_ALLOCS];
  int count;
  char error[XTR_ERROR_TEXT_SIZE];
  int armed;  // depth of xtr_run calls under way
};

XtrRunState xtr_state;

// Past this no machine can serve a block; refusing it here keeps absurd sizes
// read from damaged files away from the allocator.
constexpr uint64_t XTR_MAX_BLOCK = uint64_t(1) << 40;

}  // namespace

void* xtr_alloc(uint64_t n) {
  if (xtr_state.count >= XTR_MAX_ALLOCS) xtr_fail("out of bookkeeping space");
  if (n == 0) n = 1;
  void* p = n <= XTR_MAX_BLOCK ? std::calloc(1, (size_t)n) : nullptr;
  if (!p) xtr_fail("out of memory");
  xtr_state.allocs[xtr_state.count++] = p;
  return p;
}

void* xtr_realloc(void* block, uint64_t n) {
  if (!block) return xtr_alloc(n);
  int slot = xtr_state.count - 1;
  while (slot >= 0 && xtr_state.allocs[slot] != block) slot--;
  if (slot < 0) {
    // A fault of the program that ends it: for its developers, in the
    // system's log only.
    SDL_Log("extraction: a block outside the allocation list was grown");
    std::abort();
  }
  if (n == 0) n = 1;
  void* p = n <= XTR_MAX_BLOCK ? std::realloc(block, (size_t)n) : nullptr;
  if (!p) xtr_fail("out of memory");  // the old block stays on the list
  xtr_state.allocs[slot] = p;
  return p;
}

int xtr_mark() { return xtr_state.count; }

void xtr_release_to(int mark) {
  if (mark < 0) mark = 0;
  while (xtr_state.count > mark) std::free(xtr_state.allocs[--xtr_state.count]);
}

void xtr_fail(const char* fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  plat_vformat(xtr_state.error, sizeof xtr_state.error, fmt, ap);
  va_end(ap);
  if (xtr_state.armed == 0) {
    // A failure outside any run is a fault of the program itself.
    SDL_Log("extraction failed outside a run: %s", xtr_state.error);
    std::abort();
  }
  throw XtrUnwind{};
}

const char* xtr_error_text() { return xtr_state.error; }

void xtr_set_error(const char* fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  plat_vformat(xtr_state.error, sizeof xtr_state.error, fmt, ap);
  va_end(ap);
}

bool xtr_run(void (*body)(void* context), void* context) {
  int mark = xtr_state.count;
  xtr_state.error[0] = '\0';
  xtr_state.armed++;
  bool ok = true;
  try {
    body(context);
  } catch (const XtrUnwind&) {
    xtr_release_to(mark);
    ok = false;
  }
  xtr_state.armed--;
  return ok;
}
