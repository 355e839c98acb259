# Colour never the only cue: every pair of meanings a player tells apart (TM signs and trains,
# lamps, the throttle's directions) has different shapes or letters, or colours that stay apart
# under simulated colour blindness (tests/colour/check_colours.py).
add_test(NAME colour.meanings COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/check_colours.py ${PROJECT_SOURCE_DIR})
