# The shipped driving scene played by the simulator: levels 0, 5 and 6 won the way a player
# would (slider, brake, junction buttons, the detach button), level 4 lost by a driver who only
# slows for the railway crossing, level 5 lost each way (the barrier
# of the wrong branch, off the track onto the ground, leaving the intermediate stop too early),
# and every level won in turn (the script tests/levels/AllLevels.cmake writes). Each trace must
# hold its .expect lines, and two runs must give the same trace.
foreach(name IN ITEMS driving_level0_win driving_level5_win driving_level6_win driving_level5_barrier driving_level4_slowed_crossing
                      driving_level5_offtrack driving_level5_early_departure)
  railhead_sim_expect(sim.play.${name} ${name})
endforeach()
railhead_sim_expect(sim.play.driving_all_levels "${RAILHEAD_ALL_DRIVING_LEVELS}")

# Every stored level (as many as assets/game.json counts) starts cleanly: its layout shows, the
# train drives off on its rails, and nothing is logged as a warning or an error.
math(EXPR last_driving_level "${RAILHEAD_DRIVING_LEVELS} - 1")
foreach(level RANGE 0 ${last_driving_level})
  add_test(NAME sim.driving.level_start.${level}
    COMMAND ${CMAKE_COMMAND}
      -DSIM=$<TARGET_FILE:railhead-sim>
      -DLEVEL=${level}
      -DASSETS=${PROJECT_SOURCE_DIR}/assets
      -DOUT=${CMAKE_CURRENT_BINARY_DIR}/sim-level-start-${level}
      -P ${CMAKE_CURRENT_LIST_DIR}/LevelStart.cmake)
endforeach()
