# railhead_all_levels_script(<driving|tm> <prefix>) writes <prefix>.json, a playthrough of every
# level of the mode in turn from an empty store, each won by the autopilot and continued into
# the next until the last one's Continue leads to the menu, and <prefix>.expect, what its trace
# must hold: each level's unlock of the next, its pay and its completion event, in order, and no
# failure, warning or error. As
# many levels as assets/game.json counts (cmake/GameNumbers.cmake), so a level added there is
# played here with no other edit.
function(railhead_all_levels_script mode prefix)
  if(mode STREQUAL "driving")
    set(count ${RAILHEAD_DRIVING_LEVELS})
    set(scene ${RAILHEAD_DRIVING_SCENE})
    set(event_base 0)
    set(unlocked LevelsUnlocked)
    # The first frame starts the driving level's intro, which the autopilot skips.
    set(opening "    {\"frames\": 1},\n")
    set(seed 2)
    set(timeout 400)
    set(probe "{\"component\": \"UIManager\", \"fields\": [\"currentLevel\", \"completePanel\"]}")
    set(continue_button "Canvas/CompletePanel/Card/Continue")
  else()
    set(count ${RAILHEAD_TM_LEVELS})
    set(scene ${RAILHEAD_TM_SCENE})
    set(event_base ${RAILHEAD_TM_EVENT_BASE})
    set(unlocked TMLevelsUnlocked)
    set(opening "")
    set(seed 5)
    set(timeout 300)
    set(probe "{\"component\": \"TMLevelsManager\", \"fields\": [\"currentTMLevel\", \"currentTrainsToCollect\", \"explosionOccured\"]}")
    set(continue_button "Canvas/CompletePanel/Card/ContinueButton")
  endif()
  math(EXPR last "${count} - 1")
  set(steps "")
  set(expect "# Written by tests/levels/AllLevels.cmake: every ${mode} level 0 to ${last} won in turn by the autopilot,\n")
  string(APPEND expect "# each continued into the next; after the last one Continue leads to the main menu.\n")
  foreach(level RANGE 0 ${last})
    math(EXPR event "${level} + ${event_base}")
    if(level EQUAL last)
      set(next_scene ${RAILHEAD_MENU_SCENE})
    else()
      set(next_scene ${scene})
      math(EXPR next "${level} + 1")
      string(APPEND expect "\"key\":\"${unlocked}\",\"value\":${next}\n")
    endif()
    string(APPEND steps "${opening}"
      "    {\"autopilot\": {\"timeout\": ${timeout}}},\n"
      "    {\"probe\": ${probe}},\n"
      "    {\"press\": \"${continue_button}\"},\n"
      "    {\"until\": {\"scene\": ${next_scene}}, \"timeout\": 5}")
    set(opening ",\n    {\"frames\": 1},\n")
    string(APPEND expect "\"key\":\"CurrentCash\"\n" "\"event\":\"L_C_${event}\"\n")
  endforeach()
  if(mode STREQUAL "driving")
    string(APPEND steps ",\n    {\"frames\": 1}")
  endif()
  string(APPEND expect "\"type\":\"scene\",\"scene\":${RAILHEAD_MENU_SCENE}\n" "!L_F_\n"
                       "!\"level\":\"warning\"\n" "!\"level\":\"error\"\n")
  if(mode STREQUAL "driving")
    string(APPEND expect "!\"derailed\":true\n")
  endif()
  file(CONFIGURE OUTPUT "${prefix}.json" CONTENT "{ \"scene\": ${scene}, \"seed\": ${seed},\n  \"steps\": [\n${steps}\n  ] }\n" @ONLY)
  file(CONFIGURE OUTPUT "${prefix}.expect" CONTENT "${expect}" @ONLY)
endfunction()
