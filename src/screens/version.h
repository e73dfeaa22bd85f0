#pragma once
extern const char* const UI_BUILD_TAG;
extern const char* const UI_BUILD_STAMP;
