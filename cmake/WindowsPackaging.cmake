# The Windows packages, both made from the Portable install component: the
# zip (`cpack -G ZIP`, the archive CPack makes on Windows) and the installer
# (the windows_installer target: NSIS, packaging/windows/vantori.nsi.in).
#
# On Windows the portable layout also carries what the programs load that
# Windows does not have: the Qt and MinGW runtime DLLs beside the programs,
# the windows platform plugin in platforms\ and the windowsvista style in
# styles\, found at install time from the programs' and plugins' own import
# tables (cmake/CopyWindowsRuntime.cmake), so no DLL list is kept here; and
# the licence texts of that runtime in licenses\. qt.conf points Qt at the
# program's own folder, never at the folder Qt was built into.
# Included from Packaging.cmake on Windows, before CPack.

set(vantori_windows_plugins "")
foreach(plugin IN ITEMS Qt6::QWindowsIntegrationPlugin Qt6::QWindowsVistaStylePlugin)
    if(NOT TARGET ${plugin})
        message(FATAL_ERROR "The Windows packages need ${plugin}; the Qt in CMAKE_PREFIX_PATH has none")
    endif()
    list(APPEND vantori_windows_plugins "$<TARGET_FILE:${plugin}>")
endforeach()

# Where the imports are looked for: Qt's DLLs, then the MinGW runtime the
# programs were linked with (libstdc++, libgcc, winpthread).
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-libgcc-file-name
                OUTPUT_VARIABLE vantori_libgcc OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
get_filename_component(vantori_gcc_runtime "${vantori_libgcc}" DIRECTORY)
set(vantori_runtime_folders
    "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}"
    "${vantori_gcc_runtime}"
    "/usr/x86_64-w64-mingw32/lib")
find_program(VANTORI_MINGW_OBJDUMP NAMES x86_64-w64-mingw32-objdump objdump REQUIRED)

set(program_names "")
foreach(program IN LISTS vantori_programs)
    list(APPEND program_names "$<TARGET_FILE_NAME:${program}>")
endforeach()

install(FILES ${PROJECT_SOURCE_DIR}/packaging/windows/qt.conf DESTINATION . COMPONENT Portable EXCLUDE_FROM_ALL)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/windows/THIRD-PARTY.txt
        DESTINATION licenses COMPONENT Portable EXCLUDE_FROM_ALL)
# Qt is under the LGPL 3 (which builds on the GPL 3); the MinGW runtime's
# terms are in its Debian copyright files.
install(FILES /usr/share/common-licenses/LGPL-3 /usr/share/common-licenses/GPL-3
        DESTINATION licenses COMPONENT Portable EXCLUDE_FROM_ALL)
install(FILES /usr/share/doc/gcc-mingw-w64-x86-64-posix-runtime/copyright
        DESTINATION licenses RENAME gcc-runtime-copyright.txt COMPONENT Portable EXCLUDE_FROM_ALL)
install(FILES /usr/share/doc/mingw-w64-x86-64-dev/copyright
        DESTINATION licenses RENAME mingw-w64-copyright.txt COMPONENT Portable EXCLUDE_FROM_ALL)
# After the programs: reads the installed copies' imports.
install(CODE "
    set(VANTORI_WINDOWS_PROGRAMS \"${program_names}\")
    set(VANTORI_WINDOWS_PLUGINS \"${vantori_windows_plugins}\")
    set(VANTORI_WINDOWS_RUNTIME_FOLDERS \"${vantori_runtime_folders}\")
    set(VANTORI_WINDOWS_OBJDUMP \"${VANTORI_MINGW_OBJDUMP}\")
    include(\"${PROJECT_SOURCE_DIR}/cmake/CopyWindowsRuntime.cmake\")"
    COMPONENT Portable EXCLUDE_FROM_ALL)

# The installer: the portable layout installed into a staging folder, then
# packed by makensis with an install and an uninstall list made from what is
# there, so that the uninstaller removes exactly what the installer put.
find_program(VANTORI_MAKENSIS makensis)
set(installer_stage "${CMAKE_BINARY_DIR}/packaging/installer-stage")
set(installer_file "${CMAKE_BINARY_DIR}/packages/vantori-${PROJECT_VERSION}-setup-windows-x86_64.exe")
configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/vantori.nsi.in ${CMAKE_BINARY_DIR}/packaging/vantori.nsi @ONLY)
add_custom_target(windows_installer
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${installer_stage}
    COMMAND ${CMAKE_COMMAND} --install ${CMAKE_BINARY_DIR} --component Portable --prefix ${installer_stage} --strip
    COMMAND ${CMAKE_COMMAND} -DSTAGE=${installer_stage} -DOUTPUT_DIR=${CMAKE_BINARY_DIR}/packaging
            -P ${PROJECT_SOURCE_DIR}/cmake/WriteInstallerLists.cmake
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/packages
    COMMAND "$<IF:$<BOOL:${VANTORI_MAKENSIS}>,${VANTORI_MAKENSIS},makensis-not-found-install-debian-nsis>"
            -V2 ${CMAKE_BINARY_DIR}/packaging/vantori.nsi
    DEPENDS ${vantori_programs}
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/packaging
    COMMENT "Making the installer ${installer_file}"
    VERBATIM)
