# cmake -DSIM=... -DSCRIPT=... -DEXPECT=... -DASSETS=... -DFPS=n -DOUT=prefix -P FpsOutcome.cmake
#
# Plays a script at a frame rate other than its own. The run must reach its last step, its
# trace must hold the analytics events of the .expect file in order (the level started, won or
# lost as at the script's own rate), and no line the .expect rules out (lines starting with !).
# Timings and probed values are the script's own business at its own rate and are not compared.
execute_process(COMMAND "${SIM}" --script "${SCRIPT}" --assets "${ASSETS}" --fps "${FPS}" --trace "${OUT}.trace"
                RESULT_VARIABLE code ERROR_VARIABLE message)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "at ${FPS} fps the run exited with ${code}: ${message}")
endif()
file(READ "${OUT}.trace" trace)
include("${CMAKE_CURRENT_LIST_DIR}/ExpectLines.cmake")
read_expect_lines("${EXPECT}" expectations)
set(rest "${trace}")
foreach(line IN LISTS expectations)
  decode_expect_line(line)
  if(line MATCHES "^!(.*)")
    string(FIND "${trace}" "${CMAKE_MATCH_1}" at)
    if(NOT at EQUAL -1)
      message(FATAL_ERROR "at ${FPS} fps ${OUT}.trace holds ${CMAKE_MATCH_1}, which ${EXPECT} rules out")
    endif()
  elseif(line MATCHES "^\"event\":\"L_[SCF]_[0-9]+\"$")
    string(FIND "${rest}" "${line}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "at ${FPS} fps ${OUT}.trace lacks ${line} (after the events matched before it, see ${EXPECT})")
    endif()
    string(LENGTH "${line}" length)
    math(EXPR at "${at} + ${length}")
    string(SUBSTRING "${rest}" ${at} -1 rest)
  endif()
endforeach()
