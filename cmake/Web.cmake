# The emscripten build: the same sources, the browser's WebGL 2 and storage, no native-only targets.
#
# Debian's header-only libraries live in /usr/include, which must never join the emscripten
# include path (its own libc headers would lose to the desktop ones). A folder of links to just
# those libraries stands in for it.
set(RAILHEAD_SYSDEPS "${CMAKE_BINARY_DIR}/sysdeps")
file(MAKE_DIRECTORY "${RAILHEAD_SYSDEPS}")
foreach(dir nlohmann glm stb)
  if(NOT EXISTS "${RAILHEAD_SYSDEPS}/${dir}")
    file(CREATE_LINK "/usr/include/${dir}" "${RAILHEAD_SYSDEPS}/${dir}" SYMBOLIC)
  endif()
endforeach()
foreach(target nlohmann_json::nlohmann_json glm::glm)
  add_library(${target} INTERFACE IMPORTED)
  set_target_properties(${target} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${RAILHEAD_SYSDEPS}")
endforeach()
include_directories(SYSTEM "${RAILHEAD_SYSDEPS}")

# Its libc++ offers coroutines only as <experimental/coroutine> (see platform/scene/Coroutine.h).
add_compile_options(-Wno-deprecated-experimental-coroutine)

# A phone downloads every byte of the build before the menu can draw: optimise for size. The
# link step takes the same flag, so wasm-opt shrinks the whole module too. Alone, -Oz also
# forbids the compiler to inline anything; our small accessors and field readers then stay
# calls, which made the module bigger (828 KB against 757 KB) and a level switch nearly twice as
# slow, so inlining stays allowed.
foreach(lang C CXX)
  set(CMAKE_${lang}_FLAGS_RELEASE "-Oz -sINLINING_LIMIT=0 -DNDEBUG")
endforeach()
