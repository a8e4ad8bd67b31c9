# The Debian package orv_<version>_<arch>.deb (./setup.sh package): the three programs in bin/ and
# their shipped files in share/orv/, laid out as the build tree has them beside Orv, so that
# settings/ShippedFiles.h finds them either way. Only what is listed here is installed, all of it
# in the component "orv"; the tests, benchmarks and test helpers are not.
if(ORV_LINK_ONLY)
    return()
endif()
include(GNUInstallDirs)
set(ORV_SHARE_DIR ${CMAKE_INSTALL_DATADIR}/orv)

foreach(program Orv Orvb orvsim)
    if(TARGET ${program})
        install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT orv)
    endif()
endforeach()

# A language module kl2.<EXT> for every language that has translations (i18n/CMakeLists.txt).
file(GLOB ORV_TRANSLATIONS CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/i18n/ts/*.ts)
set(ORV_MODULES)
foreach(translation IN LISTS ORV_TRANSLATIONS)
    string(REGEX REPLACE ".*_([A-Z]+)\\.ts$" "kl2.\\1" module ${translation})
    list(APPEND ORV_MODULES ${ORV_MODULES_DIR}/${module})
endforeach()
list(REMOVE_DUPLICATES ORV_MODULES)
install(FILES ${ORV_MODULES} DESTINATION ${ORV_SHARE_DIR} COMPONENT orv)

# The manual's pages and the pictures they show, as the build lays them out (i18n/CMakeLists.txt).
install(FILES ${ORV_MANUAL_FILES} DESTINATION ${ORV_SHARE_DIR}/help COMPONENT orv)
file(GLOB ORV_PICTURES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/settings/windows/pictures/*.bmp)
install(FILES ${ORV_PICTURES} DESTINATION ${ORV_SHARE_DIR} COMPONENT orv)

# The sample programs, also beside Orv in the build tree, as the installation has them.
file(GLOB ORV_SAMPLE_PROGRAMS CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/programs/samples/*.orvprog)
foreach(sample IN LISTS ORV_SAMPLE_PROGRAMS)
    get_filename_component(name ${sample} NAME)
    configure_file(${sample} ${ORV_MODULES_DIR}/programs/${name} COPYONLY)
endforeach()
install(FILES ${ORV_SAMPLE_PROGRAMS} DESTINATION ${ORV_SHARE_DIR}/programs COMPONENT orv)

set(ORV_PACKAGING_DIR ${PROJECT_SOURCE_DIR}/packaging)
install(FILES ${ORV_PACKAGING_DIR}/orv.desktop ${ORV_PACKAGING_DIR}/orvb.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT orv)
install(FILES ${ORV_PACKAGING_DIR}/orv.svg ${ORV_PACKAGING_DIR}/orvb.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps COMPONENT orv)
# systemd looks for user units under /usr/lib, whatever the libraries' folder is called.
install(FILES ${ORV_PACKAGING_DIR}/orvb.service DESTINATION lib/systemd/user COMPONENT orv)

set(ORV_PACKAGE_MAINTAINER "Orv developers <orv@localhost>"
    CACHE STRING "The Maintainer field of the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME orv)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_COMPONENTS_ALL orv)
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${ORV_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The debugging information stays in the build tree; the package carries the programs alone.
set(CPACK_STRIP_FILES ON)
# Loaded at run time, so dpkg-shlibdeps cannot see it: the archive's SQLite driver. The other
# plugins come with the libraries it does see: the platforms xcb and offscreen and the JPEG reader
# with libqt6gui6, the TLS backends with libqt6network6, the CUPS printer support with
# libqt6printsupport6; the office's pages and Chart.js are compiled into Orv.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6sql6-sqlite")
# Qt's own texts (the buttons of a box) in the operator's language; the manual opens in the
# desktop's browser through xdg-open; printing goes through CUPS.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, xdg-utils, cups-client")
# An archive on a PostgreSQL server shared by several machines.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "libqt6sql6-psql")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "supervisory software of a fruit sampling and grading machine")
# CPack puts the summary first and indents these lines itself.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Orv drives the machine's controller, reject station and barcode reader over
serial lines, grades fruit by weight into calibre and quality classes, shows
live totals and turns every lot into a stored, printed and exported delivery
note. Orvb is its print server; orvsim simulates the machine's devices on
pseudo-terminals.

The operator's account must be in the group dialout to open the serial
ports: adduser <operator> dialout, then log in again.")
include(CPack)
