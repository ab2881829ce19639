# `make package`: a Debian package of the window program, its desktop entry
# and icons.
set(CPACK_PACKAGE_NAME jisuanji)
set(CPACK_PACKAGE_VENDOR "jisuanji developers")
set(CPACK_PACKAGE_CONTACT "jisuanji developers <jisuanji@example.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "計算機: a classic scientific calculator with Traditional Chinese captions")
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libqt6widgets6 (>= 6.2), libqt6gui6 (>= 6.2), libqt6core6 (>= 6.2), qt6-qpa-plugins, libstdc++6, libc6, fonts-arphic-uming, fonts-dejavu-core, fonts-dejavu-extra")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
set(CPACK_STRIP_FILES ON)
include(CPack)
