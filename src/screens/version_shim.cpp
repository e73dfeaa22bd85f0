/*
 * Defines the version line's build tag and stamp, both as fixed text.
 */
#include "screens/version.h"
const char* const UI_BUILD_TAG = "shim";
const char* const UI_BUILD_STAMP = "shim";
