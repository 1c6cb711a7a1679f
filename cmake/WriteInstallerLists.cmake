# Writes the installer's two lists from the staged portable layout
# (cmake/WindowsPackaging.cmake): install-files.nsh, a File line for each
# file in its folder, and uninstall-files.nsh, a Delete for each file and an
# RMDir for each folder, deepest first. RMDir without /r leaves a folder
# that holds anything the program wrote there (kept crosshairs in ini\).
#
# Given: STAGE, OUTPUT_DIR.

file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE "${STAGE}" "${STAGE}/*")
list(SORT files)
if(NOT files)
    message(FATAL_ERROR "Nothing staged in ${STAGE}")
endif()
set(install "")
set(uninstall "")
set(folders "")
set(current "-")
foreach(file IN LISTS files)
    get_filename_component(folder "${file}" DIRECTORY)
    string(REPLACE "/" "\\" folder_native "${folder}")
    string(REPLACE "/" "\\" file_native "${file}")
    if(NOT folder STREQUAL current)
        if(folder STREQUAL "")
            string(APPEND install "SetOutPath \"$INSTDIR\"\n")
        else()
            string(APPEND install "SetOutPath \"$INSTDIR\\${folder_native}\"\n")
            list(APPEND folders "${folder}")
        endif()
        set(current "${folder}")
    endif()
    string(APPEND install "File \"${STAGE}/${file}\"\n")
    string(APPEND uninstall "Delete \"$INSTDIR\\${file_native}\"\n")
endforeach()
list(REMOVE_DUPLICATES folders)
list(SORT folders)
list(REVERSE folders)
foreach(folder IN LISTS folders)
    string(REPLACE "/" "\\" folder_native "${folder}")
    string(APPEND uninstall "RMDir \"$INSTDIR\\${folder_native}\"\n")
endforeach()
file(WRITE "${OUTPUT_DIR}/install-files.nsh" "${install}")
file(WRITE "${OUTPUT_DIR}/uninstall-files.nsh" "${uninstall}")
