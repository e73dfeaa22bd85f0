# Generated data, remade whenever its makers change:
#  - the stand-in download (everything in it made by our own code) as
#    build/demo/vorpane-demo.zip;
#  - from it, with extract_assets as a player would, the demo artwork folder
#    build/demo/artwork that the game can start on (scripts/window-check
#    does). It is written beside and then moved into place, so that a failed
#    extraction leaves no half folder behind.
# A cross build runs both tools through its emulator (Wine for Windows).
set(VORPANE_DEMO_DIR ${CMAKE_BINARY_DIR}/demo)
set(VORPANE_DEMO_ZIP ${VORPANE_DEMO_DIR}/vorpane-demo.zip)
add_custom_command(
  OUTPUT ${VORPANE_DEMO_ZIP}
  COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:make_demo_zip> ${VORPANE_DEMO_DIR}
  DEPENDS make_demo_zip
  COMMENT "Making the stand-in download ${VORPANE_DEMO_ZIP}"
  VERBATIM)
set(VORPANE_DEMO_OUTPUTS ${VORPANE_DEMO_ZIP})

if(TARGET extract_assets)
  set(VORPANE_DEMO_ART ${VORPANE_DEMO_DIR}/artwork)
  set(VORPANE_DEMO_STAMP ${VORPANE_DEMO_DIR}/artwork.stamp)
  add_custom_command(
    OUTPUT ${VORPANE_DEMO_STAMP}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${VORPANE_DEMO_ART}.new ${VORPANE_DEMO_STAMP}
    COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:extract_assets> ${VORPANE_DEMO_ZIP} ${VORPANE_DEMO_ART}.new
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${VORPANE_DEMO_ART}
    COMMAND ${CMAKE_COMMAND} -E rename ${VORPANE_DEMO_ART}.new ${VORPANE_DEMO_ART}
    COMMAND ${CMAKE_COMMAND} -E touch ${VORPANE_DEMO_STAMP}
    DEPENDS ${VORPANE_DEMO_ZIP} extract_assets
    COMMENT "Making the demo artwork folder ${VORPANE_DEMO_ART}"
    VERBATIM)
  list(APPEND VORPANE_DEMO_OUTPUTS ${VORPANE_DEMO_STAMP})
endif()

add_custom_target(demo_download ALL DEPENDS ${VORPANE_DEMO_OUTPUTS})
