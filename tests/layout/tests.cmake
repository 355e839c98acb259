# The layout check: every scene's screens and panels, played by the scripts of this folder, at the
# screens players have: a desktop window, a phone both ways up with its notch and home bar, the
# same phone at three pixels to the dp, a 4:3 tablet, and the common 360 dp Android phone both
# ways up. A run lists every fault it finds.
set(layout_screens
  "desktop=1280x720"
  "phone_landscape=844x390@1:47,21,47,0"
  "phone_portrait=390x844@1:0,34,0,47"
  "phone_3x=2532x1170@3:47,21,47,0"
  "tablet=1024x768"
  "android_landscape=2400x1080@3"
  "android_portrait=1080x2400@3")
# The driving HUD also where a landscape phone's browser keeps its address bar (50 dp of the
# height): its toggles once climbed into the top bar's read-outs there. The menu's panels do not
# fit that height yet.
set(layout_driving_screens "phone_browser=2532x1020@3:47,21,47,0")
# Each also in German and Spanish (the device's language on a first start): longer words must
# fit their boxes too.
set(layout_locales "de=de-DE" "es=es-ES")
file(GLOB layout_scripts CONFIGURE_DEPENDS "${CMAKE_CURRENT_LIST_DIR}/*.json")
foreach(script IN LISTS layout_scripts)
  get_filename_component(name ${script} NAME_WE)
  set(screens ${layout_screens})
  if(name MATCHES "^driving")
    list(APPEND screens ${layout_driving_screens})
  endif()
  foreach(entry IN LISTS screens)
    string(REPLACE "=" ";" pair ${entry})
    list(GET pair 0 screen_name)
    list(GET pair 1 screen)
    add_test(NAME layout.${name}.${screen_name}
      COMMAND railhead-sim --script ${script} --screen ${screen} --trace /dev/null --assets ${PROJECT_SOURCE_DIR}/assets)
    foreach(language IN LISTS layout_locales)
      string(REPLACE "=" ";" pair ${language})
      list(GET pair 0 code)
      list(GET pair 1 locale)
      add_test(NAME layout.${name}.${screen_name}.${code}
        COMMAND railhead-sim --script ${script} --screen ${screen} --locale ${locale} --trace /dev/null
                --assets ${PROJECT_SOURCE_DIR}/assets)
    endforeach()
  endforeach()
endforeach()
