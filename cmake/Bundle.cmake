# The self-contained archive for Linux: the portable layout (the programs at
# the top with ini/ beside them, README, LICENSE), the desktop entry and
# icons with the step that adds them to the user's menu, plus the Qt libraries the
# programs load, the xcb platform plugin, the compose input method plugin and
# every library those load, except the host's own ones listed in
# packaging/bundle-host-libraries.txt. The programs find lib/ through their
# RUNPATH ($ORIGIN/lib) and Qt finds plugins/ through qt.conf beside them, so
# it runs wherever it is unpacked, with no launcher script and no Qt
# installed.
#
# It is the Bundle install component; `cmake --build <build> --target bundle`
# packs it as <build>/packages/vantori-<version>-bundle-linux-<arch>.tar.xz.
# Included from Packaging.cmake before CPack.

if(NOT (UNIX AND NOT APPLE))
    return()
endif()

# The Qt plugins the bundle carries, under Qt's plugin folder. The xcb
# plugin's GL integrations are left out: the windows are drawn without
# OpenGL, and without them the plugin draws through plain X.
set(vantori_bundle_plugins
    platforms/libqxcb.so
    platforminputcontexts/libcomposeplatforminputcontextplugin.so)
set(plugin_args "")
foreach(plugin IN LISTS vantori_bundle_plugins)
    get_filename_component(folder "${plugin}" DIRECTORY)
    list(APPEND plugin_args "${folder}=${QT6_INSTALL_PREFIX}/${QT6_INSTALL_PLUGINS}/${plugin}")
endforeach()

set(program_names "")
foreach(program IN LISTS vantori_programs)
    list(APPEND program_names "$<TARGET_FILE_NAME:${program}>")
endforeach()

install(TARGETS ${vantori_programs} RUNTIME DESTINATION . COMPONENT Bundle EXCLUDE_FROM_ALL)
install(FILES ${PROJECT_SOURCE_DIR}/ini/startup.vtr DESTINATION ini COMPONENT Bundle EXCLUDE_FROM_ALL)
install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_SOURCE_DIR}/packaging/qt.conf
        DESTINATION . COMPONENT Bundle EXCLUDE_FROM_ALL)
# The desktop entry and the icons as the system-wide install has them, under
# share/, and the step that puts them into the user's own menu
# (install-menu-entry, which --help names when it is there).
install(PROGRAMS ${PROJECT_SOURCE_DIR}/packaging/install-menu-entry DESTINATION . COMPONENT Bundle EXCLUDE_FROM_ALL)
install(FILES ${VANTORI_DESKTOP_ENTRY} DESTINATION share/applications COMPONENT Bundle EXCLUDE_FROM_ALL)
foreach(size 16 32 48 64 128 256)
    install(FILES ${PROJECT_SOURCE_DIR}/assets/icons/hicolor/${size}x${size}/apps/vantori.png
            DESTINATION share/icons/hicolor/${size}x${size}/apps RENAME ${VANTORI_APP_ID}.png
            COMPONENT Bundle EXCLUDE_FROM_ALL)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/assets/icons/hicolor/scalable/apps/vantori.svg
        DESTINATION share/icons/hicolor/scalable/apps RENAME ${VANTORI_APP_ID}.svg COMPONENT Bundle EXCLUDE_FROM_ALL)
# After the programs, so that it sets RUNPATH on the installed (stripped) copies.
install(CODE "
    set(VANTORI_BUNDLE_PROGRAMS \"${program_names}\")
    set(VANTORI_BUNDLE_PLUGINS \"${plugin_args}\")
    set(VANTORI_BUNDLE_HOST_LIBRARIES \"${PROJECT_SOURCE_DIR}/packaging/bundle-host-libraries.txt\")
    include(\"${PROJECT_SOURCE_DIR}/cmake/CopyBundleLibraries.cmake\")"
    COMPONENT Bundle EXCLUDE_FROM_ALL)

# xz packs it to two thirds of what gzip makes of it; most of it is ICU's data.
add_custom_target(bundle
    COMMAND ${CMAKE_CPACK_COMMAND} --config ${CMAKE_BINARY_DIR}/CPackConfig.cmake -G TXZ -D VANTORI_BUNDLE=ON
            -B ${CMAKE_BINARY_DIR}/packages
    DEPENDS ${vantori_programs}
    COMMENT "Packing the self-contained archive into ${CMAKE_BINARY_DIR}/packages"
    VERBATIM)
