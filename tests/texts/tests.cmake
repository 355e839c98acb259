# The text table: every language complete, placeholders kept, every key a scene or the code
# names present (tests/texts/check_texts.py). That no text spills out of its box in any
# language is the layout check's (tests/layout/tests.cmake plays every layout in each).
add_test(NAME texts.table COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/check_texts.py ${PROJECT_SOURCE_DIR})
