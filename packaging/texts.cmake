# Writes the installed texts of the Linux desktop, named after the game's
# application id and carrying the build's version, into OUT:
#   cmake -DTAG_CPP=... -DSRC=packaging/linux -DOUT=... -DAPP_ID=...
#         -DWEB_URL=... -DGAMES_PATH=... -P packaging/texts.cmake
# TAG_CPP is the build tag's source that tools/build_tag.cmake writes, so the
# version here is the one the title screen shows. Files change only when
# their text does.
#   APP_ID.desktop, APP_ID.metainfo.xml, vorpane.6, vorpane-extract-assets.6
#   version.txt: the package version (packaging/version.cmake), alone on its line

cmake_policy(VERSION 3.20)
include(${CMAKE_CURRENT_LIST_DIR}/version.cmake)
file(READ "${TAG_CPP}" tag_source)
string(REGEX MATCH "UI_BUILD_TAG = \"([^\"]*)\"" _ "${tag_source}")
set(tag "${CMAKE_MATCH_1}")
string(REGEX MATCH "UI_BUILD_STAMP = \"([^\"]*)\"" _ "${tag_source}")
set(STAMP "${CMAKE_MATCH_1}")
vorpane_package_version("${tag}" "${STAMP}" VERSION)
string(REGEX REPLACE "\\.[^.]*$" "" DEVELOPER_ID "${APP_ID}")

configure_file(${SRC}/vorpane.desktop.in ${OUT}/${APP_ID}.desktop @ONLY)
configure_file(${SRC}/metainfo.xml.in ${OUT}/${APP_ID}.metainfo.xml @ONLY)
configure_file(${SRC}/vorpane.6.in ${OUT}/vorpane.6 @ONLY)
configure_file(${SRC}/vorpane-extract-assets.6.in ${OUT}/vorpane-extract-assets.6 @ONLY)
file(CONFIGURE OUTPUT ${OUT}/version.txt CONTENT "@VERSION@\n" @ONLY)
