# cmake -DSIM=... -DSCENE=index -DMODE=driving|tm -DLEVEL=n -DTM_EVENT_BASE=n -DASSETS=... -DOUT=prefix
#       [-DIDLE=1] -P Autopilot.cmake
#
# TM_EVENT_BASE: what a TM level's number is raised by in its analytics events (the driving
# levels' count).
# From an empty store with level LEVEL unlocked and chosen, the autopilot plays it: the trace
# must show the level's start and completion events and the autopilot's win, and no failure.
# With IDLE, nobody plays: the level runs its whole length on an idle feed and must not be won
# (a TM level that wins itself asks nothing of the player).
if(MODE STREQUAL "driving")
  set(store "\"CurrentTrackLevel\": ${LEVEL}, \"LevelsUnlocked\": ${LEVEL}")
  set(event ${LEVEL})
else()
  set(store "\"CurrentTMLevel\": ${LEVEL}, \"TMLevelsUnlocked\": ${LEVEL}, \"LevelsUnlocked\": 5")
  math(EXPR event "${LEVEL} + ${TM_EVENT_BASE}")
endif()
if(IDLE)
  # Until the level fails, or long enough for every train of the longest level to arrive.
  set(play "{ \"until\": { \"event\": \"L_F_${event}\" }, \"timeout\": 150 }")
else()
  set(play "{ \"autopilot\": { \"timeout\": 400 } }")
endif()
file(WRITE "${OUT}.json" "{ \"scene\": ${SCENE}, \"seed\": 3, \"store\": { ${store} },
  \"steps\": [ { \"frames\": 1 }, ${play} ] }
")
execute_process(COMMAND "${SIM}" --script "${OUT}.json" --assets "${ASSETS}" --trace "${OUT}.trace"
                RESULT_VARIABLE code ERROR_VARIABLE message)
if(IDLE)
  file(READ "${OUT}.trace" trace)
  string(FIND "${trace}" "\"event\":\"L_S_${event}\"" started)
  string(FIND "${trace}" "\"event\":\"L_C_${event}\"" won)
  if(started EQUAL -1 OR NOT won EQUAL -1 OR code GREATER 1)
    message(FATAL_ERROR "scene ${SCENE} level ${LEVEL}: left alone, the level was won or never started "
                        "(exit ${code}, ${OUT}.trace)")
  endif()
  string(REGEX MATCH "\"t\":[0-9.]+,[^\n]*L_F_${event}" failed "${trace}")
  message(STATUS "scene ${SCENE} level ${LEVEL} left alone: ${failed}")
  return()
endif()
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
