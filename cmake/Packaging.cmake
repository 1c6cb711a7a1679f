# What an install puts where, and the packages CPack makes of it. Included
# last from the top CMakeLists.txt, so that every target already exists.
#
# The layouts, as install components:
#  - Runtime, the default install: a system-wide layout under the prefix,
#    bin/vantori and, on Linux, the desktop entry, the icons, the AppStream
#    metadata, the man pages and the Debian documents under share/. There is
#    no ini/ folder beside bin/vantori, so the program keeps its setting in
#    the user's configuration folder. `cpack -G DEB` packages this one.
#  - Portable, only when asked for: the executable with its ini/ folder
#    beside it, README and LICENSE, as the build folder has them. The program
#    keeps its setting in that ini/ folder. `cpack -G TGZ` (ZIP on Windows)
#    packages this one; `cmake --install <build> --component Portable` lays
#    it out by hand.
#  - Bundle, only when asked for: the portable layout with the Qt libraries
#    and plugins it loads, for systems without Qt; see Bundle.cmake.

include(GNUInstallDirs)

set(VANTORI_RELEASE_DATE "2026-12-22")
set(VANTORI_RELEASE_DATE_RFC2822 "Tue, 22 Dec 2026 12:00:00 +0000")
# The same moment in seconds since 1970 (date -d "$RFC2822" +%s): the time
# every file in the packages carries unless SOURCE_DATE_EPOCH says another,
# so that the same tree always gives the same bytes.
set(VANTORI_RELEASE_EPOCH 1797940800)
set(VANTORI_CONTACT "The Vantori developers <hi@vantori.test>")

set(vantori_programs vantori)
if(TARGET vantori-cli)
    list(APPEND vantori_programs vantori-cli)
endif()
if(UNIX AND NOT APPLE)
    # Full RELRO: the dynamic linker resolves every symbol at start and then
    # makes the offset table read-only.
    foreach(program IN LISTS vantori_programs)
        target_link_options(${program} PRIVATE LINKER:-z,relro LINKER:-z,now)
    endforeach()
    # No RUNPATH on an installed program: the system-wide and the portable
    # layouts take Qt from the system's library folders, and the
    # self-contained archive sets its own (cmake/CopyBundleLibraries.cmake).
    # qt_standard_project_setup() would give them $ORIGIN:$ORIGIN/../lib.
    set_target_properties(${vantori_programs} PROPERTIES INSTALL_RPATH "")
endif()

# Folders made by an install do not depend on the umask of whoever runs it.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

install(TARGETS ${vantori_programs} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT Runtime)
if(UNIX AND NOT APPLE AND CMAKE_OBJCOPY)
    # A stripped install drops the compilers' version notes as well, as
    # Debian's own packaging does.
    foreach(program IN LISTS vantori_programs)
        install(CODE "
            if(CMAKE_INSTALL_DO_STRIP)
                execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment --remove-section=.note
                    \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/$<TARGET_FILE_NAME:${program}>\"
                    COMMAND_ERROR_IS_FATAL ANY)
            endif()" COMPONENT Runtime)
    endforeach()
endif()

install(TARGETS ${vantori_programs} RUNTIME DESTINATION . COMPONENT Portable EXCLUDE_FROM_ALL)
install(FILES ${PROJECT_SOURCE_DIR}/ini/startup.vtr DESTINATION ini COMPONENT Portable EXCLUDE_FROM_ALL)
install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/LICENSE
        DESTINATION . COMPONENT Portable EXCLUDE_FROM_ALL)

