# Puts the shipped ini folder beside the executable, leaving a startup file
# that is already there alone: it holds the player's own saved setting.
file(GLOB shipped RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/*")
file(MAKE_DIRECTORY "${TARGET_DIR}")
foreach(name IN LISTS shipped)
    if(NOT EXISTS "${TARGET_DIR}/${name}")
        file(COPY "${SOURCE_DIR}/${name}" DESTINATION "${TARGET_DIR}")
    endif()
endforeach()
