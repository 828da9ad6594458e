# The desktop icon at the sizes of the hicolor theme, rasterised from the game's own SVG.
add_executable(icon_png ${CMAKE_CURRENT_SOURCE_DIR}/icon_png.cpp)
target_link_libraries(icon_png PRIVATE SDL2::SDL2 SDL2_image::SDL2_image)

set(QUILLORY_ICON_SIZES 32 48 64 128 256 512)
set(QUILLORY_ICON_DIR ${CMAKE_BINARY_DIR}/icons)
set(QUILLORY_ICON_SVG ${CMAKE_SOURCE_DIR}/assets/sprites/ui/app_icon.svg)
set(QUILLORY_ICON_FILES)
foreach(size ${QUILLORY_ICON_SIZES})
  list(APPEND QUILLORY_ICON_FILES ${QUILLORY_ICON_DIR}/${size}x${size}.png)
endforeach()
add_custom_command(
  OUTPUT ${QUILLORY_ICON_FILES}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${QUILLORY_ICON_DIR}
  COMMAND icon_png ${QUILLORY_ICON_SVG} ${QUILLORY_ICON_DIR} ${QUILLORY_ICON_SIZES}
  DEPENDS icon_png ${QUILLORY_ICON_SVG}
  COMMENT "Rasterising the desktop icon"
  VERBATIM)
add_custom_target(quillory_icons ALL DEPENDS ${QUILLORY_ICON_FILES})
# The install rules at the top level place these files.
set(QUILLORY_ICON_SIZES ${QUILLORY_ICON_SIZES} PARENT_SCOPE)
set(QUILLORY_ICON_DIR ${QUILLORY_ICON_DIR} PARENT_SCOPE)
