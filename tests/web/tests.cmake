# The web build played in Debian's chromium (playwright-core from npm), served on 127.0.0.1.
# web.build builds it (incrementally) and web.node_modules installs playwright-core into
# tests/web/node_modules; every browser test needs both.
add_test(NAME web.build COMMAND "${PROJECT_SOURCE_DIR}/scripts/build-web")
set_tests_properties(web.build PROPERTIES FIXTURES_SETUP web_build TIMEOUT 1200 RUN_SERIAL TRUE)
add_test(NAME web.node_modules
  COMMAND npm install --no-audit --no-fund --loglevel=error --prefix "${CMAKE_CURRENT_LIST_DIR}")
set_tests_properties(web.node_modules PROPERTIES FIXTURES_SETUP web_node TIMEOUT 300)

# railhead_browser_test(scenario orientation [device scale] [FILE test file, default scenarios.js])
function(railhead_browser_test scenario orientation)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "FILE" "")
  if(NOT arg_FILE)
    set(arg_FILE scenarios.js)
  endif()
  add_test(NAME web.${scenario}.${orientation}
    COMMAND node "${CMAKE_CURRENT_LIST_DIR}/${arg_FILE}" ${scenario} ${orientation} ${arg_UNPARSED_ARGUMENTS})
  set_tests_properties(web.${scenario}.${orientation} PROPERTIES
    FIXTURES_REQUIRED "web_build;web_node" TIMEOUT 300
    ENVIRONMENT "RAILHEAD_WEB_BUILD=${PROJECT_SOURCE_DIR}/build/web"
    # Each runs a software-rendered browser: two at a time keep the machine usable.
    RESOURCE_LOCK web_browser_${orientation})
endfunction()

railhead_browser_test(first_visit landscape)
railhead_browser_test(first_visit portrait)
railhead_browser_test(phone_screen landscape)
# The long plays at a pixel ratio of 1 (see harness.js).
railhead_browser_test(touch_play landscape 1)
railhead_browser_test(touch_play portrait 1)
railhead_browser_test(keyboard_brake landscape 1)
railhead_browser_test(reload landscape 1)
railhead_browser_test(language portrait 1)
railhead_browser_test(hidden_tab landscape 1)
railhead_browser_test(offline portrait)
railhead_browser_test(tm landscape 1)
railhead_browser_test(first_tap_sound portrait 1 FILE sound.js)
railhead_browser_test(damaged_items portrait 1 FILE progress.js)
railhead_browser_test(two_tabs landscape 1 FILE progress.js)
railhead_browser_test(export_import portrait 1 FILE progress.js)

# The first visit's download stays within its budget (scripts/check-web-size), and the check
# does refuse a build over it.
add_test(NAME web.first_visit_size COMMAND python3 "${PROJECT_SOURCE_DIR}/scripts/check-web-size" "${PROJECT_SOURCE_DIR}/build/web")
add_test(NAME web.first_visit_size_refuses_over_budget
  COMMAND python3 "${PROJECT_SOURCE_DIR}/scripts/check-web-size" "${PROJECT_SOURCE_DIR}/build/web" --limit 1000)
set_tests_properties(web.first_visit_size_refuses_over_budget PROPERTIES PASS_REGULAR_EXPRESSION "over its budget of 1,000")
set_tests_properties(web.first_visit_size web.first_visit_size_refuses_over_budget PROPERTIES FIXTURES_REQUIRED web_build)
