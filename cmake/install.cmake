# SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
# SPDX-License-Identifier: MIT
# Installing on a desktop (cmake --install build --prefix /usr/local) and the Debian package (cpack).
# Included at the end of CMakeLists.txt. The app id names the desktop entry, the icon and the AppStream
# component; the program owns the same name on the session bus.

include(GNUInstallDirs)

set(VINTARO_APP_ID io.github.kestu.Vintaro)
set(VINTARO_HOMEPAGE https://github.com/kestu/vintaro)
# Who signs the Debian package and its changelog.
set(VINTARO_MAINTAINER "Kestu Vintaro developers <kestu@users.noreply.github.com>"
    CACHE STRING "Maintainer field of the Debian package")
# The committed screenshot as the repository's hosting would serve it.
set(VINTARO_SCREENSHOT_URL https://raw.githubusercontent.com/kestu/vintaro/main/docs/screenshot.png)
# The release named by project(VERSION) is CHANGELOG.md's first "## VERSION (YYYY-MM-DD)"; its day goes
# into the metainfo, the manual page and the package's changelog.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/CHANGELOG.md)
file(STRINGS ${CMAKE_SOURCE_DIR}/CHANGELOG.md release_heading REGEX "^## " LIMIT_COUNT 1)
if(NOT release_heading MATCHES "^## ([^ ]+) \\(([0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9])\\)$"
        OR NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
    message(FATAL_ERROR "CHANGELOG.md: the first version there is \"${release_heading}\"; "
        "write \"## ${PROJECT_VERSION} (YYYY-MM-DD)\" above it for this version")
endif()
set(VINTARO_RELEASE_DATE ${CMAKE_MATCH_2})
set(VINTARO_ICON_SIZES 16 22 24 32 48 64 128 256)

install(TARGETS vintaro RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# A stripped install (cpack's) also drops the compiler's version string, as Debian's dh_strip does.
install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
        execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment
            \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/$<TARGET_FILE_NAME:vintaro>\"
            COMMAND_ERROR_IS_FATAL ANY)
    endif()")

install(FILES data/${VINTARO_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

foreach(size IN LISTS VINTARO_ICON_SIZES)
    install(FILES assets/icons/${VINTARO_APP_ID}-${size}.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ${VINTARO_APP_ID}.png)
endforeach()

# The languages of the window, for the metainfo: Chinese in the code, and one for each
# translations/vintaro_<lang>.ts with the share of its messages translated.
set(VINTARO_LANGUAGES "<lang percentage=\"100\">zh_CN</lang>")
file(GLOB ts_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/translations/vintaro_*.ts)
foreach(ts IN LISTS ts_files)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${ts})
    string(REGEX REPLACE ".*/vintaro_(.*)\\.ts$" "\\1" lang ${ts})
    file(READ ${ts} ts_text)
    # Messages the code no longer has (vanished, obsolete) do not count; unfinished ones are not translated.
    string(REGEX MATCHALL "<message[ >]" messages "${ts_text}")
    string(REGEX MATCHALL "type=\"(vanished|obsolete)\"" gone "${ts_text}")
    string(REGEX MATCHALL "type=\"unfinished\"" unfinished "${ts_text}")
    list(LENGTH messages total)
    list(LENGTH gone gone)
    list(LENGTH unfinished unfinished)
    math(EXPR percentage "(${total} - ${gone} - ${unfinished}) * 100 / (${total} - ${gone})")
    string(APPEND VINTARO_LANGUAGES "\n    <lang percentage=\"${percentage}\">${lang}</lang>")
endforeach()
configure_file(data/${VINTARO_APP_ID}.metainfo.xml.in ${CMAKE_BINARY_DIR}/data/${VINTARO_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/data/${VINTARO_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# The program's D-Bus interface, for scripts and D-Bus browsers.
install(FILES qt/bus/dbus/${VINTARO_APP_ID}.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/dbus-1/interfaces)

# The manual page and the changelog compressed as Debian ships them: gzip -9n, with no name or time, so
# the same text gives the same bytes. The program depends on them, so that building it alone (as the
# README's Install section does) leaves everything the install copies.
configure_file(data/vintaro.1.in ${CMAKE_BINARY_DIR}/data/vintaro.1 @ONLY)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/data/vintaro.1.gz
    COMMAND gzip -9nkf ${CMAKE_BINARY_DIR}/data/vintaro.1
    DEPENDS ${CMAKE_BINARY_DIR}/data/vintaro.1 VERBATIM)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/data/changelog.gz
    COMMAND sh ${CMAKE_SOURCE_DIR}/cmake/debian-changelog.sh ${CMAKE_SOURCE_DIR}/CHANGELOG.md vintaro
        ${VINTARO_MAINTAINER} ${CMAKE_BINARY_DIR}/data/changelog.gz
    DEPENDS CHANGELOG.md cmake/debian-changelog.sh VERBATIM)
add_custom_target(vintaro_docs ALL DEPENDS ${CMAKE_BINARY_DIR}/data/vintaro.1.gz ${CMAKE_BINARY_DIR}/data/changelog.gz)
add_dependencies(vintaro vintaro_docs)
install(FILES ${CMAKE_BINARY_DIR}/data/vintaro.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${CMAKE_BINARY_DIR}/data/changelog.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/vintaro)

# The licence, where Debian keeps it for every package, in its machine-readable form (DEP-5), made from
# LICENSE: the copyright line and the licence's text, each of its lines indented, blank ones as " .".
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/LICENSE)
file(READ ${CMAKE_SOURCE_DIR}/LICENSE licence)
if(NOT licence MATCHES "^MIT License\n\nCopyright \\(c\\) ([^\n]+)\n\n(.+[^\n])\n*$")
    message(FATAL_ERROR "LICENSE is no longer \"MIT License\", a copyright line and the licence's text")
endif()
set(VINTARO_COPYRIGHT ${CMAKE_MATCH_1})
string(REPLACE "\n" "\n " VINTARO_LICENCE_TEXT " ${CMAKE_MATCH_2}")
string(REPLACE "\n \n" "\n .\n" VINTARO_LICENCE_TEXT "${VINTARO_LICENCE_TEXT}")
configure_file(data/copyright.in ${CMAKE_BINARY_DIR}/data/copyright @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/data/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/vintaro)

# ---- Debian package: cpack -G DEB --config build/CPackConfig.cmake ---------------------------------------------
# Depends: the shared libraries the program links, as dpkg-shlibdeps finds them (run-time packages only),
# the PulseAudio client library the program opens on its first clip (dlopen, so shlibdeps cannot see it),
# and the CJK font the window draws its texts in. The Wayland platform plugin is only for Wayland desktops.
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
