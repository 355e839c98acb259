# Each layer is an OBJECT library made of every source file under its folders, so that a new
# component file joins the build without touching CMake, and so that the static registrations
# of component classes are never dropped by the linker.
#
# Each layer also gets an include root of its own that holds only its folders (links into src/),
# passed on to the layers above it through DEPENDS: a game file that includes "render/..." does
# not compile, since the game's targets never see the renderer's root.
#
# railhead_layer(NAME FOLDERS dir... [EXCLUDE regex...] [DEPENDS target...])
# docs/architecture.md names each of these libraries in its layer block (CTest layers.doc_matches_cmake).
# An EXCLUDE regex is matched against "/<path below src/>", e.g. "/platform/store/native/X.cpp".
function(railhead_layer name)
  cmake_parse_arguments(L "" "" "FOLDERS;EXCLUDE;DEPENDS" ${ARGN})
  set(sources "")
  foreach(folder IN LISTS L_FOLDERS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp")
    list(APPEND sources ${found})
  endforeach()
  # Excludes match the path below src/ (with a leading "/"), never the checkout's own folders:
  # a clone under /home/me/web/ must not lose every "/web/" source.
  set(kept "")
  foreach(source IN LISTS sources)
    file(RELATIVE_PATH below "${PROJECT_SOURCE_DIR}/src" "${source}")
    set(excluded FALSE)
    foreach(pattern IN LISTS L_EXCLUDE)
      if("/${below}" MATCHES "${pattern}")
        set(excluded TRUE)
      endif()
    endforeach()
    if(NOT excluded)
      list(APPEND kept "${source}")
    endif()
  endforeach()
  set(sources ${kept})
  if(NOT sources)
    # An empty layer still has to exist for the targets that link it.
    set(stub "${CMAKE_CURRENT_BINARY_DIR}/${name}_empty.cpp")
    file(WRITE "${stub}" "")
    set(sources "${stub}")
  endif()
  add_library(${name} OBJECT ${sources})
  set(root "${PROJECT_BINARY_DIR}/include-roots/${name}")
  foreach(folder IN LISTS L_FOLDERS)
    get_filename_component(parent "${root}/${folder}" DIRECTORY)
    file(MAKE_DIRECTORY "${parent}")
    if(NOT EXISTS "${root}/${folder}")
      file(CREATE_LINK "${PROJECT_SOURCE_DIR}/src/${folder}" "${root}/${folder}" SYMBOLIC)
    endif()
  endforeach()
  target_include_directories(${name} PUBLIC "${root}")
  target_link_libraries(${name} PUBLIC ${L_DEPENDS})
  # For railhead_write_layers: the library, its folders and the layer libraries it links.
  set(links "")
  foreach(dep IN LISTS L_DEPENDS)
    if(dep MATCHES "^railhead_")
      list(APPEND links "${dep}")
    endif()
  endforeach()
  list(JOIN L_FOLDERS "," folders)
  list(JOIN links "," links)
  set_property(GLOBAL APPEND PROPERTY RAILHEAD_LAYERS "${name}|${folders}|${links}")
endfunction()

# Writes every layer library made so far as a line of <path> (name|folder,...|library,...), for
# scripts/check-layers-doc to hold against the layer block of docs/architecture.md.
function(railhead_write_layers path)
  get_property(layers GLOBAL PROPERTY RAILHEAD_LAYERS)
  list(JOIN layers "\n" text)
  file(CONFIGURE OUTPUT "${path}" CONTENT "${text}\n" @ONLY)
endfunction()
