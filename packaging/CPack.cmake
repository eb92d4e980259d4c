# The Debian package: `cpack -G DEB` in a build tree configured with
# -DCMAKE_INSTALL_PREFIX=/usr (scripts/package does both).
set(CPACK_PACKAGE_NAME kwekelo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR VELORIX)
set(CPACK_PACKAGE_CONTACT "VELORIX <info@velorix.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "quiz for young children: Dutch names of vegetables and fruit")
set(CPACK_PACKAGE_DESCRIPTION
"Kwekelo is a quiz for children aged four to eight that teaches the Dutch
names of vegetables and some fruits: name the picture, or find the picture
that goes with a word. Teachers can write their own questions and check
them with kwekelo-controle.")
set(CPACK_PACKAGE_HOMEPAGE_URL ${KWEKELO_WEBSITE})

# The program finds its content through the prefix compiled into it, so the
# package installs under that same prefix.
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
if(NOT CMAKE_INSTALL_PREFIX STREQUAL "/usr")
    message(STATUS "Kwekelo: a Debian package from this tree installs under ${CMAKE_INSTALL_PREFIX}; "
                   "configure with -DCMAKE_INSTALL_PREFIX=/usr for a normal one")
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_PACKAGE_NAME kwekelo)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "VELORIX <info@velorix.example>")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Not linked, but needed: the SoundFont the music plays with and the font
# that stands in for Arial.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "timgm6mb-soundfont, fonts-liberation2")
# The debug information stays in the build tree.
set(CPACK_STRIP_FILES ON)

include(CPack)
