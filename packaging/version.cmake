# The package version made from the build tag (git describe --tags --always
# --dirty, as tools/build_tag.cmake has it) and its date (YYYY-MM-DD):
#   a release tag "v1.2.3" (or "1.2.3")   1.2.3 ("v2.0-rc1" gives 2.0~rc1,
#                                           which comes before 2.0)
#   4 commits after it                      1.2.3+4.gHASH
#   a history without release tags          0~gitYYYYMMDD.gHASH (older than any release)
#   no history at all ("unknown")           0~gitYYYYMMDD
#   uncommitted changes ("-dirty")          the same, then "+dirty"
function(vorpane_package_version tag stamp out)
  string(REPLACE "-" "" day "${stamp}")
  set(dirty "")
  if(tag MATCHES "^(.*)-dirty$")
    set(tag "${CMAKE_MATCH_1}")
    set(dirty "+dirty")
  endif()
  if(tag MATCHES "^v?([0-9]+\\.[0-9A-Za-z.+~-]*)-([0-9]+)-g([0-9a-f]+)$")
    string(REPLACE "-" "~" release "${CMAKE_MATCH_1}")
    set(version "${release}+${CMAKE_MATCH_2}.g${CMAKE_MATCH_3}")
  elseif(tag MATCHES "^v?([0-9]+\\.[0-9A-Za-z.+~-]*)$")
    string(REPLACE "-" "~" version "${CMAKE_MATCH_1}")
  elseif(tag MATCHES "^[0-9a-f]+$")
    set(version "0~git${day}.g${tag}")
  else()
    set(version "0~git${day}")
  endif()
  set(${out} "${version}${dirty}" PARENT_SCOPE)
endfunction()
