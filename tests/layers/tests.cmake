# Every #include keeps to the layers of docs/architecture.md; and the check does refuse a planted
# tree whose game header includes the renderer and a GL header, and whose store includes the scene.
add_test(NAME layers.includes COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/scripts/check-includes)
add_test(NAME layers.includes_refuses_planted
  COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/scripts/check-includes
    --root ${CMAKE_CURRENT_LIST_DIR}/planted --doc ${PROJECT_SOURCE_DIR}/docs/architecture.md)
set_tests_properties(layers.includes_refuses_planted PROPERTIES PASS_REGULAR_EXPRESSION
  "src/driving/Planted.h:2: #include .render/Renderer.h.: the game may not include render.*src/driving/Planted.h:3: #include <GLES3/gl3.h>: the game never includes.*src/platform/store/Planted.h:2: #include .platform/scene/Engine.h.: platform/store may not include platform/scene")
