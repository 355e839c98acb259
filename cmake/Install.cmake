# Installing the desktop game: `cmake --install BUILD --prefix P` puts the programs in P/bin and
# their files in P/share/railhead, where the programs look for them relative to themselves (so
# the tree can be moved: ProgramFiles.h), plus the desktop entry, the hicolor icons, the AppStream
# metadata and the licence with the notices of everything the game ships. The build folder holds
# the same share/ layout, so a program run from it finds its files the same way.
include(GNUInstallDirs)
set(RAILHEAD_APP_ID org.railhead.Railhead)

# The icons, drawn at build time by the code that draws the web page's (packaging/badge.py).
set(icon_sizes 32 48 64 128 256 512)
set(hicolor_dir "${PROJECT_BINARY_DIR}/share/icons/hicolor")
set(icon_files "")
foreach(size IN LISTS icon_sizes)
  list(APPEND icon_files "${hicolor_dir}/${size}x${size}/apps/railhead.png")
endforeach()
add_custom_command(OUTPUT ${icon_files}
  COMMAND python3 "${PROJECT_SOURCE_DIR}/packaging/badge.py" "${hicolor_dir}" ${icon_sizes}
  DEPENDS "${PROJECT_SOURCE_DIR}/packaging/badge.py"
  COMMENT "Drawing the icons"
  VERBATIM)
add_custom_target(icons ALL DEPENDS ${icon_files})

# Two pictures of the game for the web app's install prompt (web/package.py reads them from
# here), drawn by the simulator from packaging/screenshots/*.json: a level on a wide screen
# and one on a phone held upright.
set(screenshots_dir "${PROJECT_BINARY_DIR}/share/railhead/screenshots")
set(screenshot_files "")
foreach(shot IN ITEMS "wide;1280x720;16" "narrow;780x1688@2;5")
  list(GET shot 0 name)
  list(GET shot 1 screen)
  list(GET shot 2 at)
  set(frames "${PROJECT_BINARY_DIR}/screenshot-frames/${name}")
  add_custom_command(OUTPUT "${screenshots_dir}/${name}.png"
    COMMAND "${CMAKE_COMMAND}" -E rm -rf "${frames}"
    COMMAND "${CMAKE_COMMAND}" -E make_directory "${frames}"
    COMMAND railhead-sim --script "${PROJECT_SOURCE_DIR}/packaging/screenshots/${name}.json" --screen "${screen}"
            --render "${frames}" --every "${at}" --trace "${frames}/trace.jsonl"
    COMMAND "${CMAKE_COMMAND}" -E copy "${frames}/frame-00002.png" "${screenshots_dir}/${name}.png"
    DEPENDS railhead-sim font-atlas "${PROJECT_SOURCE_DIR}/packaging/screenshots/${name}.json"
            "${PROJECT_SOURCE_DIR}/assets/scenes/driving.json" "${PROJECT_SOURCE_DIR}/assets/scenes/tm.json"
    COMMENT "Drawing the ${name} screenshot"
    VERBATIM)
  list(APPEND screenshot_files "${screenshots_dir}/${name}.png")
endforeach()
add_custom_target(screenshots ALL DEPENDS ${screenshot_files})

install(TARGETS railhead railhead-sim RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
install(DIRECTORY "${PROJECT_SOURCE_DIR}/assets/scenes" "${PROJECT_SOURCE_DIR}/assets/pictures" "${PROJECT_SOURCE_DIR}/assets/texts"
  DESTINATION "${CMAKE_INSTALL_DATADIR}/railhead")
install(FILES "${RAILHEAD_FONT_ATLAS}" DESTINATION "${CMAKE_INSTALL_DATADIR}/railhead")
install(DIRECTORY "${PROJECT_BINARY_DIR}/share/icons" DESTINATION "${CMAKE_INSTALL_DATADIR}")
install(FILES "${PROJECT_SOURCE_DIR}/packaging/railhead.desktop" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${PROJECT_SOURCE_DIR}/packaging/${RAILHEAD_APP_ID}.metainfo.xml" DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
install(FILES "${PROJECT_SOURCE_DIR}/LICENSE" "${PROJECT_SOURCE_DIR}/THIRD_PARTY_NOTICES"
  DESTINATION "${CMAKE_INSTALL_DOCDIR}")

# `make package` (cpack in the release build): a .deb installing under /usr, its dependencies
# worked out by dpkg-shlibdeps from what the programs link.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME railhead)
set(CPACK_PACKAGE_VENDOR "The Railhead developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "train game: drive twelve levels, or run a whole network")
set(CPACK_PACKAGE_DESCRIPTION "Drive a locomotive through twelve levels (throttle, brake, junctions, crossings,
station stops), or route several trains at once with junctions and signals. Mouse,
keyboard and gamepads play it. Includes railhead-sim, the game played headless from a script.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Railhead developers <railhead@localhost>")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
# The OpenGL ES and EGL libraries the programs link dispatch to a driver, which they need too.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libgl1-mesa-dri | libgl1-nvidia-glvnd-glx, libegl-mesa0 | libegl-nvidia0")
include(CPack)
