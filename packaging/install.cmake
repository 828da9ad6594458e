# Installing the game like a desktop application, and the Debian package made from that install.
# The layout is relative (bin/, share/quillory/assets/), so an installed tree can be moved: the
# game looks for its assets beside its own binary first.
include(GNUInstallDirs)

set(QUILLORY_APP_ID org.quillory.Quillory)
set(QUILLORY_DATA_DIR ${CMAKE_INSTALL_DATADIR}/quillory)

install(TARGETS quillory RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/ DESTINATION ${QUILLORY_DATA_DIR}/assets
        PATTERN source EXCLUDE)
install(DIRECTORY ${CMAKE_BINARY_DIR}/assets/ DESTINATION ${QUILLORY_DATA_DIR}/assets)

install(FILES ${CMAKE_SOURCE_DIR}/packaging/${QUILLORY_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(${CMAKE_SOURCE_DIR}/packaging/${QUILLORY_APP_ID}.metainfo.xml
               ${CMAKE_BINARY_DIR}/packaging/${QUILLORY_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/packaging/${QUILLORY_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${CMAKE_SOURCE_DIR}/assets/sprites/ui/app_icon.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${QUILLORY_APP_ID}.svg)
foreach(size ${QUILLORY_ICON_SIZES})
  install(FILES ${QUILLORY_ICON_DIR}/${size}x${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${QUILLORY_APP_ID}.png)
endforeach()

# `cpack -G DEB` in a build folder (or `make package`) makes the Debian package. Its library
# dependencies are read from the binary by dpkg-shlibdeps; the font is a file the game opens.
set(CPACK_PACKAGE_NAME quillory)
set(CPACK_PACKAGE_VENDOR "The Quillory developers")
set(CPACK_PACKAGE_CONTACT "The Quillory developers <developers@quillory.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "patience game: grow a little Thing one day at a time")
set(CPACK_PACKAGE_DESCRIPTION
    "In the middle of the screen stands the Thing, and it grows one stage for every calendar day\nthe player comes back and presses evolve. Fifty achievements, daily streaks, a dark theme,\nEnglish, German and French.")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# SDL_mixer is loaded at the first sound rather than linked, so dpkg-shlibdeps cannot see it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, libsdl2-mixer-2.0-0 (>= 2.6)")
# notify-send shows the reminder from a systemd user timer once the game is closed.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libnotify-bin")
set(CPACK_STRIP_FILES ON)
include(CPack)
