# `make package`: a Debian package of the window program and jisuanji-keys,
# with manual pages, desktop entry, AppStream metadata, icons, copyright and
# changelog. Dependencies on shared libraries are computed by dpkg-shlibdeps.
include(GNUInstallDirs)

set(doc_dir ${CMAKE_INSTALL_DATADIR}/doc/jisuanji)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/copyright DESTINATION ${doc_dir})
install(FILES ${CMAKE_CURRENT_LIST_DIR}/org.jisuanji.calculator.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Compressed as Debian wants them: gzip -9, no name or time stamp inside.
set(compressed ${CMAKE_BINARY_DIR}/packaging)
file(MAKE_DIRECTORY ${compressed})
foreach(source man/jisuanji.1 man/jisuanji-keys.1 changelog)
    get_filename_component(name ${source} NAME)
    add_custom_command(OUTPUT ${compressed}/${name}.gz
        COMMAND gzip -9nc ${CMAKE_CURRENT_LIST_DIR}/${source} > ${compressed}/${name}.gz
        DEPENDS ${CMAKE_CURRENT_LIST_DIR}/${source})
    list(APPEND compressed_files ${compressed}/${name}.gz)
endforeach()
add_custom_target(package_files ALL DEPENDS ${compressed_files})
install(FILES ${compressed}/jisuanji.1.gz ${compressed}/jisuanji-keys.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${compressed}/changelog.gz DESTINATION ${doc_dir})

# Stripped as Debian's tools strip: no compiler notes left behind.
install(CODE [[
    if(CMAKE_INSTALL_DO_STRIP)
        foreach(program jisuanji jisuanji-keys)
            execute_process(COMMAND objcopy --remove-section=.comment --remove-section=.note
                "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/bin/${program}" COMMAND_ERROR_IS_FATAL ANY)
        endforeach()
    endif()
]])

set(CPACK_PACKAGE_NAME jisuanji)
set(CPACK_PACKAGE_VENDOR "jisuanji developers")
set(CPACK_PACKAGE_CONTACT "jisuanji developers <jisuanji@example.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "classic calculator with Traditional Chinese captions")
set(CPACK_PACKAGE_DESCRIPTION "jisuanji (計算機) rebuilds, key for key, a classic fixed-size calculator
window: ten digit keys, four operator keys and no equals key, Sin, Cos and
Tan in degrees, the natural logarithm, square root, square, Hex, Oct, sign,
backspace and clear keys, over a yellow display. It keeps the old program's
number entry, value kinds and text forms; a run-time error is reported and
the calculator goes on.

The package also holds jisuanji-keys, which presses the calculator's keys
without a window and prints the display after each one, for scripts.")
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What dpkg-shlibdeps cannot see: the platform plugins Qt loads at run
# time, and the fonts the window draws with.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-arphic-uming, fonts-dejavu-core, fonts-dejavu-extra")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
set(CPACK_STRIP_FILES ON)
include(CPack)