if(UNIX AND NOT APPLE)
    set(generated "${CMAKE_BINARY_DIR}/packaging")
    set(docdir "${CMAKE_INSTALL_DATADIR}/doc/vantori")

    # The desktop entry and the metadata, translated: packaging/desktop.
    add_subdirectory(${PROJECT_SOURCE_DIR}/packaging/desktop ${CMAKE_BINARY_DIR}/packaging/desktop)
    install(FILES ${VANTORI_DESKTOP_ENTRY} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT Runtime)
    # "Open With" offers Vantori for bitmaps through the entry's MimeType, but
    # it is no viewer: an empty list of mailcap entries under the entry's
    # name keeps update-mime from making one of it, which run-mailcap (and
    # so "see" and mutt) would pick to view any BMP.
    install(FILES ${PROJECT_SOURCE_DIR}/packaging/mime-packages
            DESTINATION lib/mime/packages RENAME ${VANTORI_APP_ID} COMPONENT Runtime)
    # The icons are named by the desktop id, the name the desktop entry, the
    # metadata and the program itself (QIcon::fromTheme) ask the theme for.
    foreach(size 16 32 48 64 128 256)
        install(FILES ${PROJECT_SOURCE_DIR}/assets/icons/hicolor/${size}x${size}/apps/vantori.png
                DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
                RENAME ${VANTORI_APP_ID}.png COMPONENT Runtime)
    endforeach()
    install(FILES ${PROJECT_SOURCE_DIR}/assets/icons/hicolor/scalable/apps/vantori.svg
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
            RENAME ${VANTORI_APP_ID}.svg COMPONENT Runtime)

    install(FILES ${VANTORI_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT Runtime)

    # Debian wants the man page and the changelog compressed with gzip -9n:
    # no name or time in the header, so the same input gives the same bytes.
    find_program(VANTORI_GZIP gzip REQUIRED)
    # A native package: it is built by the program's own developers from
    # their tree, so the version is the project's, with no Debian revision,
    # and the Debian changelog is installed as changelog.gz.
    set(CPACK_DEBIAN_PACKAGE_VERSION "${PROJECT_VERSION}")
    configure_file(${PROJECT_SOURCE_DIR}/packaging/vantori.1.in ${generated}/vantori.1 @ONLY)
    configure_file(${PROJECT_SOURCE_DIR}/packaging/changelog.Debian.in ${generated}/changelog.Debian @ONLY)
    foreach(name vantori.1 changelog.Debian)
        execute_process(COMMAND ${VANTORI_GZIP} -9 -n -c ${generated}/${name}
                        OUTPUT_FILE ${generated}/${name}.gz COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
    # The README is the user's page; in the doc folder it is compressed as
    # dh_compress would, and made again whenever it changes.
    execute_process(COMMAND ${VANTORI_GZIP} -9 -n -c ${PROJECT_SOURCE_DIR}/README.md
                    OUTPUT_FILE ${generated}/README.md.gz COMMAND_ERROR_IS_FATAL ANY)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/README.md)
    install(FILES ${generated}/vantori.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT Runtime)
    if(TARGET vantori-cli)
        configure_file(${PROJECT_SOURCE_DIR}/packaging/vantori-cli.1.in ${generated}/vantori-cli.1 @ONLY)
        execute_process(COMMAND ${VANTORI_GZIP} -9 -n -c ${generated}/vantori-cli.1
                        OUTPUT_FILE ${generated}/vantori-cli.1.gz COMMAND_ERROR_IS_FATAL ANY)
        install(FILES ${generated}/vantori-cli.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT Runtime)

        # Shell completions, where each shell looks for those of packages.
        set(completions ${PROJECT_SOURCE_DIR}/packaging/completions)
        install(FILES ${completions}/vantori-cli.bash DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions
                RENAME vantori-cli COMPONENT Runtime)
        install(FILES ${completions}/vantori-cli.fish DESTINATION ${CMAKE_INSTALL_DATADIR}/fish/vendor_completions.d
                COMPONENT Runtime)
        # zsh reads packages' completions from vendor-completions under /usr
        # (Debian's place) but site-functions under any other prefix; the
        # prefix is known only when the install runs (cpack installs to /usr).
        install(CODE "
            if(CMAKE_INSTALL_PREFIX STREQUAL \"/usr\")
                set(zsh_folder vendor-completions)
            else()
                set(zsh_folder site-functions)
            endif()
            file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/zsh/\${zsh_folder}\"
                 TYPE FILE FILES \"${completions}/_vantori-cli\")" COMPONENT Runtime)
    endif()

    install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright ${generated}/README.md.gz
            DESTINATION ${docdir} COMPONENT Runtime)
    install(FILES ${generated}/changelog.Debian.gz DESTINATION ${docdir} RENAME changelog.gz COMPONENT Runtime)
endif()

# The self-contained archive, a third layout (Bundle): see cmake/Bundle.cmake.
include(Bundle)
# The Windows zip and installer: see cmake/WindowsPackaging.cmake.
if(WIN32)
    include(WindowsPackaging)
endif()

set(CPACK_PACKAGE_NAME vantori)
set(CPACK_PACKAGE_VENDOR "The Vantori developers")
set(CPACK_PACKAGE_CONTACT "${VANTORI_CONTACT}")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://www.vantori.test/")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "crosshair installer for the game Tribes")
# Lines of at most 80 characters; an empty line separates paragraphs.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
    "The PC game Tribes draws its aiming crosshair from h_reticle.bmp in its"
    "base folder. Vantori lets you browse your disks for bitmaps, preview one,"
    "and install it as the game's crosshair, or remove it to get the game's own"
    "crosshair back."
    ""
    "The crosshair file is replaced in one step, so it is always either the old"
    "bitmap whole or the new one whole. The game's base folder is remembered"
    "between runs, in the user's configuration folder.")
set(CPACK_RESOURCE_FILE_LICENSE "${PROJECT_SOURCE_DIR}/LICENSE")
set(CPACK_RESOURCE_FILE_README "${PROJECT_SOURCE_DIR}/README.md")
set(CPACK_STRIP_FILES ON)
string(TOLOWER "${CMAKE_SYSTEM_NAME}-${CMAKE_SYSTEM_PROCESSOR}" CPACK_SYSTEM_NAME)
set(CPACK_PACKAGE_FILE_NAME "vantori-${PROJECT_VERSION}-${CPACK_SYSTEM_NAME}")
set(CPACK_PACKAGE_DIRECTORY "${CMAKE_BINARY_DIR}/packages")
# Which layout each generator packages (see the top of this file).
set(CPACK_PROJECT_CONFIG_FILE "${PROJECT_SOURCE_DIR}/packaging/CPackGenerators.cmake")
set(CPACK_VANTORI_RELEASE_EPOCH "${VANTORI_RELEASE_EPOCH}")

if(WIN32)
    set(CPACK_GENERATOR ZIP)
else()
    set(CPACK_GENERATOR TGZ)
endif()
if(UNIX AND NOT APPLE)
    list(APPEND CPACK_GENERATOR DEB)
    set(CPACK_DEBIAN_PACKAGE_NAME vantori)
    set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
    # A tool for a game rather than a game: it lives in /usr/bin, not /usr/games.
    set(CPACK_DEBIAN_PACKAGE_SECTION utils)
    set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
    # dpkg-shlibdeps finds the Qt, C++ and C libraries the programs link.
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
    set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
endif()

include(CPack)
