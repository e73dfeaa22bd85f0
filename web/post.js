// Linked after the program's JavaScript (--post-js). SDL calls functions
// through dynCall with the signature letter 'p' (a pointer), which
// Emscripten 3.1.6 does not know: on 32-bit wasm a pointer is an i32.
if (typeof Module['dynCall_ii'] === 'function' && typeof Module['dynCall_ip'] !== 'function') {
  Module['dynCall_ip'] = Module['dynCall_ii'];
}
