# The scene-file fuzzer's inputs replayed on every test run: its seeds, the game's own scenes and
# templates, and every input that ever crashed it (tests/fuzz/crashes). The fuzzer itself
# (libFuzzer, clang) is the `fuzz` preset's, run by `make fuzz`.
add_executable(scene-file-replay
  ${CMAKE_CURRENT_LIST_DIR}/SceneFileTarget.cpp ${CMAKE_CURRENT_LIST_DIR}/ReplayMain.cpp)
target_link_libraries(scene-file-replay PRIVATE railhead_game railhead_platform)
add_test(NAME fuzz.scene_file.replay
  COMMAND scene-file-replay
    ${CMAKE_CURRENT_LIST_DIR}/seeds ${CMAKE_CURRENT_LIST_DIR}/crashes
    ${PROJECT_SOURCE_DIR}/assets/scenes ${PROJECT_SOURCE_DIR}/assets/prefabs)

if(RAILHEAD_FUZZ)
  add_executable(scene-file-fuzz
    ${CMAKE_CURRENT_LIST_DIR}/SceneFileTarget.cpp ${CMAKE_CURRENT_LIST_DIR}/SceneFileMutator.cpp)
  target_link_libraries(scene-file-fuzz PRIVATE railhead_game railhead_platform nlohmann_json::nlohmann_json)
  target_link_options(scene-file-fuzz PRIVATE -fsanitize=fuzzer)
endif()
