// The run support of the artwork extraction.
//
// An extraction is one run. Everything it allocates goes on one allocation
// list, so that a failure anywhere can release the whole run at once, and a
// converter can release its own temporary memory by recording the list's
// count (a mark) on entry and releasing back to it when done.
//
// A failure is reported once, with one message, through xtr_fail: it formats
// the message into the run's error text and unwinds straight to the run's
// entry (xtr_run), which frees everything allocated since the run began and
// reports false. Nothing in between runs, so no code of the extraction needs
// clean-up paths of its own. Nothing else in the program unwinds.
#pragma once
#include <cstdint>
#include <type_traits>

#include "platform/text.h"

constexpr int XTR_MAX_ALLOCS = 8192;
constexpr int XTR_ERROR_TEXT_SIZE = 400;

// A zeroed block of max(n, 1) bytes, pushed on the allocation list. Fails with
// "out of bookkeeping space" when the list is full and "out of memory" when
// the block cannot be had.
void* xtr_alloc(uint64_t n);

// Grows (or shrinks) a block of the allocation list to n bytes, keeping its
// slot on the list; with a null block it starts one as xtr_alloc does. Bytes
// past the old size are not zeroed. Growable buffers use this so that a moved
// block stays owned by the run.
void* xtr_realloc(void* block, uint64_t n);

// The allocation list's count: a mark to release back to.
int xtr_mark();
// Frees the list's entries from the top down until the count equals mark.
void xtr_release_to(int mark);

// Formats the message (cut to 399 characters) into the error text and unwinds
// to the entry of the current run. Never returns.
[[noreturn]] void xtr_fail(const char* fmt, ...) PLAT_PRINTF(1, 2);

// The message of the last failure ("" after a successful run).
const char* xtr_error_text();
// Sets the error text without unwinding (for failures found before a run).
void xtr_set_error(const char* fmt, ...) PLAT_PRINTF(1, 2);

// Runs body(context) as one extraction run. The error text is cleared first.
// On a failure, everything allocated since the call began is released and the
// answer is false (the message is in xtr_error_text()). On success the
// allocations stay for the caller, who releases them with xtr_release_to.
bool xtr_run(void (*body)(void* context), void* context);

// The same for any callable: xtr_run_fn([&] { ... }).
template <typename Fn>
bool xtr_run_fn(Fn&& fn) {
  using F = std::remove_reference_t<Fn>;
  return xtr_run([](void* c) { (*static_cast<F*>(c))(); }, &fn);
}
