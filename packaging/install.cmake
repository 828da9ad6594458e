# Installing the game like a desktop application, and the Debian package made from that install.
# The layout is relative (games/, share/quillory/assets/), so an installed tree can be moved: the
# game looks for its assets beside its own binary first.
include(GNUInstallDirs)

set(QUILLORY_APP_ID org.quillory.Quillory)
set(QUILLORY_DATA_DIR ${CMAKE_INSTALL_DATADIR}/quillory)
set(QUILLORY_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/quillory)
# The package is made where the game is, so Debian counts it as native: its version is the
# game's own, without a Debian revision, and its changelog is changelog.gz.
set(QUILLORY_DEB_VERSION ${PROJECT_VERSION})
set(QUILLORY_SUMMARY "patience game: grow a little Thing one day at a time")

# Debian's place for games.
install(TARGETS quillory RUNTIME DESTINATION games)
# A stripped install (`cmake --install --strip`, and the package) also drops the compiler's
# notes, as Debian's own packages do.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
      --strip-unneeded \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/games/quillory\"
      COMMAND_ERROR_IS_FATAL ANY)
  endif()")

# The manual page, made from --help; the changelog and the copyright file.
find_program(QUILLORY_PYTHON3 python3 REQUIRED)
configure_file(${CMAKE_SOURCE_DIR}/packaging/changelog.in
               ${CMAKE_BINARY_DIR}/packaging/changelog @ONLY)
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/packaging/quillory.6.gz
  COMMAND ${QUILLORY_PYTHON3} ${CMAKE_SOURCE_DIR}/packaging/package_docs.py man
          $<TARGET_FILE:quillory> ${QUILLORY_SUMMARY} ${CMAKE_BINARY_DIR}/packaging/quillory.6.gz
  DEPENDS quillory ${CMAKE_SOURCE_DIR}/packaging/package_docs.py VERBATIM)
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/packaging/changelog.gz
  COMMAND ${QUILLORY_PYTHON3} ${CMAKE_SOURCE_DIR}/packaging/package_docs.py gzip
          ${CMAKE_BINARY_DIR}/packaging/changelog
          ${CMAKE_BINARY_DIR}/packaging/changelog.gz
  DEPENDS ${CMAKE_BINARY_DIR}/packaging/changelog
          ${CMAKE_SOURCE_DIR}/packaging/package_docs.py VERBATIM)
add_custom_target(quillory_package_docs ALL DEPENDS ${CMAKE_BINARY_DIR}/packaging/quillory.6.gz
                  ${CMAKE_BINARY_DIR}/packaging/changelog.gz)
install(FILES ${CMAKE_BINARY_DIR}/packaging/quillory.6.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/copyright
              ${CMAKE_BINARY_DIR}/packaging/changelog.gz
        DESTINATION ${QUILLORY_DOC_DIR})
install(FILES ${CMAKE_SOURCE_DIR}/packaging/lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME quillory)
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
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY ${QUILLORY_SUMMARY})
# Debian wants the lines of the long description under 80 characters.
set(CPACK_PACKAGE_DESCRIPTION
    "In the middle of the screen stands the Thing, and it grows one stage for\nevery calendar day the player comes back and presses evolve. Fifty\nachievements, daily streaks, a dark theme, English, German and French.")
set(CPACK_PACKAGE_VERSION ${QUILLORY_DEB_VERSION})
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX ${QUILLORY_PACKAGE_PREFIX})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# SDL_mixer is loaded at the first sound and libnotify at the first reminder rather than linked,
# so dpkg-shlibdeps cannot see them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "fonts-dejavu-core, libsdl2-mixer-2.0-0 (>= 2.6), libnotify4 (>= 0.7)")
# notify-send shows the reminder from a systemd user timer once the game is closed.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libnotify-bin")
set(CPACK_STRIP_FILES ON)
include(CPack)
