# Installing and packaging: the tool, mv47ctl and the module simulator in bin/, the desktop files
# from data/, the manual pages and Debian's documentation files from packaging/, and a Debian
# package built with `cpack -G DEB`.
include(GNUInstallDirs)

install(TARGETS mv47tool mv47ctl mv47-sim RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

set(CPACK_PACKAGE_NAME mv47tool)
set(CPACK_PACKAGE_VENDOR "MV47 tool developers")
set(CPACK_PACKAGE_CONTACT "MV47 tool developers <mv47tool@example.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Setup and test tool for the MV47 GPRS/SMS serial module")
# The long description, wrapped as dpkg shows it; a line holding only "." parts paragraphs.
file(READ ${CMAKE_SOURCE_DIR}/packaging/description CPACK_PACKAGE_DESCRIPTION)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
    ${CMAKE_SOURCE_DIR}/packaging/description)
set(CPACK_PACKAGE_INSTALL_DIRECTORY mv47tool)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.example.com/")
# Linked libraries are found by dpkg-shlibdeps (Qt's X11 platform plugin comes with libqt6gui6);
# what the tool loads at run time is named here: the SVG icon plugin, Qt's own Chinese texts and
# the Simplified Chinese faces.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6, qt6-translations-l10n, fonts-noto-cjk")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
include(CPack)
