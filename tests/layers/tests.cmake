# Every #include keeps to the layers of docs/architecture.md; and the check does refuse a planted
# tree whose game header includes the renderer and a GL header, and whose store includes the scene.
add_test(NAME layers.includes COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/scripts/check-includes)
add_test(NAME layers.includes_refuses_planted
  COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/scripts/check-includes
    --root ${CMAKE_CURRENT_LIST_DIR}/planted --doc ${PROJECT_SOURCE_DIR}/docs/architecture.md)
set_tests_properties(layers.includes_refuses_planted PROPERTIES PASS_REGULAR_EXPRESSION
  "src/driving/Planted.h:2: #include .render/Renderer.h.: the game may not include render.*src/driving/Planted.h:3: #include <GLES3/gl3.h>: the game never includes.*src/platform/store/Planted.h:2: #include .platform/scene/Engine.h.: platform/store may not include platform/scene")

# The layer block of docs/architecture.md names the libraries CMake makes (layers.txt, written by
# cmake/Layers.cmake) at their folders, and their links point down; the check does refuse a
# planted block that leaves a folder out, puts the platform above the game and names a library
# the build does not make.
add_test(NAME layers.doc_matches_cmake
  COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/scripts/check-layers-doc --layers ${PROJECT_BINARY_DIR}/layers.txt)
add_test(NAME layers.doc_check_refuses_planted
  COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/scripts/check-layers-doc --layers ${PROJECT_BINARY_DIR}/layers.txt
    --doc ${CMAKE_CURRENT_LIST_DIR}/planted-doc.md)
set_tests_properties(layers.doc_check_refuses_planted PROPERTIES PASS_REGULAR_EXPRESSION
  "railhead_game: src/fx is in no layer.*railhead_game links railhead_platform, which planted-doc.md puts above it.*railhead_openal: the entry of src/platform/media/openal in planted-doc.md does not name it.*names `railhead_sound`, a library the build does not make")

# Every stored call is a Callable and TM is spelled TM in our names; the check does refuse a
# planted std::function and a planted Tm name.
add_test(NAME layers.names COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/scripts/check-names)
add_test(NAME layers.names_refuse_planted
  COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/scripts/check-names --root ${CMAKE_CURRENT_LIST_DIR}/planted)
set_tests_properties(layers.names_refuse_planted PROPERTIES PASS_REGULAR_EXPRESSION
  "src/driving/PlantedNames.h:3: .*not a std::function.*src/driving/PlantedNames.h:4: struct TmArrival.*TM is spelled TM")
