# Installing the game as a desktop program, laid out as the Filesystem
# Hierarchy Standard has it for games (cmake --install; scripts/package
# makes packages from it):
#   games/vorpane, games/vorpane-extract-assets     the programs
#   LIBDIR/vorpane/libSDL3.so.0                      with VORPANE_PRIVATE_SDL
#   share/applications/APP_ID.desktop                the menu entry
#   share/icons/hicolor/NxN/apps/APP_ID.png          the icon, 16 to 256
#   share/metainfo/APP_ID.metainfo.xml               the AppStream data
#   share/man/man6/vorpane.6, vorpane-extract-assets.6
# The texts and icons are made at every build into build/packaging and
# build/icons, from the build tag and the icon's drawing.
option(VORPANE_INSTALLED "The program is for installing: it never writes beside itself" OFF)
option(VORPANE_PRIVATE_SDL
       "Install the SDL 3 library the build found into LIBDIR/vorpane, found through a relative run path" OFF)
set(VORPANE_WEB_URL "https://vorpane.invalid" CACHE STRING
    "The project's web address: the AppStream home page, and the screenshots under /screenshots")
set(VORPANE_INSTALL_GAMESDIR games CACHE PATH "Where the programs go, under the prefix")

file(STRINGS ${CMAKE_SOURCE_DIR}/src/platform/app_id.h app_id_line REGEX "define PLAT_APP_ID")
string(REGEX REPLACE ".*\"(.*)\".*" "\\1" VORPANE_APP_ID "${app_id_line}")

# extract_assets under a name of its own once installed.
add_executable(vorpane_extract_assets ${CMAKE_SOURCE_DIR}/tools/extract_assets.cpp)
target_link_libraries(vorpane_extract_assets PRIVATE vorpane_toollib)
set_target_properties(vorpane_extract_assets PROPERTIES OUTPUT_NAME vorpane-extract-assets)

if(VORPANE_INSTALLED)
  # The game's messages name the tool as it is installed.
  get_target_property(installed_tool vorpane_extract_assets OUTPUT_NAME)
  target_compile_definitions(vorpane PRIVATE VORPANE_INSTALLED=1
                             VORPANE_INSTALLED_EXTRACT_TOOL="${installed_tool}")
endif()

set(VORPANE_ICON_DIR ${CMAKE_BINARY_DIR}/icons)
set(VORPANE_ICON_SIZES 16 24 32 48 64 128 256)
set(icon_files ${VORPANE_ICON_DIR}/vorpane.ico ${VORPANE_ICON_DIR}/sheet.png)
foreach(size ${VORPANE_ICON_SIZES})
  list(APPEND icon_files ${VORPANE_ICON_DIR}/icon-${size}.png)
endforeach()
add_custom_command(OUTPUT ${icon_files}
  COMMAND make_icons ${VORPANE_ICON_DIR}
  DEPENDS make_icons
  COMMENT "Drawing the icons into ${VORPANE_ICON_DIR}"
  VERBATIM)
add_custom_target(icons ALL DEPENDS ${icon_files})

include(GNUInstallDirs)
set(VORPANE_TEXT_DIR ${CMAKE_BINARY_DIR}/packaging)
if(IS_ABSOLUTE "${VORPANE_INSTALL_GAMESDIR}")
  set(games_path "${VORPANE_INSTALL_GAMESDIR}")
else()
  set(games_path "${CMAKE_INSTALL_PREFIX}/${VORPANE_INSTALL_GAMESDIR}")
endif()
add_custom_target(desktop_texts ALL
  COMMAND ${CMAKE_COMMAND} -DTAG_CPP=${VORPANE_BUILD_TAG_CPP}
          -DSRC=${CMAKE_SOURCE_DIR}/packaging/linux -DOUT=${VORPANE_TEXT_DIR}
          -DAPP_ID=${VORPANE_APP_ID} -DWEB_URL=${VORPANE_WEB_URL} -DGAMES_PATH=${games_path}
          -P ${CMAKE_SOURCE_DIR}/packaging/texts.cmake
  BYPRODUCTS ${VORPANE_TEXT_DIR}/version.txt
  DEPENDS build_tag
  VERBATIM)
add_dependencies(desktop_texts build_tag)

install(TARGETS vorpane vorpane_extract_assets RUNTIME DESTINATION ${VORPANE_INSTALL_GAMESDIR})
if(VORPANE_PRIVATE_SDL)
  # The library under its soname, the one name the loader asks for.
  get_target_property(sdl_lib SDL3::SDL3 LOCATION)
  get_filename_component(sdl_real ${sdl_lib} REALPATH)
  execute_process(COMMAND objdump -p ${sdl_real} OUTPUT_VARIABLE sdl_dynamic)
  string(REGEX MATCH "SONAME +([^\n ]+)" _ "${sdl_dynamic}")
  if(NOT CMAKE_MATCH_1)
    message(FATAL_ERROR "cannot read the soname of ${sdl_real}")
  endif()
  install(FILES ${sdl_real} DESTINATION ${CMAKE_INSTALL_LIBDIR}/vorpane RENAME ${CMAKE_MATCH_1}
          PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
  file(RELATIVE_PATH to_lib /${VORPANE_INSTALL_GAMESDIR} /${CMAKE_INSTALL_LIBDIR}/vorpane)
  set_target_properties(vorpane vorpane_extract_assets PROPERTIES INSTALL_RPATH "\$ORIGIN/${to_lib}")
endif()
install(FILES ${VORPANE_TEXT_DIR}/${VORPANE_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${VORPANE_TEXT_DIR}/${VORPANE_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${VORPANE_TEXT_DIR}/vorpane.6 ${VORPANE_TEXT_DIR}/vorpane-extract-assets.6
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
foreach(size ${VORPANE_ICON_SIZES})
  install(FILES ${VORPANE_ICON_DIR}/icon-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${VORPANE_APP_ID}.png)
endforeach()

if(VORPANE_TESTS AND NOT VORPANE_FUZZ)
  enable_testing()
  add_test(NAME package_version
           COMMAND ${CMAKE_COMMAND} -P ${CMAKE_SOURCE_DIR}/tests/package_version_test.cmake)
endif()
