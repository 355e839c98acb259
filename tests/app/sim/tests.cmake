# The simulator binary on scripts of tests/scripts: each trace must match its .trace file byte
# for byte, twice in a row.
set(sim_scripts "${PROJECT_SOURCE_DIR}/tests/scripts")
foreach(name IN ITEMS adcalls controls)
  add_test(NAME sim.trace.${name}
    COMMAND ${CMAKE_COMMAND}
      -DSIM=$<TARGET_FILE:railhead-sim>
      -DSCRIPT=${sim_scripts}/${name}.json
      -DEXPECTED=${sim_scripts}/${name}.trace
      -DASSETS=${sim_scripts}/fixture
      -DOUT=${CMAKE_CURRENT_BINARY_DIR}/sim-${name}
      -P ${CMAKE_CURRENT_LIST_DIR}/CompareTrace.cmake)
endforeach()
