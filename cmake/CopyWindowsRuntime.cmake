# Runs at install time for the Portable component on Windows
# (cmake/WindowsPackaging.cmake): copies the Qt plugins into platforms\ and
# styles\, then every DLL the programs and those plugins import, found in
# the given folders, beside the programs. An import found in none of them
# is Windows' own (kernel32, user32, the api-ms-win sets...).
#
# Given: VANTORI_WINDOWS_PROGRAMS (file names at the top of the install),
# VANTORI_WINDOWS_PLUGINS (the plugins' paths), VANTORI_WINDOWS_RUNTIME_FOLDERS,
# VANTORI_WINDOWS_OBJDUMP.

# An install script sets no policies; this file's own (include() scopes them).
cmake_policy(VERSION 3.25)
set(root "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")

set(modules "")
foreach(plugin IN LISTS VANTORI_WINDOWS_PLUGINS)
    get_filename_component(folder "${plugin}" DIRECTORY)
    get_filename_component(folder "${folder}" NAME)
    get_filename_component(name "${plugin}" NAME)
    file(INSTALL DESTINATION "${root}/${folder}" TYPE SHARED_LIBRARY FILES "${plugin}")
    list(APPEND modules "${root}/${folder}/${name}")
endforeach()
set(executables "")
foreach(program IN LISTS VANTORI_WINDOWS_PROGRAMS)
    list(APPEND executables "${root}/${program}")
endforeach()

# Reading PE imports from Linux: CMake has to be told the platform and tool.
set(CMAKE_GET_RUNTIME_DEPENDENCIES_PLATFORM "windows+pe")
set(CMAKE_GET_RUNTIME_DEPENDENCIES_TOOL "objdump")
set(CMAKE_GET_RUNTIME_DEPENDENCIES_COMMAND "${VANTORI_WINDOWS_OBJDUMP}")

# CMake compares the imported names in lower case, as Windows does, but
# looks them up in folders on a file system that minds letter case
# (Qt6Core.dll): each name left over is looked for again here, ignoring
# case, and what is found is read for its own imports in the next round.
foreach(folder IN LISTS VANTORI_WINDOWS_RUNTIME_FOLDERS)
    file(GLOB dlls LIST_DIRECTORIES false "${folder}/*.dll")
    foreach(dll IN LISTS dlls)
        get_filename_component(name "${dll}" NAME)
        string(TOLOWER "${name}" lower)
        if(NOT DEFINED dll_${lower})
            set(dll_${lower} "${dll}")
        endif()
    endforeach()
endforeach()

set(libraries "")
# A round for each level of imports; Qt's are three deep.
foreach(round RANGE 10)
    file(GET_RUNTIME_DEPENDENCIES
        EXECUTABLES ${executables}
        MODULES ${modules}
        LIBRARIES ${libraries}
        DIRECTORIES ${VANTORI_WINDOWS_RUNTIME_FOLDERS}
        PRE_EXCLUDE_REGEXES "^api-ms-win-.*" "^ext-ms-.*"
        RESOLVED_DEPENDENCIES_VAR resolved
        UNRESOLVED_DEPENDENCIES_VAR windows_own
        CONFLICTING_DEPENDENCIES_PREFIX conflicting)
    foreach(name IN LISTS conflicting_FILENAMES)
        # The same DLL in two folders: the first folder given wins.
        list(GET conflicting_${name} 0 first)
        list(APPEND resolved "${first}")
    endforeach()
    set(added FALSE)
    set(left "")
    foreach(name IN LISTS windows_own)
        string(TOLOWER "${name}" lower)
        if(DEFINED dll_${lower})
            if(NOT dll_${lower} IN_LIST libraries)
                list(APPEND libraries "${dll_${lower}}")
                set(added TRUE)
            endif()
        else()
            list(APPEND left "${name}")
        endif()
    endforeach()
    if(NOT added)
        break()
    endif()
endforeach()
set(found ${resolved} ${libraries})
set(windows_own ${left})
if(NOT found)
    message(FATAL_ERROR "No DLL of Qt or MinGW found for ${executables} in ${VANTORI_WINDOWS_RUNTIME_FOLDERS}")
endif()
list(REMOVE_DUPLICATES found)
file(INSTALL DESTINATION "${root}" TYPE SHARED_LIBRARY FILES ${found})
list(SORT windows_own CASE INSENSITIVE)
string(JOIN " " windows_own_text ${windows_own})
message(STATUS "Left to Windows: ${windows_own_text}")

if(CMAKE_INSTALL_DO_STRIP)
    # The copies only; the programs are stripped by their own install rule.
    find_program(strip_tool x86_64-w64-mingw32-strip)
    if(strip_tool)
        foreach(file IN LISTS found modules)
            get_filename_component(name "${file}" NAME)
            if(EXISTS "${root}/${name}")
                execute_process(COMMAND "${strip_tool}" --strip-unneeded "${root}/${name}" COMMAND_ERROR_IS_FATAL ANY)
            else()
                execute_process(COMMAND "${strip_tool}" --strip-unneeded "${file}" COMMAND_ERROR_IS_FATAL ANY)
            endif()
        endforeach()
    endif()
endif()
