# Lighthouse's accessibility and best-practices audits of the page (scripts/lighthouse): none
# may fail but those the script lists as not applying to a canvas game, with the reason.
add_test(NAME web.lighthouse COMMAND python3 "${PROJECT_SOURCE_DIR}/scripts/lighthouse" "${PROJECT_SOURCE_DIR}/build/web"
  --report "${CMAKE_CURRENT_BINARY_DIR}/lighthouse.json")
set_tests_properties(web.lighthouse PROPERTIES FIXTURES_REQUIRED web_build TIMEOUT 300 RESOURCE_LOCK web_browser_landscape)
