// For the loader fuzzers: every block SDL is asked for while one input is
// loaded must stay within a few times the input's size (a header that
// claims gigabytes must be refused before it gets to the allocator).
#pragma once
#include <SDL3/SDL.h>

#include <cstdlib>

namespace fuzz_alloc {

inline size_t& limit() {
  static size_t bytes = 0;  // 0: not watching
  return bytes;
}
inline SDL_malloc_func& real_malloc() {
  static SDL_malloc_func f;
  return f;
}
inline SDL_calloc_func& real_calloc() {
  static SDL_calloc_func f;
  return f;
}
inline SDL_realloc_func& real_realloc() {
  static SDL_realloc_func f;
  return f;
}
inline void check(size_t size) {
  if (limit() && size > limit()) std::abort();
}
inline void* SDLCALL watch_malloc(size_t n) {
  check(n);
  return real_malloc()(n);
}
inline void* SDLCALL watch_calloc(size_t n, size_t size) {
  check(n * size);
  return real_calloc()(n, size);
}
inline void* SDLCALL watch_realloc(void* p, size_t n) {
  check(n);
  return real_realloc()(p, n);
}

// Once, before anything is loaded.
inline void install() {
  SDL_free_func f;
  SDL_GetOriginalMemoryFunctions(&real_malloc(), &real_calloc(), &real_realloc(), &f);
  SDL_SetMemoryFunctions(watch_malloc, watch_calloc, watch_realloc, f);
}

// Blocks up to this many times the input (the widest a 1-bit picture or a
// run-length one can grow to when SDL decodes it), plus room for the
// loader's own small records.
inline void watch(size_t input_size) { limit() = 128 * input_size + 65536; }
inline void stop() { limit() = 0; }

}  // namespace fuzz_alloc
