# Scene files written by a generator under tools/ must be what the generator writes now. Every
# script there with a main block is a generator; the kit's other modules only hold building blocks.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
file(GLOB scene_scripts CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/tools/*.py")
foreach(script IN LISTS scene_scripts)
  file(STRINGS "${script}" entry REGEX "^if __name__ == \"__main__\":")
  if(entry)
    get_filename_component(generator "${script}" NAME_WE)
    add_test(NAME scene.up_to_date.${generator} COMMAND ${Python3_EXECUTABLE} ${script} --check)
  endif()
endforeach()
# The generators check their scenes against the registry of the simulator just built.
foreach(script IN LISTS scene_scripts)
  get_filename_component(generator "${script}" NAME_WE)
  if(TEST scene.up_to_date.${generator})
    set_tests_properties(scene.up_to_date.${generator} PROPERTIES ENVIRONMENT "RAILHEAD_SIM=$<TARGET_FILE:railhead-sim>")
  endif()
endforeach()
add_test(NAME scene.kit COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/scenekit_test.py)
