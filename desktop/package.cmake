# The Debian package, made by scripts/package.sh: zvuchaika_<version>_amd64.deb.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zvuchaika)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Ukrainian text-to-speech reader and editor worked by ear")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Zvuchaika reads Ukrainian text aloud with diphone voices, stressing every\n"
    "word from large stress dictionaries that the user can correct. It is a\n"
    "rich-text editor that a blind or low-vision person works entirely by ear,\n"
    "a command-line tool (zvuchaika-say) and the dictionary builder\n"
    "(zvuchaika-dict).")
string(REPLACE ";" "" CPACK_DEBIAN_PACKAGE_DESCRIPTION "${CPACK_DEBIAN_PACKAGE_DESCRIPTION}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Zvuchaika developers <zvuchaika@localhost>")
set(CPACK_DEBIAN_PACKAGE_SECTION sound)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
# The libraries come from dpkg-shlibdeps; Qt's platform plugins are loaded
# at run time, so the window needs them named.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "speech-dispatcher, orca")
include(CPack)
