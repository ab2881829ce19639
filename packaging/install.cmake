# What `cmake --install` puts beside the programs: manual pages and AppStream
# metadata (the desktop entry and icons are the window's, src/app). The
# copyright and changelog are the Debian package's own (debian/).
include(GNUInstallDirs)

install(FILES ${CMAKE_CURRENT_LIST_DIR}/org.jisuanji.calculator.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Compressed as Debian wants them: gzip -9, no name or time stamp inside.
set(compressed ${CMAKE_BINARY_DIR}/packaging)
file(MAKE_DIRECTORY ${compressed})
foreach(source man/jisuanji.1 man/jisuanji-keys.1)
    get_filename_component(name ${source} NAME)
    add_custom_command(OUTPUT ${compressed}/${name}.gz
        COMMAND gzip -9nc ${CMAKE_CURRENT_LIST_DIR}/${source} > ${compressed}/${name}.gz
        DEPENDS ${CMAKE_CURRENT_LIST_DIR}/${source})
    list(APPEND compressed_files ${compressed}/${name}.gz)
endforeach()
add_custom_target(package_files ALL DEPENDS ${compressed_files})
install(FILES ${compressed}/jisuanji.1.gz ${compressed}/jisuanji-keys.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# Stripped as Debian's tools strip: no compiler notes left behind.
install(CODE [[
    if(CMAKE_INSTALL_DO_STRIP)
        foreach(program jisuanji jisuanji-keys)
            execute_process(COMMAND objcopy --remove-section=.comment --remove-section=.note
                "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/bin/${program}" COMMAND_ERROR_IS_FATAL ANY)
        endforeach()
    endif()
]])
