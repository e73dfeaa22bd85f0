# Generated data: the stand-in download (everything in it made by our own
# code) as build/demo/vorpane-demo.zip, remade whenever its makers change.
set(VORPANE_DEMO_DIR ${CMAKE_BINARY_DIR}/demo)
set(VORPANE_DEMO_ZIP ${VORPANE_DEMO_DIR}/vorpane-demo.zip)
add_custom_command(
  OUTPUT ${VORPANE_DEMO_ZIP}
  COMMAND make_demo_zip ${VORPANE_DEMO_DIR}
  DEPENDS make_demo_zip
  COMMENT "Making the stand-in download ${VORPANE_DEMO_ZIP}"
  VERBATIM)
add_custom_target(demo_download ALL DEPENDS ${VORPANE_DEMO_ZIP})
