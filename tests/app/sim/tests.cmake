# The simulator binary on scripts of tests/scripts: each trace must match its .trace file byte
# for byte, twice in a row.
foreach(name IN ITEMS adcalls controls)
  railhead_sim_trace(sim.trace.${name} ${name} ${PROJECT_SOURCE_DIR}/tests/scripts/fixture)
endforeach()

# Every winning playthrough and the journeys at frame rates from a slow phone's to a fast
# monitor's: each must still win (or lose) as at its own rate.
function(railhead_sim_fps script fps)
  railhead_script_files("${script}" base name)
  add_test(NAME sim.fps.${fps}.${name}
    COMMAND ${CMAKE_COMMAND}
      -DSIM=$<TARGET_FILE:railhead-sim>
      -DSCRIPT=${base}.json
      -DEXPECT=${base}.expect
      -DASSETS=${PROJECT_SOURCE_DIR}/assets
      -DFPS=${fps}
      -DOUT=${CMAKE_CURRENT_BINARY_DIR}/sim-fps${fps}-${name}
      -P ${PROJECT_SOURCE_DIR}/tests/app/sim/FpsOutcome.cmake)
endfunction()
foreach(script IN ITEMS driving_level0_win driving_level5_win driving_level6_win "${RAILHEAD_ALL_DRIVING_LEVELS}"
                        tm_level0_win tm_level1_win tm_level2_win tm_level3_win "${RAILHEAD_ALL_TM_LEVELS}"
                        journey_drive journey_tm)
  foreach(fps IN ITEMS 20 30 60 120 144)
    railhead_sim_fps("${script}" ${fps})
  endforeach()
endforeach()

# The house cards as a player gets them, over a ten-minute session (see the script's .expect).
railhead_sim_expect(sim.ads.house_pacing ads_pacing)

# The saved data on a disk that fills up (a tmpfs of its own; skipped where none can be mounted).
add_test(NAME sim.store.tiny_disk
  COMMAND ${CMAKE_CURRENT_LIST_DIR}/tiny-disk.sh $<TARGET_FILE:railhead-sim> ${PROJECT_SOURCE_DIR}/tests/scripts/fixture)
set_tests_properties(sim.store.tiny_disk PROPERTIES SKIP_RETURN_CODE 77)
