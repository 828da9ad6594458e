# The browser build's libraries and compiler settings, included from the top-level
# CMakeLists.txt in place of the desktop's system packages.

# Header-only: the dependency script copies Debian's headers into the prefix (the toolchain
# must not search the system's include folder).
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json INTERFACE ${QUILLORY_WEB_PREFIX}/include)

# The static libraries' targets carry a -static suffix; the modules name the plain ones.
foreach(lib SDL2::SDL2 SDL2_image::SDL2_image SDL2_ttf::SDL2_ttf SDL2_mixer::SDL2_mixer)
  if(NOT TARGET ${lib})
    add_library(${lib} INTERFACE IMPORTED)
    target_link_libraries(${lib} INTERFACE ${lib}-static)
  endif()
endforeach()

# The page downloads every byte of the code: built for size (-Oz, which also has wasm-opt
# shrink the module at link time), it is about a tenth smaller than at -O3, and its frames
# measured within noise of -O3's in headless Chromium (1.4-1.7 ms median against 1.1-1.4).
string(REGEX REPLACE "-O[0-9sz]" "-Oz" CMAKE_CXX_FLAGS_RELEASE "${CMAKE_CXX_FLAGS_RELEASE}")

# emscripten's exceptions are off unless asked for; the save file's reader catches its errors.
# WebAssembly's own exceptions: a throw costs nothing until it happens, where emscripten's
# JavaScript ones send every call that might throw through a JavaScript trampoline (slower
# calls and a larger module). Browsers have them since 2021-22 (Chrome 95, Firefox 100,
# Safari 15.2).
# EM_ASM blocks name their arguments $0, $1, ...; clang 14 warns about libc++ 13's
# <experimental/coroutine>, the only coroutines it has, and takes a routine that starts a
# fresh copy of itself for infinite recursion.
add_compile_options(-fwasm-exceptions -Wno-dollar-in-identifier-extension
                    -Wno-deprecated-experimental-coroutine -Wno-infinite-recursion)
add_link_options(-fwasm-exceptions)
