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

install(TARGETS railhead railhead-sim RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
install(DIRECTORY "${PROJECT_SOURCE_DIR}/assets/scenes" "${PROJECT_SOURCE_DIR}/assets/pictures" "${PROJECT_SOURCE_DIR}/assets/texts"
  DESTINATION "${CMAKE_INSTALL_DATADIR}/railhead")
install(FILES "${RAILHEAD_FONT_ATLAS}" DESTINATION "${CMAKE_INSTALL_DATADIR}/railhead")
install(DIRECTORY "${PROJECT_BINARY_DIR}/share/icons" DESTINATION "${CMAKE_INSTALL_DATADIR}")
install(FILES "${PROJECT_SOURCE_DIR}/packaging/railhead.desktop" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${PROJECT_SOURCE_DIR}/packaging/${RAILHEAD_APP_ID}.metainfo.xml" DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
install(FILES "${PROJECT_SOURCE_DIR}/LICENSE" "${PROJECT_SOURCE_DIR}/THIRD_PARTY_NOTICES"
  DESTINATION "${CMAKE_INSTALL_DOCDIR}")
