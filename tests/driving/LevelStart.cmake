# cmake -DSIM=... -DLEVEL=n -DASSETS=... -DOUT=prefix -P LevelStart.cmake
#
# Loads the driving scene with "CurrentTrackLevel" = LEVEL, skips the intro, drives for three
# seconds and checks the trace: the level's start event, the level in force, a locomotive that
# moves on its rails, and no warning or error.
file(WRITE "${OUT}.json" "{ \"scene\": 1, \"seed\": 1, \"store\": { \"CurrentTrackLevel\": ${LEVEL} },
  \"steps\": [
    { \"frames\": 1 },
    { \"probe\": { \"component\": \"TrackLevelsManager\", \"fields\": [\"currentLevel\"] } },
    { \"press\": \"Canvas/SkipButton\" },
    { \"slider\": 0.5 },
    { \"wait\": 3 },
    { \"probe\": { \"component\": \"LocomotiveController\", \"fields\": [\"derailed\", \"currentSpeed\"] } }
  ] }
")
execute_process(COMMAND "${SIM}" --script "${OUT}.json" --assets "${ASSETS}" --trace "${OUT}.trace"
                RESULT_VARIABLE code ERROR_VARIABLE message)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "level ${LEVEL}: the run exited with ${code}: ${message}")
endif()
file(READ "${OUT}.trace" trace)
foreach(wanted IN ITEMS "\"event\":\"L_S_${LEVEL}\"" "\"values\":{\"currentLevel\":${LEVEL}}" "\"derailed\":false")
  string(FIND "${trace}" "${wanted}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "level ${LEVEL}: ${OUT}.trace lacks ${wanted}")
  endif()
endforeach()
foreach(unwanted IN ITEMS "\"level\":\"warning\"" "\"level\":\"error\"" "\"currentSpeed\":0.0}")
  string(FIND "${trace}" "${unwanted}" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "level ${LEVEL}: ${OUT}.trace holds ${unwanted}")
  endif()
endforeach()
