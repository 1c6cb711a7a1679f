# What every target of the project is compiled with, tests, benchmarks and
# fuzz targets included: the compilers' warnings and Qt's switches that turn
# implicit conversions into compile errors. Each target links
# vantori_build_options; vantori_check_build_options(), run at the end of the
# top CMakeLists.txt, fails the configure when one does not.
add_library(vantori_build_options INTERFACE)
if(MSVC)
    target_compile_options(vantori_build_options INTERFACE /W4)
else()
    target_compile_options(vantori_build_options INTERFACE -Wall -Wextra -Wpedantic)
endif()
# Text made from a char * says its encoding (QStringLiteral, QLatin1String),
# and a QUrl is never made from a QString without saying how to read it.
target_compile_definitions(vantori_build_options INTERFACE QT_NO_CAST_FROM_ASCII QT_NO_URL_CAST_FROM_STRING)
# Optimised builds check the buffer sizes of the C library calls the program
# makes itself (readlink, memcpy), as Debian builds its packages;
# the sanitizers check more than that on their own.
if(NOT MSVC AND NOT VANTORI_SANITIZE)
    target_compile_definitions(vantori_build_options
                               INTERFACE $<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:_FORTIFY_SOURCE=2>)
endif()

# The distribution's hardening, as its own packages are built: the flags
# dpkg-buildflags gives (on Debian: -fstack-protector-strong -Wformat
# -Werror=format-security, relro at link time; the source folder mapped to
# "." so that the build's own path is in no file), or the same by hand where
# there is no dpkg. Its optimisation and debug choices are left to the build
# type, and _FORTIFY_SOURCE to the rule above. Not for the sanitizer builds,
# which check more than this and mind no distribution.
if(UNIX AND NOT APPLE AND NOT VANTORI_SANITIZE)
    find_program(VANTORI_DPKG_BUILDFLAGS dpkg-buildflags)
    set(hardening_compile "")
    set(hardening_link "")
    if(VANTORI_DPKG_BUILDFLAGS)
        foreach(kind CXXFLAGS CPPFLAGS LDFLAGS)
            execute_process(COMMAND ${VANTORI_DPKG_BUILDFLAGS} --get ${kind}
                            WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE flags
                            OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
            separate_arguments(flags UNIX_COMMAND "${flags}")
            list(FILTER flags EXCLUDE REGEX "^-(O[0-9sgz]?|g[0-9]*|D_FORTIFY_SOURCE=.*|U_FORTIFY_SOURCE)$")
            if(kind STREQUAL "LDFLAGS")
                list(APPEND hardening_link ${flags})
            else()
                list(APPEND hardening_compile ${flags})
            endif()
        endforeach()
    else()
        set(hardening_compile -fstack-protector-strong -Wformat -Werror=format-security
                              "-ffile-prefix-map=${PROJECT_SOURCE_DIR}=.")
        set(hardening_link -Wl,-z,relro)
    endif()
    target_compile_options(vantori_build_options INTERFACE ${hardening_compile})
    target_link_options(vantori_build_options INTERFACE ${hardening_link})
    message(STATUS "Hardening: ${hardening_compile} ${hardening_link}")
endif()

# The version and the desktop id, for the programs and the tests that check them.
configure_file(${CMAKE_CURRENT_LIST_DIR}/vantoriversion.h.in ${PROJECT_BINARY_DIR}/generated/vantoriversion.h @ONLY)
add_library(vantori_version INTERFACE)
target_include_directories(vantori_version INTERFACE ${PROJECT_BINARY_DIR}/generated)

function(_vantori_check_directory dir)
    get_property(targets DIRECTORY "${dir}" PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        # Qt's own object libraries holding compiled resources are not ours.
        get_target_property(resource ${target} _qt_resource_name)
        if(NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$" OR resource)
            continue()
        endif()
        get_target_property(links ${target} LINK_LIBRARIES)
        if(NOT "vantori_build_options" IN_LIST links)
            message(FATAL_ERROR "${target} (${dir}) does not link vantori_build_options: add "
                                "target_link_libraries(${target} PRIVATE vantori_build_options)")
        endif()
    endforeach()
    get_property(subdirectories DIRECTORY "${dir}" PROPERTY SUBDIRECTORIES)
    foreach(subdirectory IN LISTS subdirectories)
        _vantori_check_directory("${subdirectory}")
    endforeach()
endfunction()

# Fails when a target of the tree compiles without vantori_build_options.
function(vantori_check_build_options)
    _vantori_check_directory("${PROJECT_SOURCE_DIR}")
endfunction()
