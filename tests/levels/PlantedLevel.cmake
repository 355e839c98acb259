# cmake -DSOURCE=checkout -DOUT=folder -DGENERATOR=... -P PlantedLevel.cmake
#
# A test build of this checkout whose game numbers count one driving level and one TM level more
# than assets/game.json: with no other edit its CTest must hold the new levels' autopilot,
# level-start, idle and view tests (and none past them), and its all-levels playthroughs must
# play them, the TM events moved up by the added driving level.
file(READ "${SOURCE}/assets/game.json" json)
string(JSON driving GET "${json}" levels driving)
string(JSON tm GET "${json}" levels tm)
math(EXPR driving "${driving} + 1")
math(EXPR tm "${tm} + 1")
string(JSON json SET "${json}" levels driving ${driving})
string(JSON json SET "${json}" levels tm ${tm})
file(REMOVE_RECURSE "${OUT}")
file(WRITE "${OUT}/game.json" "${json}")
execute_process(COMMAND "${CMAKE_COMMAND}" -S "${SOURCE}" -B "${OUT}/build" -G "${GENERATOR}" -DCMAKE_BUILD_TYPE=Release
                        "-DRAILHEAD_GAME_NUMBERS=${OUT}/game.json"
                RESULT_VARIABLE code OUTPUT_QUIET ERROR_VARIABLE message)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "the planted build does not configure: ${message}")
endif()
execute_process(COMMAND "${CMAKE_CTEST_COMMAND}" --test-dir "${OUT}/build" -N OUTPUT_VARIABLE listed RESULT_VARIABLE code)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "ctest -N of the planted build failed")
endif()
math(EXPR new_driving "${driving} - 1")
math(EXPR new_tm "${tm} - 1")
foreach(test IN ITEMS sim.autopilot.driving.${new_driving} sim.driving.level_start.${new_driving}
                      sim.autopilot.tm.${new_tm} sim.idle.tm.${new_tm} sim.view.tm.${new_tm}.portrait
                      sim.play.driving_all_levels sim.fps.30.tm_all_levels)
  if(NOT listed MATCHES ": ${test}\n")
    message(FATAL_ERROR "the planted build (${driving} driving levels, ${tm} TM levels) has no test ${test}")
  endif()
endforeach()
foreach(test IN ITEMS sim.autopilot.driving.${driving} sim.driving.level_start.${driving} sim.autopilot.tm.${tm})
  if(listed MATCHES ": ${test}\n")
    message(FATAL_ERROR "the planted build has a test ${test} for a level it does not have")
  endif()
endforeach()
# The playthroughs: one autopilot step a level, the last levels' completions in their expects.
set(scripts "${OUT}/build/tests/scripts")
math(EXPR last_tm_event "${driving} + ${tm} - 1")
foreach(entry IN ITEMS "driving_all_levels=${driving}=L_C_${new_driving}" "tm_all_levels=${tm}=L_C_${last_tm_event}")
  string(REPLACE "=" ";" entry "${entry}")
  list(GET entry 0 name)
  list(GET entry 1 count)
  list(GET entry 2 last_event)
  file(STRINGS "${scripts}/${name}.json" steps REGEX "\"autopilot\"")
  list(LENGTH steps played)
  if(NOT played EQUAL count)
    message(FATAL_ERROR "${scripts}/${name}.json plays ${played} levels, not ${count}")
  endif()
  file(READ "${scripts}/${name}.expect" expect)
  string(FIND "${expect}" "\"event\":\"${last_event}\"" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${scripts}/${name}.expect does not wait for ${last_event}")
  endif()
endforeach()
message(STATUS "a planted level ${new_driving} (driving) and ${new_tm} (TM) got their tests and playthrough steps")
