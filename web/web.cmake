# The browser build (preset "web"): the engine and the game compiled by emscripten into
# site/quillory.{js,wasm,data} beside the game's own page, manifest and service worker.
# Included from the top-level CMakeLists.txt once the engine's and the game's modules are
# declared (with web_libraries.cmake's libraries from scripts/build-web-deps.sh's prefix).

# The sound effects come from the same generator as on the desktop, compiled for this machine.
find_program(QUILLORY_HOST_CXX NAMES c++ g++ clang++ REQUIRED NO_CMAKE_FIND_ROOT_PATH)
# The page carries them as IMA ADPCM (web/adpcm_sounds.py), a quarter of the PCM's size.
set(HOST_SYNTH ${CMAKE_BINARY_DIR}/host/synth_sounds)
set(WEB_PCM_DIR ${CMAKE_BINARY_DIR}/generated/sounds-pcm)
set(WEB_SOUND_DIR ${CMAKE_BINARY_DIR}/generated/sounds)
find_program(QUILLORY_HOST_PYTHON NAMES python3 REQUIRED NO_CMAKE_FIND_ROOT_PATH)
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
  COMMAND ${HOST_SYNTH} ${WEB_PCM_DIR}
  COMMAND ${QUILLORY_HOST_PYTHON} ${CMAKE_SOURCE_DIR}/web/adpcm_sounds.py ${WEB_PCM_DIR}
          ${WEB_SOUND_DIR}
  COMMAND ${CMAKE_COMMAND} -E touch ${WEB_SOUND_DIR}/.stamp
  DEPENDS ${HOST_SYNTH} ${CMAKE_SOURCE_DIR}/web/adpcm_sounds.py
  COMMENT "Synthesising sound effects into ${WEB_SOUND_DIR}"
  VERBATIM)
add_custom_target(quillory_web_sounds DEPENDS ${WEB_SOUND_DIR}/.stamp)

set(SITE_DIR ${CMAKE_BINARY_DIR}/site)
set(FONT_DIR /usr/share/fonts/truetype/dejavu)

# The fonts cut down to the characters the game can draw (web/font_chars.py gathers them from
# the language texts and the sources at each build): about 30 KB each instead of 700 KB.
find_program(QUILLORY_PYFTSUBSET NAMES pyftsubset REQUIRED NO_CMAKE_FIND_ROOT_PATH)
set(WEB_FONT_DIR ${CMAKE_BINARY_DIR}/generated/fonts)
set(WEB_FONT_CHARS ${CMAKE_BINARY_DIR}/generated/font_chars.txt)
file(GLOB_RECURSE WEB_FONT_TEXTS CONFIGURE_DEPENDS
     ${CMAKE_SOURCE_DIR}/assets/Languages/*.txt
     ${CMAKE_SOURCE_DIR}/engine/*.cpp ${CMAKE_SOURCE_DIR}/engine/*.h
     ${CMAKE_SOURCE_DIR}/game/*.cpp ${CMAKE_SOURCE_DIR}/game/*.h
     ${CMAKE_SOURCE_DIR}/app/*.cpp ${CMAKE_SOURCE_DIR}/app/*.h)
add_custom_command(
  OUTPUT ${WEB_FONT_CHARS}
  COMMAND ${QUILLORY_HOST_PYTHON} ${CMAKE_SOURCE_DIR}/web/font_chars.py ${CMAKE_SOURCE_DIR}
          ${WEB_FONT_CHARS}
  DEPENDS ${CMAKE_SOURCE_DIR}/web/font_chars.py ${WEB_FONT_TEXTS}
  COMMENT "Gathering the characters of the game's texts"
  VERBATIM)
set(WEB_FONTS)
foreach(font DejaVuSans DejaVuSans-Bold)
  # The hinting stays, so the letters look as they do on the desktop.
  add_custom_command(
    OUTPUT ${WEB_FONT_DIR}/${font}.ttf
    COMMAND ${CMAKE_COMMAND} -E make_directory ${WEB_FONT_DIR}
    COMMAND ${QUILLORY_PYFTSUBSET} ${FONT_DIR}/${font}.ttf --unicodes-file=${WEB_FONT_CHARS}
            --output-file=${WEB_FONT_DIR}/${font}.ttf
    DEPENDS ${WEB_FONT_CHARS} ${FONT_DIR}/${font}.ttf
    COMMENT "Cutting ${font} down to the game's characters"
    VERBATIM)
  list(APPEND WEB_FONTS ${WEB_FONT_DIR}/${font}.ttf)
endforeach()
add_custom_target(quillory_web_fonts DEPENDS ${WEB_FONTS})
file(WRITE ${CMAKE_BINARY_DIR}/library_funcs.json "[\"$autoResumeAudioContext\", \"$dynCall\"]\n")

add_executable(quillory ${CMAKE_SOURCE_DIR}/app/web_main.cpp)
target_include_directories(quillory PRIVATE ${CMAKE_SOURCE_DIR})
target_link_libraries(quillory PRIVATE quillory_game engine_web engine_sdl SDL2::SDL2)
add_dependencies(quillory quillory_web_sounds quillory_web_fonts)
# The preloaded files are packed at link time: a changed font or sound links again.
set_property(TARGET quillory APPEND PROPERTY LINK_DEPENDS ${WEB_FONTS} ${WEB_SOUND_DIR}/.stamp)
set_target_properties(quillory PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${SITE_DIR})
target_link_options(quillory PRIVATE
  -sALLOW_MEMORY_GROWTH=1 -sENVIRONMENT=web -sMINIFY_HTML=0 -lidbfs.js -sFORCE_FILESYSTEM=1
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_BINARY_DIR}/library_funcs.json"
  "-sEXPORTED_RUNTIME_METHODS=[\"ccall\",\"FS\"]"
  # SHELL: keeps CMake from folding the repeated flag into one.
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets"
  "SHELL:--preload-file ${WEB_SOUND_DIR}@/assets/sounds"
  "SHELL:--preload-file ${WEB_FONT_DIR}@/assets/fonts"
  # The art's generator scripts stay out of the page.
  "SHELL:--exclude-file .stamp" "SHELL:--exclude-file *.py")

# The page, its manifest, its service worker and the icon, beside the compiled game.
set(PAGE_FILES index.html manifest.webmanifest sw.js)
foreach(page ${PAGE_FILES})
  configure_file(${CMAKE_SOURCE_DIR}/web/${page} ${SITE_DIR}/${page} @ONLY)
endforeach()
configure_file(${CMAKE_SOURCE_DIR}/assets/sprites/ui/app_icon.svg ${SITE_DIR}/icon.svg COPYONLY)

# The compressed copies of every file of the page, which web/serve.py sends (brotli's only
# where the build machine has it), brought up to date at each build.
find_program(QUILLORY_BROTLI NAMES brotli NO_CMAKE_FIND_ROOT_PATH)
if(NOT QUILLORY_BROTLI)
  set(QUILLORY_BROTLI "")
endif()
add_custom_target(quillory_web_compressed ALL
  COMMAND ${QUILLORY_HOST_PYTHON} ${CMAKE_SOURCE_DIR}/web/compress_site.py ${SITE_DIR}
          "${QUILLORY_BROTLI}"
  COMMENT "Compressing the page's files"
  VERBATIM)
add_dependencies(quillory_web_compressed quillory)
