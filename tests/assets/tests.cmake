# Scene files written by a generator under tools/ must be what the generator writes now.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
foreach(generator IN ITEMS menu_scene tm_scene driving_scene)
  add_test(NAME scene.up_to_date.${generator}
    COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tools/${generator}.py --check)
endforeach()
