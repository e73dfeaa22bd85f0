# The package version made from build tags (ctest runs this with cmake -P).
cmake_policy(VERSION 3.20)
include(${CMAKE_CURRENT_LIST_DIR}/../packaging/version.cmake)
set(cases
  "v1.2.3|2026-12-14|1.2.3"
  "1.0|2026-12-14|1.0"
  "v1.2.3-4-g03ca403|2026-12-14|1.2.3+4.g03ca403"
  "v2.0-rc1|2027-01-02|2.0~rc1"
  "v2.0-rc1-12-gabc|2027-01-02|2.0~rc1+12.gabc"
  "v1.2.3-dirty|2026-12-14|1.2.3+dirty"
  "03ca403|2026-12-14|0~git20261214.g03ca403"
  "2ddd719-dirty|2026-12-14|0~git20261214.g2ddd719+dirty"
  "unknown|2026-01-05|0~git20260105"
  "unknown-dirty|2026-01-05|0~git20260105+dirty")
set(failed 0)
foreach(case ${cases})
  string(REPLACE "|" ";" parts "${case}")
  list(GET parts 0 tag)
  list(GET parts 1 stamp)
  list(GET parts 2 want)
  vorpane_package_version("${tag}" "${stamp}" got)
  if(NOT got STREQUAL want)
    message(SEND_ERROR "tag '${tag}': '${got}', not '${want}'")
    set(failed 1)
  endif()
endforeach()
if(NOT failed)
  message(STATUS "package versions: all cases as expected")
endif()
