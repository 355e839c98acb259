# The player's way through the scenes, played by the simulator on the shipped scenes: the menu,
# a level of a mode, its panels and back. Each trace must hold its .expect lines in order, and
# two runs must give the same trace byte for byte.
foreach(name IN ITEMS drive tm)
  add_test(NAME sim.journey.${name}
    COMMAND ${CMAKE_COMMAND}
      -DSIM=$<TARGET_FILE:railhead-sim>
      -DSCRIPT=${PROJECT_SOURCE_DIR}/tests/scripts/journey_${name}.json
      -DEXPECT=${PROJECT_SOURCE_DIR}/tests/scripts/journey_${name}.expect
      -DASSETS=${PROJECT_SOURCE_DIR}/assets
      -DOUT=${CMAKE_CURRENT_BINARY_DIR}/sim-journey-${name}
      -P ${PROJECT_SOURCE_DIR}/tests/app/sim/ExpectTrace.cmake)
endforeach()
