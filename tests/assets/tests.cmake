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
