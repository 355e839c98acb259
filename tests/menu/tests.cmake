# The shipped menu scene played by the simulator: first start on an empty store, the avatar
# panel, a daily claim and the locked TM mode. The trace must match byte for byte, twice.
foreach(name IN ITEMS menu_first_start)
  add_test(NAME sim.trace.${name}
    COMMAND ${CMAKE_COMMAND}
      -DSIM=$<TARGET_FILE:railhead-sim>
      -DSCRIPT=${PROJECT_SOURCE_DIR}/tests/scripts/${name}.json
      -DEXPECTED=${PROJECT_SOURCE_DIR}/tests/scripts/${name}.trace
      -DASSETS=${PROJECT_SOURCE_DIR}/assets
      -DOUT=${CMAKE_CURRENT_BINARY_DIR}/sim-${name}
      -P ${PROJECT_SOURCE_DIR}/tests/app/sim/CompareTrace.cmake)
endforeach()
