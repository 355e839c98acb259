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
