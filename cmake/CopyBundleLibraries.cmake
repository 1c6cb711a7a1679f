# Runs at install time for the Bundle component (cmake/Bundle.cmake): copies
# the Qt plugins into plugins/, every library the programs and the plugins
# load into lib/, except the host's own (packaging/bundle-host-libraries.txt),
# and sets RUNPATH on each copied file so that it finds those in lib/. A
# RUNPATH applies to an object's own dependencies only, not to those of the
# libraries it loads, so every file gets one.
#
# Given: VANTORI_BUNDLE_PROGRAMS (file names at the top of the install),
# VANTORI_BUNDLE_PLUGINS (folder=path entries), VANTORI_BUNDLE_HOST_LIBRARIES
# (the list file).

# Looked for here rather than when configuring, so that installing it later
# is enough.
find_program(VANTORI_PATCHELF patchelf)
if(NOT VANTORI_PATCHELF)
    message(FATAL_ERROR "The self-contained archive needs patchelf (Debian package patchelf)")
endif()
set(root "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")

# The host's sonames, each as a regular expression for the whole name.
file(STRINGS "${VANTORI_BUNDLE_HOST_LIBRARIES}" lines REGEX "^[^# \t]")
set(host_regexes "")
foreach(line IN LISTS lines)
    string(REGEX MATCH "^[^ \t]+" soname "${line}")
    string(REGEX REPLACE "([.+])" "\\\\\\1" escaped "${soname}")
    list(APPEND host_regexes "^${escaped}$")
endforeach()
if(NOT host_regexes)
    message(FATAL_ERROR "${VANTORI_BUNDLE_HOST_LIBRARIES} names no library")
endif()

set(programs "")
foreach(name IN LISTS VANTORI_BUNDLE_PROGRAMS)
    list(APPEND programs "${root}/${name}")
endforeach()

set(plugins "")
foreach(entry IN LISTS VANTORI_BUNDLE_PLUGINS)
    string(REGEX MATCH "^[^=]+" folder "${entry}")
    string(REGEX REPLACE "^[^=]+=" "" source "${entry}")
    get_filename_component(name "${source}" NAME)
    file(MAKE_DIRECTORY "${root}/plugins/${folder}")
    file(COPY_FILE "${source}" "${root}/plugins/${folder}/${name}")
    list(APPEND plugins "${root}/plugins/${folder}/${name}")
endforeach()

file(GET_RUNTIME_DEPENDENCIES
    EXECUTABLES ${programs}
    MODULES ${plugins}
    PRE_EXCLUDE_REGEXES ${host_regexes}
    RESOLVED_DEPENDENCIES_VAR libraries
    UNRESOLVED_DEPENDENCIES_VAR unresolved
    CONFLICTING_DEPENDENCIES_PREFIX conflicting)
if(unresolved)
    message(FATAL_ERROR "Libraries the bundle needs are not installed here: ${unresolved}")
endif()
foreach(name IN LISTS conflicting_FILENAMES)
    message(FATAL_ERROR "Two different files are called ${name}: ${conflicting_${name}}")
endforeach()

# Under its soname, as the dynamic linker looks it up; the content, not the link.
file(MAKE_DIRECTORY "${root}/lib")
set(copies "")
foreach(library IN LISTS libraries)
    get_filename_component(name "${library}" NAME)
    file(COPY_FILE "${library}" "${root}/lib/${name}")
    list(APPEND copies "${root}/lib/${name}")
endforeach()

function(set_runpath runpath)
    foreach(file IN LISTS ARGN)
        execute_process(COMMAND "${VANTORI_PATCHELF}" --set-rpath "${runpath}" "${file}" COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
endfunction()
set_runpath("\$ORIGIN/lib" ${programs})
set_runpath("\$ORIGIN" ${copies})
set_runpath("\$ORIGIN/../../lib" ${plugins})
list(LENGTH copies count)
message(STATUS "Bundle: ${count} libraries in ${root}/lib")
