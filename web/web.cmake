# The browser build (preset "web"): the engine and the game compiled by emscripten into
# site/quillory.{js,wasm,data} beside the game's own page, manifest and service worker.
# Included from the top-level CMakeLists.txt once the engine's and the game's modules are
# declared (with web_libraries.cmake's libraries from scripts/build-web-deps.sh's prefix).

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
target_include_directories(quillory PRIVATE ${CMAKE_SOURCE_DIR})
target_link_libraries(quillory PRIVATE quillory_game engine_web engine_desktop SDL2::SDL2)
add_dependencies(quillory quillory_web_sounds)
set_target_properties(quillory PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${SITE_DIR})
target_link_options(quillory PRIVATE
  -sALLOW_MEMORY_GROWTH=1 -sENVIRONMENT=web -sMINIFY_HTML=0 -lidbfs.js -sFORCE_FILESYSTEM=1
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_BINARY_DIR}/library_funcs.json"
  "-sEXPORTED_RUNTIME_METHODS=[\"ccall\",\"FS\"]"
  # SHELL: keeps CMake from folding the repeated flag into one.
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets"
  "SHELL:--preload-file ${WEB_SOUND_DIR}@/assets/sounds"
  "SHELL:--preload-file ${FONT_DIR}/DejaVuSans.ttf@/assets/fonts/DejaVuSans.ttf"
  "SHELL:--preload-file ${FONT_DIR}/DejaVuSans-Bold.ttf@/assets/fonts/DejaVuSans-Bold.ttf"
  "SHELL:--exclude-file .stamp")

# The page, its manifest, its service worker and the icon, beside the compiled game.
set(PAGE_FILES index.html manifest.webmanifest sw.js)
foreach(page ${PAGE_FILES})
  configure_file(${CMAKE_SOURCE_DIR}/web/${page} ${SITE_DIR}/${page} @ONLY)
endforeach()
configure_file(${CMAKE_SOURCE_DIR}/assets/sprites/ui/app_icon.svg ${SITE_DIR}/icon.svg COPYONLY)
