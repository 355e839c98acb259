# The lines of an .expect file as a CMake list, for ExpectTrace.cmake and FpsOutcome.cmake.
#
# Brackets and semicolons are list syntax to CMake (an unbalanced "[" joins every later line into
# one), so they travel as placeholders: read_expect_lines gives the encoded lines, and
# decode_expect_line turns one back into the text as written.
function(read_expect_lines file out)
  file(READ "${file}" text)
  string(REPLACE "[" "<open>" text "${text}")
  string(REPLACE "]" "<close>" text "${text}")
  string(REPLACE ";" "<semicolon>" text "${text}")
  string(REPLACE "\n" ";" lines "${text}")
  set(${out} "${lines}" PARENT_SCOPE)
endfunction()

macro(decode_expect_line line)
  string(REPLACE "<open>" "[" ${line} "${${line}}")
  string(REPLACE "<close>" "]" ${line} "${${line}}")
  string(REPLACE "<semicolon>" ";" ${line} "${${line}}")
endmacro()
