# cmake -DSIM=... -DSCRIPT=... -DEXPECT=... -DASSETS=... -DOUT=prefix -P ExpectTrace.cmake
#
# Plays a script twice: both traces must be the same byte for byte, and the trace must hold
# the lines of the .expect file. Each line there is a piece of text that a later trace line
# must contain than the one before matched; a line starting with ! is text no trace line may
# contain; lines starting with # and empty lines are notes.
foreach(run IN ITEMS 1 2)
  execute_process(COMMAND "${SIM}" --script "${SCRIPT}" --assets "${ASSETS}" --trace "${OUT}.${run}.trace"
                  RESULT_VARIABLE code ERROR_VARIABLE message)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "run ${run} exited with ${code}: ${message}")
  endif()
endforeach()
file(READ "${OUT}.1.trace" trace)
file(READ "${OUT}.2.trace" again)
if(NOT trace STREQUAL again)
  message(FATAL_ERROR "the same script gave two different traces: ${OUT}.1.trace and ${OUT}.2.trace")
endif()

include("${CMAKE_CURRENT_LIST_DIR}/ExpectLines.cmake")
read_expect_lines("${EXPECT}" expectations)
set(rest "${trace}")
foreach(line IN LISTS expectations)
  decode_expect_line(line)
  if(line STREQUAL "" OR line MATCHES "^#")
    continue()
  endif()
  if(line MATCHES "^!(.*)")
    string(FIND "${trace}" "${CMAKE_MATCH_1}" at)
    if(NOT at EQUAL -1)
      message(FATAL_ERROR "${OUT}.1.trace holds ${CMAKE_MATCH_1}, which ${EXPECT} rules out")
    endif()
    continue()
  endif()
  string(FIND "${rest}" "${line}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${OUT}.1.trace lacks ${line} (after the lines matched before it, see ${EXPECT})")
  endif()
  # Go on after the end of the line that matched.
  string(SUBSTRING "${rest}" ${at} -1 rest)
  string(FIND "${rest}" "\n" eol)
  if(eol EQUAL -1)
    set(rest "")
  else()
    math(EXPR eol "${eol} + 1")
    string(SUBSTRING "${rest}" ${eol} -1 rest)
  endif()
endforeach()
