# A Debian package of the installed game: cpack -G DEB in the build folder.
set(CPACK_PACKAGE_NAME zandrel)
set(CPACK_PACKAGE_VENDOR "The Zandrel developers")
set(CPACK_PACKAGE_CONTACT "The Zandrel developers <games@zandrel.net>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "casual puzzle game on a wheel of coloured blocks")
set(CPACK_PACKAGE_DESCRIPTION
    "Turn the rings and slide the segments of a round wheel of coloured blocks to line up three or more of a colour, and set off cascades, bombs and magic essence. Relaxed, Arcade and Puzzle Mode.")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://zandrel.net/")
set(CPACK_PACKAGE_INSTALL_DIRECTORY zandrel)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
find_program(DPKG_SHLIBDEPS dpkg-shlibdeps)
if(DPKG_SHLIBDEPS)
  # The libraries the program links, as dependencies of the package.
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
endif()
include(CPack)
