# The Debian package: `cpack -G DEB` in a build tree (scripts/package).
set(CPACK_PACKAGE_NAME kwekelo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR VELORIX)
set(CPACK_PACKAGE_CONTACT "VELORIX <${KWEKELO_MAIL}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "quiz for young children: Dutch names of vegetables and fruit")
set(CPACK_PACKAGE_DESCRIPTION
"Kwekelo is a quiz for children aged four to eight that teaches the Dutch
names of vegetables and some fruits: name the picture, or find the picture
that goes with a word. Teachers can write their own questions and check
them with kwekelo-controle.")
set(CPACK_PACKAGE_HOMEPAGE_URL ${KWEKELO_WEBSITE})

# The program finds its content relative to its own folder, so the package
# installs under /usr whatever prefix the tree was configured for.
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)

set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_PACKAGE_NAME kwekelo)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "VELORIX <${KWEKELO_MAIL}>")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Not linked, but needed: the SoundFont the music plays with and the font
# that stands in for Arial.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "timgm6mb-soundfont, fonts-liberation2")
# The debug information stays in the build tree.
set(CPACK_STRIP_FILES ON)

include(CPack)
