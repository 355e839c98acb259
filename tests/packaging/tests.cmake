# The installed game: `cmake --install` into a prefix that is then moved, and both programs
# started from there; the desktop entry and the AppStream metadata as the validators read them.
add_test(NAME packaging.install_move_run
  COMMAND "${CMAKE_CURRENT_LIST_DIR}/install-move-run.sh" "${PROJECT_BINARY_DIR}" "${CMAKE_CURRENT_BINARY_DIR}/install-move-run")
set_tests_properties(packaging.install_move_run PROPERTIES TIMEOUT 120)
add_test(NAME packaging.desktop_entry COMMAND desktop-file-validate "${PROJECT_SOURCE_DIR}/packaging/railhead.desktop")
add_test(NAME packaging.metainfo
  COMMAND appstreamcli validate --no-net "${PROJECT_SOURCE_DIR}/packaging/${RAILHEAD_APP_ID}.metainfo.xml")
