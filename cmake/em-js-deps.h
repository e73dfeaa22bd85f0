/* Forced into SDL's compile for the web (scripts/lib/deps-web.sh): Debian's
   Emscripten 3.1.6 has no EM_JS_DEPS, with which SDL names the JavaScript
   library functions its inline JavaScript calls. Those functions are named
   to the game's link instead (CMakeLists.txt). */
#ifndef EM_JS_DEPS
#define EM_JS_DEPS(tag, deps)
#endif
