# The installed game: `cmake --install` into a prefix that is then moved, and both programs
# started from there; the desktop entry and the AppStream metadata as the validators read them.
# A sanitizer build is never shipped (its preset builds neither the window nor the atlas).
set(shipped_build TRUE)
if(CMAKE_CXX_FLAGS MATCHES "-fsanitize")
  set(shipped_build FALSE)
endif()
if(shipped_build)
  add_test(NAME packaging.install_move_run
    COMMAND "${CMAKE_CURRENT_LIST_DIR}/install-move-run.sh" "${PROJECT_BINARY_DIR}" "${CMAKE_CURRENT_BINARY_DIR}/install-move-run")
  set_tests_properties(packaging.install_move_run PROPERTIES TIMEOUT 120)
endif()
add_test(NAME packaging.desktop_entry COMMAND desktop-file-validate "${PROJECT_SOURCE_DIR}/packaging/railhead.desktop")
add_test(NAME packaging.metainfo
  COMMAND appstreamcli validate --no-net "${PROJECT_SOURCE_DIR}/packaging/${RAILHEAD_APP_ID}.metainfo.xml")
# THIRD_PARTY_NOTICES covers what this build links, includes and bakes; and the check bites.
if(shipped_build)
  add_test(NAME packaging.notices COMMAND python3 "${PROJECT_SOURCE_DIR}/scripts/check-notices" "${PROJECT_BINARY_DIR}")
  add_test(NAME packaging.notices_check_bites
    COMMAND python3 "${CMAKE_CURRENT_LIST_DIR}/notices_check_bites.py" "${PROJECT_BINARY_DIR}" "${CMAKE_CURRENT_BINARY_DIR}/notices-bites")
endif()
add_test(NAME web.notices COMMAND python3 "${PROJECT_SOURCE_DIR}/scripts/check-notices" "${PROJECT_SOURCE_DIR}/build/web")
set_tests_properties(web.notices PROPERTIES FIXTURES_REQUIRED web_build)
