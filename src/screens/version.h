// The build's tag and stamp, shown in the title screen's version line. The
// build writes them from the source tree's history (the commit, marked
// "-dirty" when the tree had changes, and the commit's date); a tree without
// git history says "unknown" and the day of the build.
#pragma once

extern const char* const UI_BUILD_TAG;
extern const char* const UI_BUILD_STAMP;
