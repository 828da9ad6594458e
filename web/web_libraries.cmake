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

# emscripten's exceptions are off unless asked for; the save file's reader catches its errors.
# EM_ASM blocks name their arguments $0, $1, ...; clang 14 warns about libc++ 13's
# <experimental/coroutine>, the only coroutines it has, and takes a routine that starts a
# fresh copy of itself for infinite recursion.
add_compile_options(-fexceptions -Wno-dollar-in-identifier-extension
                    -Wno-deprecated-experimental-coroutine -Wno-infinite-recursion)
add_link_options(-fexceptions)

# The desktop's reminders go through libnotify, which a browser has not; the browser backend
# has no reminders yet, and the desktop loop that shows them is not linked.
set_source_files_properties(${CMAKE_SOURCE_DIR}/engine/desktop/desktop_notifications.cpp
  PROPERTIES HEADER_FILE_ONLY ON)
