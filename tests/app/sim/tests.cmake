# The simulator binary on scripts of tests/scripts: each trace must match its .trace file byte
# for byte, twice in a row.
foreach(name IN ITEMS adcalls controls)
  railhead_sim_trace(sim.trace.${name} ${name} ${PROJECT_SOURCE_DIR}/tests/scripts/fixture)
endforeach()

# The saved data on a disk that fills up (a tmpfs of its own; skipped where none can be mounted).
add_test(NAME sim.store.tiny_disk
  COMMAND ${CMAKE_CURRENT_LIST_DIR}/tiny-disk.sh $<TARGET_FILE:railhead-sim> ${PROJECT_SOURCE_DIR}/tests/scripts/fixture)
set_tests_properties(sim.store.tiny_disk PROPERTIES SKIP_RETURN_CODE 77)
