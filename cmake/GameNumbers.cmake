# The numbers the game, its scene generators and its tests share: the scenes' build indices and
# the level counts of assets/game.json. The game sees them as state/GameNumbers.h (src/), the
# tests loop over the counts (one test per level, tests/), the generators read the file itself.
#
# RAILHEAD_GAME_NUMBERS names another file in its place: a test build with a planted level
# (tests/levels/PlantedLevel.cmake) shows that a level added to the file gets its tests.
set(RAILHEAD_GAME_NUMBERS "${PROJECT_SOURCE_DIR}/assets/game.json" CACHE FILEPATH
  "the game's shared numbers (scene indices, level counts)")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${RAILHEAD_GAME_NUMBERS}")
file(READ "${RAILHEAD_GAME_NUMBERS}" game_json)
string(JSON RAILHEAD_MENU_SCENE GET "${game_json}" scenes menu)
string(JSON RAILHEAD_DRIVING_SCENE GET "${game_json}" scenes driving)
string(JSON RAILHEAD_TM_SCENE GET "${game_json}" scenes tm)
string(JSON RAILHEAD_DRIVING_LEVELS GET "${game_json}" levels driving)
string(JSON RAILHEAD_TM_LEVELS GET "${game_json}" levels tm)
foreach(count IN ITEMS RAILHEAD_DRIVING_LEVELS RAILHEAD_TM_LEVELS)
  if(NOT ${count} MATCHES "^[1-9][0-9]*$")
    message(FATAL_ERROR "${RAILHEAD_GAME_NUMBERS}: a level count must be a whole number above 0, not '${${count}}'")
  endif()
endforeach()
# The TM levels' analytics events follow the driving ones': TM level n is event n + this.
set(RAILHEAD_TM_EVENT_BASE ${RAILHEAD_DRIVING_LEVELS})
