# The web build's own link: the game as vorpane.js and vorpane.wasm for the
# page (web/index.html), the soak tool as a node program. Included by
# CMakeLists.txt when building with cmake/web.cmake.
#
# The page owns the file system's set-up (web/page.js): it mounts the
# browser's storage (IndexedDB) at /libsdl, where SDL keeps the preference
# folder, and fills it before main runs. The game itself is built as an
# installed program: new artwork goes into the preference folder, never
# beside the program.
target_compile_definitions(vorpane PRIVATE VORPANE_INSTALLED=1)
set(VORPANE_WEB_POST_JS ${CMAKE_SOURCE_DIR}/web/post.js)
target_link_options(vorpane PRIVATE
  -sENVIRONMENT=web -sFORCE_FILESYSTEM=1 -lidbfs.js -sEXIT_RUNTIME=1
  "-sEXPORTED_RUNTIME_METHODS=['FS','addRunDependency','removeRunDependency']"
  --post-js ${VORPANE_WEB_POST_JS})
set_target_properties(vorpane PROPERTIES LINK_DEPENDS ${VORPANE_WEB_POST_JS})

# The soak tool under node reads and writes the host's files (the
# recordings, the artwork, the scores' scratch folder) at their own paths.
if(TARGET soak)
  set(VORPANE_WEB_NODE_JS ${CMAKE_SOURCE_DIR}/web/node-host.js)
  target_link_options(soak PRIVATE -sENVIRONMENT=node -lnodefs.js -sEXIT_RUNTIME=1
    --pre-js ${VORPANE_WEB_NODE_JS} --post-js ${VORPANE_WEB_POST_JS})
  set_target_properties(soak PROPERTIES LINK_DEPENDS "${VORPANE_WEB_NODE_JS};${VORPANE_WEB_POST_JS}")
endif()
