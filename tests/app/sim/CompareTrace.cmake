# cmake -DSIM=... -DSCRIPT=... -DEXPECTED=... -DASSETS=... -DOUT=prefix -P CompareTrace.cmake
file(READ "${EXPECTED}" expected)
foreach(run IN ITEMS 1 2)
  execute_process(COMMAND "${SIM}" --script "${SCRIPT}" --assets "${ASSETS}" --trace "${OUT}.${run}.trace"
                  RESULT_VARIABLE code ERROR_VARIABLE message)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "run ${run} exited with ${code}: ${message}")
  endif()
  file(READ "${OUT}.${run}.trace" actual)
  if(NOT actual STREQUAL expected)
    message(FATAL_ERROR "run ${run}: ${OUT}.${run}.trace differs from ${EXPECTED}")
  endif()
endforeach()
