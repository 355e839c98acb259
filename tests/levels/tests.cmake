# Every level proven winnable: the simulator's autopilot plays each driving and each TM level
# (as many as assets/game.json counts) from an empty store, with only the player's gestures.
math(EXPR last_tm_level "${RAILHEAD_TM_LEVELS} - 1")
foreach(mode IN ITEMS driving tm)
  if(mode STREQUAL "driving")
    set(scene ${RAILHEAD_DRIVING_SCENE})
    math(EXPR last "${RAILHEAD_DRIVING_LEVELS} - 1")
  else()
    set(scene ${RAILHEAD_TM_SCENE})
    set(last ${last_tm_level})
  endif()
  foreach(level RANGE 0 ${last})
    add_test(NAME sim.autopilot.${mode}.${level}
      COMMAND ${CMAKE_COMMAND}
        -DSIM=$<TARGET_FILE:railhead-sim>
        -DSCENE=${scene}
        -DMODE=${mode}
        -DLEVEL=${level}
        -DTM_EVENT_BASE=${RAILHEAD_TM_EVENT_BASE}
        -DASSETS=${PROJECT_SOURCE_DIR}/assets
        -DOUT=${CMAKE_CURRENT_BINARY_DIR}/sim-autopilot-${mode}-${level}
        -P ${CMAKE_CURRENT_LIST_DIR}/Autopilot.cmake)
  endforeach()
endforeach()

# Every TM level needs the player: left alone for its whole length, none completes.
foreach(level RANGE 0 ${last_tm_level})
  add_test(NAME sim.idle.tm.${level}
    COMMAND ${CMAKE_COMMAND}
      -DSIM=$<TARGET_FILE:railhead-sim>
      -DSCENE=${RAILHEAD_TM_SCENE}
      -DMODE=tm
      -DLEVEL=${level}
      -DTM_EVENT_BASE=${RAILHEAD_TM_EVENT_BASE}
      -DIDLE=1
      -DASSETS=${PROJECT_SOURCE_DIR}/assets
      -DOUT=${CMAKE_CURRENT_BINARY_DIR}/sim-idle-tm-${level}
      -P ${CMAKE_CURRENT_LIST_DIR}/Autopilot.cmake)
endforeach()

# Every TM level opens with all its junctions and signals on screen and clear to tap, on a phone
# held either way up and in a desktop window.
foreach(level RANGE 0 ${last_tm_level})
  set(script ${CMAKE_CURRENT_BINARY_DIR}/tm-view-${level}.json)
  file(WRITE ${script} "{ \"scene\": ${RAILHEAD_TM_SCENE}, \"seed\": 3,
  \"store\": { \"CurrentTMLevel\": ${level}, \"TMLevelsUnlocked\": ${level}, \"LevelsUnlocked\": 5 },
  \"steps\": [ { \"frames\": 2 }, { \"inView\": {} } ] }
")
  foreach(entry IN ITEMS "portrait=390x844@1:0,34,0,47" "landscape=844x390@1:47,21,47,0" "desktop=1280x720")
    string(REPLACE "=" ";" pair ${entry})
    list(GET pair 0 screen_name)
    list(GET pair 1 screen)
    add_test(NAME sim.view.tm.${level}.${screen_name}
      COMMAND railhead-sim --script ${script} --screen ${screen} --trace /dev/null --assets ${PROJECT_SOURCE_DIR}/assets)
  endforeach()
endforeach()

# The menu's level previews show the levels as they are now (scripts/level-previews).
add_test(NAME previews.up_to_date
  COMMAND python3 ${PROJECT_SOURCE_DIR}/scripts/level-previews --sim $<TARGET_FILE:railhead-sim> --check)

# From level 2 on, a TM level asks for decisions while it plays: every static plan (any set of
# its junctions, levers and signals worked once in the first second, then left alone) loses, for
# several seeds. Levels 0 and 1 teach and may be won that way; their plans are played too.
foreach(level RANGE 0 ${last_tm_level})
  if(level LESS 2)
    set(must_lose false)
  else()
    set(must_lose true)
  endif()
  set(script ${CMAKE_CURRENT_BINARY_DIR}/tm-plans-${level}.json)
  file(WRITE ${script} "{ \"scene\": 2, \"seed\": 3,
  \"store\": { \"CurrentTMLevel\": ${level}, \"TMLevelsUnlocked\": ${level}, \"LevelsUnlocked\": 5 },
  \"steps\": [ { \"frames\": 1 }, { \"tmPlans\": { \"seeds\": [1, 2, 3], \"timeout\": 300, \"mustLose\": ${must_lose} } } ] }
")
  add_test(NAME sim.static_plans.tm.${level}
    COMMAND railhead-sim --script ${script} --trace /dev/null --assets ${PROJECT_SOURCE_DIR}/assets)
endforeach()

# A level added to assets/game.json gets every per-level test and its playthrough steps with no
# other edit: a test build configured with one level more of each mode shows it.
add_test(NAME levels.planted_level_gets_its_tests
  COMMAND ${CMAKE_COMMAND} -DSOURCE=${PROJECT_SOURCE_DIR} -DOUT=${CMAKE_CURRENT_BINARY_DIR}/planted-level
    "-DGENERATOR=${CMAKE_GENERATOR}" -P ${CMAKE_CURRENT_LIST_DIR}/PlantedLevel.cmake)
set_tests_properties(levels.planted_level_gets_its_tests PROPERTIES TIMEOUT 300)

# A driver who only pushes the throttle to full (once the controls are up) loses every driving
# level: a crossing, a stop or the buffer stop past the final platform ends the run.
math(EXPR last_driving_level "${RAILHEAD_DRIVING_LEVELS} - 1")
foreach(level RANGE 0 ${last_driving_level})
  set(script ${CMAKE_CURRENT_BINARY_DIR}/driving-throttle-only-${level}.json)
  file(WRITE ${script} "{ \"scene\": 1, \"seed\": 3,
  \"store\": { \"CurrentTrackLevel\": ${level}, \"LevelsUnlocked\": ${level} },
  \"steps\": [ { \"wait\": 11 }, { \"slider\": 1.0 }, { \"until\": { \"event\": \"L_F_${level}\" }, \"timeout\": 400 } ] }
")
  add_test(NAME sim.throttle_only.driving.${level}
    COMMAND railhead-sim --script ${script} --trace /dev/null --assets ${PROJECT_SOURCE_DIR}/assets)
endforeach()

# docs/levels.md's measured table is what the levels play like now (scripts/level-report).
add_test(NAME levels.report_up_to_date
  COMMAND python3 ${PROJECT_SOURCE_DIR}/scripts/level-report --sim $<TARGET_FILE:railhead-sim> --check)
