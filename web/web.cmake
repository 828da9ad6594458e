# The browser build (preset "web"): the engine and the game compiled by emscripten into
# site/quillory.{js,wasm,data} beside the game's own page, manifest and service worker.
# Included from the top-level CMakeLists.txt after the SDL libraries were found in the prefix
# that scripts/build-web-deps.sh fills.

# Header-only: the dependency script copies Debian's headers into the prefix (the toolchain
# must not search the system's include folder).
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json INTERFACE ${QUILLORY_WEB_PREFIX}/include)

# The static libraries' targets carry a -static suffix.
function(quillory_pick out)
  foreach(candidate ${ARGN})
    if(TARGET ${candidate})
      set(${out} ${candidate} PARENT_SCOPE)
      return()
    endif()
  endforeach()
  message(FATAL_ERROR "none of ${ARGN} is defined")
endfunction()
quillory_pick(SDL2_TARGET SDL2::SDL2-static SDL2::SDL2)
quillory_pick(SDL2MAIN_TARGET SDL2::SDL2main SDL2::SDL2-static)
quillory_pick(IMAGE_TARGET SDL2_image::SDL2_image-static SDL2_image::SDL2_image)
quillory_pick(TTF_TARGET SDL2_ttf::SDL2_ttf-static SDL2_ttf::SDL2_ttf)
quillory_pick(MIXER_TARGET SDL2_mixer::SDL2_mixer-static SDL2_mixer::SDL2_mixer)

# emscripten's exceptions are off unless asked for; the save file's reader catches its errors.
# clang 14 warns about libc++ 13's <experimental/coroutine>, the only coroutines it has.
# EM_ASM blocks name their arguments $0, $1, ...
add_compile_options(-fexceptions -Wno-deprecated-experimental-coroutine
                    -Wno-dollar-in-identifier-extension
                    # clang 14 takes a routine that starts a fresh copy of itself for recursion.
                    -Wno-infinite-recursion)
add_link_options(-fexceptions)

file(GLOB_RECURSE ENGINE_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/engine/*.cpp)
add_library(engine STATIC ${ENGINE_SOURCES})
target_include_directories(engine PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(engine PUBLIC ${SDL2_TARGET} ${IMAGE_TARGET} ${TTF_TARGET} ${MIXER_TARGET}
                                    box2d::box2d nlohmann_json::nlohmann_json)

file(GLOB_RECURSE GAME_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/game/*.cpp)
add_library(quillory_game STATIC ${GAME_SOURCES} ${CMAKE_SOURCE_DIR}/app/version.cpp)
target_link_libraries(quillory_game PUBLIC engine)
target_compile_definitions(quillory_game PUBLIC
  QUILLORY_VERSION="${PROJECT_VERSION}"
  QUILLORY_ASSET_DIR="/assets" QUILLORY_GENERATED_ASSET_DIR="/assets")

# The sound effects come from the same generator as on the desktop, compiled for this machine.
find_program(QUILLORY_HOST_CXX NAMES c++ g++ clang++ REQUIRED NO_CMAKE_FIND_ROOT_PATH)
set(HOST_SYNTH ${CMAKE_BINARY_DIR}/host/synth_sounds)
set(WEB_SOUND_DIR ${CMAKE_BINARY_DIR}/generated/sounds)
add_custom_command(
  OUTPUT ${HOST_SYNTH}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/host
  COMMAND ${QUILLORY_HOST_CXX} -std=c++20 -O1 -o ${HOST_SYNTH}
          ${CMAKE_SOURCE_DIR}/tools/synth_sounds.cpp
  DEPENDS ${CMAKE_SOURCE_DIR}/tools/synth_sounds.cpp
  COMMENT "Building the sound generator for this machine"
  VERBATIM)
add_custom_command(
  OUTPUT ${WEB_SOUND_DIR}/.stamp
  COMMAND ${HOST_SYNTH} ${WEB_SOUND_DIR}
  COMMAND ${CMAKE_COMMAND} -E touch ${WEB_SOUND_DIR}/.stamp
  DEPENDS ${HOST_SYNTH}
  COMMENT "Synthesising sound effects into ${WEB_SOUND_DIR}"
  VERBATIM)
add_custom_target(quillory_web_sounds DEPENDS ${WEB_SOUND_DIR}/.stamp)

set(SITE_DIR ${CMAKE_BINARY_DIR}/site)
set(FONT_DIR /usr/share/fonts/truetype/dejavu)
file(WRITE ${CMAKE_BINARY_DIR}/library_funcs.json "[\"$autoResumeAudioContext\", \"$dynCall\"]\n")

add_executable(quillory ${CMAKE_SOURCE_DIR}/app/web_main.cpp)
target_link_libraries(quillory PRIVATE quillory_game)
add_dependencies(quillory quillory_web_sounds)
set_target_properties(quillory PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${SITE_DIR})
target_link_options(quillory PRIVATE
  -sALLOW_MEMORY_GROWTH=1 -sENVIRONMENT=web -sMINIFY_HTML=0 -lidbfs.js -sFORCE_FILESYSTEM=1
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_BINARY_DIR}/library_funcs.json"
  "-sEXPORTED_RUNTIME_METHODS=[\"ccall\",\"FS\"]"
  # SHELL: keeps CMake from folding the repeated flag into one.
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets"
  "SHELL:--preload-file ${WEB_SOUND_DIR}@/assets/sounds"
  "SHELL:--preload-file ${FONT_DIR}/DejaVuSans.ttf@/fonts/DejaVuSans.ttf"
  "SHELL:--preload-file ${FONT_DIR}/DejaVuSans-Bold.ttf@/fonts/DejaVuSans-Bold.ttf"
  "SHELL:--exclude-file .stamp")

# The page, its manifest, its service worker and the icon, beside the compiled game.
set(PAGE_FILES index.html manifest.webmanifest sw.js)
foreach(page ${PAGE_FILES})
  configure_file(${CMAKE_SOURCE_DIR}/web/${page} ${SITE_DIR}/${page} @ONLY)
endforeach()
configure_file(${CMAKE_SOURCE_DIR}/assets/sprites/ui/app_icon.svg ${SITE_DIR}/icon.svg COPYONLY)
