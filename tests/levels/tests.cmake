# Every level proven winnable: the simulator's autopilot plays each driving level 0 to 11 and
# each TM level 0 to 13 from an empty store, with only the player's gestures.
foreach(scene IN ITEMS 1 2)
  if(scene EQUAL 1)
    set(last 11)
    set(mode driving)
  else()
    set(last 13)
    set(mode tm)
  endif()
  foreach(level RANGE 0 ${last})
    add_test(NAME sim.autopilot.${mode}.${level}
      COMMAND ${CMAKE_COMMAND}
        -DSIM=$<TARGET_FILE:railhead-sim>
        -DSCENE=${scene}
        -DLEVEL=${level}
        -DASSETS=${PROJECT_SOURCE_DIR}/assets
        -DOUT=${CMAKE_CURRENT_BINARY_DIR}/sim-autopilot-${mode}-${level}
        -P ${CMAKE_CURRENT_LIST_DIR}/Autopilot.cmake)
  endforeach()
endforeach()

# Every TM level needs the player: left alone for its whole length, none completes.
foreach(level RANGE 0 13)
  add_test(NAME sim.idle.tm.${level}
    COMMAND ${CMAKE_COMMAND}
      -DSIM=$<TARGET_FILE:railhead-sim>
      -DSCENE=2
      -DLEVEL=${level}
      -DIDLE=1
      -DASSETS=${PROJECT_SOURCE_DIR}/assets
      -DOUT=${CMAKE_CURRENT_BINARY_DIR}/sim-idle-tm-${level}
      -P ${CMAKE_CURRENT_LIST_DIR}/Autopilot.cmake)
endforeach()

# Every TM level opens with all its junctions and signals on screen and clear to tap, on a phone
# held either way up and in a desktop window.
foreach(level RANGE 0 13)
  set(script ${CMAKE_CURRENT_BINARY_DIR}/tm-view-${level}.json)
  file(WRITE ${script} "{ \"scene\": 2, \"seed\": 3,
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
# several seeds. Levels 0 and 1 teach and may be won that way; their plans are played too, and
# so are those of the levels still listed in static_won (being redesigned).
set(static_won 2 3 13)
foreach(level RANGE 0 13)
  if(level LESS 2 OR level IN_LIST static_won)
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
