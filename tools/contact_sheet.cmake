# Screenshots side by side in one PNG; tools/screenshots.sh writes its contact sheets with it.
add_executable(contact_sheet ${CMAKE_CURRENT_SOURCE_DIR}/contact_sheet.cpp)
target_link_libraries(contact_sheet PRIVATE SDL2::SDL2 SDL2_image::SDL2_image)
