# Writes the build tag and stamp of the title screen's version line into OUT,
# a C++ source, only when they changed (so an unchanged tree rebuilds
# nothing):
#   cmake -DSOURCE_DIR=... -DOUT=... -P tools/build_tag.cmake
# The tag is the commit the tree stands on (git describe, "-dirty" with
# uncommitted changes); the stamp is that commit's date. Without git or its
# history the tag is "unknown" and the stamp the day of the build.
set(tag "unknown")
string(TIMESTAMP stamp "%Y-%m-%d" UTC)
find_package(Git QUIET)
if(GIT_FOUND)
  execute_process(COMMAND ${GIT_EXECUTABLE} -C ${SOURCE_DIR} describe --tags --always --dirty
                  OUTPUT_VARIABLE git_tag RESULT_VARIABLE tag_failed
                  OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  execute_process(COMMAND ${GIT_EXECUTABLE} -C ${SOURCE_DIR} log -1 --format=%cd --date=short
                  OUTPUT_VARIABLE git_stamp RESULT_VARIABLE stamp_failed
                  OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  if(NOT tag_failed AND git_tag)
    set(tag "${git_tag}")
  endif()
  if(NOT stamp_failed AND git_stamp)
    set(stamp "${git_stamp}")
  endif()
endif()
# Only characters that need no escaping in a C++ string.
string(REGEX REPLACE "[^A-Za-z0-9._+:/ -]" "_" tag "${tag}")
string(REGEX REPLACE "[^A-Za-z0-9._+:/ -]" "_" stamp "${stamp}")
set(text "// Written by tools/build_tag.cmake at build time; do not edit.
#include \"screens/version.h\"

const char* const UI_BUILD_TAG = \"${tag}\";
const char* const UI_BUILD_STAMP = \"${stamp}\";
")
set(old "")
if(EXISTS ${OUT})
  file(READ ${OUT} old)
endif()
if(NOT old STREQUAL text)
  file(WRITE ${OUT} "${text}")
endif()
