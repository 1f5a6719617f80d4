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
# The program's D-Bus interface, for scripts and D-Bus browsers.
install(FILES qt/dbus/${VINTARO_APP_ID}.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/dbus-1/interfaces)

configure_file(data/vintaro.1.in ${CMAKE_BINARY_DIR}/data/vintaro.1 @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/data/vintaro.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# The licence, where Debian keeps it for every package.
install(FILES LICENSE DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/vintaro RENAME copyright)

# ---- Debian package: cpack -G DEB --config build/CPackConfig.cmake ---------------------------------------------
# Depends: the shared libraries the program links, as dpkg-shlibdeps finds them (run-time packages only),
# the PulseAudio client library the program opens on its first clip (dlopen, so shlibdeps cannot see it),
# and the CJK font the window draws its texts in. The Wayland platform plugin is only for Wayland desktops.
set(VINTARO_MAINTAINER "Kestu Vintaro developers <kestu@users.noreply.github.com>"
    CACHE STRING "Maintainer field of the Debian package")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vintaro)
set(CPACK_PACKAGE_VENDOR Kestu)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${VINTARO_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "timed and countdown power-off with a spoken hourly time signal")
set(CPACK_PACKAGE_DESCRIPTION
"${VINTARO_PRODUCT} is a small clock with one window and a tray icon, presented in
Simplified Chinese. It powers the computer off at a time of day or after a
countdown, warns before it does, and speaks the time aloud on every full hour.
The power-off goes through systemd-logind.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY vintaro)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${VINTARO_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${VINTARO_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libpulse0, fonts-wqy-microhei")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
include(CPack)

# ---- checks: the installed tree and the package (tests/install) ------------------------------------------------
if(VINTARO_TESTS)
    find_program(SYSTEM_PYTHON3 python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)
    foreach(check InstallTree DebianPackage)
        add_test(NAME install.${check} COMMAND ${SYSTEM_PYTHON3} ${CMAKE_SOURCE_DIR}/tests/install/test_install.py ${check})
        set_tests_properties(install.${check} PROPERTIES LABELS install TIMEOUT 300 ENVIRONMENT
            "VINTARO_BUILD_DIR=${CMAKE_BINARY_DIR};VINTARO_VERSION=${PROJECT_VERSION};\
CMAKE_COMMAND=${CMAKE_COMMAND};CPACK_COMMAND=${CMAKE_CPACK_COMMAND}")
    endforeach()
endif()
