# The shipped TM scene played by the simulator: levels 0 to 3 won by the taps and presses a player
# would make, levels 0 and 3 lost by a crash, level 1 lost by a crash however many trains arrive
# after it, every button of the level panels, and every level won in turn by the autopilot (the
# script tests/levels/AllLevels.cmake writes).
foreach(name IN ITEMS tm_level0_win tm_level0_crash tm_level1_win tm_level2_win tm_level3_win tm_level3_crash tm_level1_crash tm_panels)
  railhead_sim_expect(sim.play.${name} ${name})
endforeach()
railhead_sim_expect(sim.play.tm_all_levels "${RAILHEAD_ALL_TM_LEVELS}")
