# Installing on a desktop (cmake --install build --prefix /usr/local) and the Debian package (cpack).
# Included at the end of CMakeLists.txt. The app id names the desktop entry, the icon and the AppStream
# component; the program owns the same name on the session bus.

include(GNUInstallDirs)

set(VINTARO_APP_ID io.github.kestu.Vintaro)
set(VINTARO_HOMEPAGE https://github.com/kestu/vintaro)
# The committed screenshot as the repository's hosting would serve it.
set(VINTARO_SCREENSHOT_URL https://raw.githubusercontent.com/kestu/vintaro/main/docs/screenshot.png)
# The day of the release named by project(VERSION); change it with the version.
set(VINTARO_RELEASE_DATE 2026-12-13)
set(VINTARO_ICON_SIZES 16 22 24 32 48 64 128 256)

install(TARGETS vintaro RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

install(FILES data/${VINTARO_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

foreach(size IN LISTS VINTARO_ICON_SIZES)
    install(FILES assets/icons/${VINTARO_APP_ID}-${size}.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ${VINTARO_APP_ID}.png)
endforeach()

configure_file(data/${VINTARO_APP_ID}.metainfo.xml.in ${CMAKE_BINARY_DIR}/data/${VINTARO_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/data/${VINTARO_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

configure_file(data/vintaro.1.in ${CMAKE_BINARY_DIR}/data/vintaro.1 @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/data/vintaro.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# The licence, where Debian keeps it for every package.
install(FILES LICENSE DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/vintaro RENAME copyright)
