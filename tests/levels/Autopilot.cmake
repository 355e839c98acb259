# cmake -DSIM=... -DSCENE=1|2 -DLEVEL=n -DASSETS=... -DOUT=prefix -P Autopilot.cmake
#
# From an empty store with level LEVEL unlocked and chosen, the autopilot plays it: the trace
# must show the level's start and completion events and the autopilot's win, and no failure.
if(SCENE EQUAL 1)
  set(store "\"CurrentTrackLevel\": ${LEVEL}, \"LevelsUnlocked\": ${LEVEL}")
  set(event ${LEVEL})
else()
  set(store "\"CurrentTMLevel\": ${LEVEL}, \"TMLevelsUnlocked\": ${LEVEL}, \"LevelsUnlocked\": 5")
  math(EXPR event "${LEVEL} + 12")
endif()
file(WRITE "${OUT}.json" "{ \"scene\": ${SCENE}, \"seed\": 3, \"store\": { ${store} },
  \"steps\": [ { \"frames\": 1 }, { \"autopilot\": { \"timeout\": 400 } } ] }
")
execute_process(COMMAND "${SIM}" --script "${OUT}.json" --assets "${ASSETS}" --trace "${OUT}.trace"
                RESULT_VARIABLE code ERROR_VARIABLE message)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "scene ${SCENE} level ${LEVEL}: the autopilot run exited with ${code}: ${message} (${OUT}.trace)")
endif()
file(READ "${OUT}.trace" trace)
foreach(wanted IN ITEMS "\"event\":\"L_S_${event}\"" "\"event\":\"L_C_${event}\"" "autopilot: level won after")
  string(FIND "${trace}" "${wanted}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "scene ${SCENE} level ${LEVEL}: ${OUT}.trace lacks ${wanted}")
  endif()
endforeach()
foreach(unwanted IN ITEMS "\"event\":\"L_F_" "Collided" "Hit!!!!" "\"level\":\"error\"")
  string(FIND "${trace}" "${unwanted}" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "scene ${SCENE} level ${LEVEL}: ${OUT}.trace holds ${unwanted}")
  endif()
endforeach()
string(REGEX MATCH "level won after [0-9]+ s" took "${trace}")
message(STATUS "scene ${SCENE} level ${LEVEL}: ${took}")
