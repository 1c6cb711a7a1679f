# Cross-compiles for 64-bit Windows with Debian's MinGW-w64, the variant
# with POSIX threads (g++-mingw-w64-x86-64-posix), whose libstdc++ has
# std::thread and std::mutex. scripts/build-qt-windows.sh builds Qt with it
# and the windows preset builds the programs and tests with it.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(_vantori_mingw x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${_vantori_mingw}-gcc-posix)
set(CMAKE_CXX_COMPILER ${_vantori_mingw}-g++-posix)
set(CMAKE_RC_COMPILER ${_vantori_mingw}-windres)

# Headers, libraries and packages come from the MinGW sysroot and from the
# prefixes given (the Windows Qt), never from the build machine's /usr;
# programs (moc, rcc, lrelease) are the build machine's.
set(CMAKE_FIND_ROOT_PATH /usr/${_vantori_mingw})
if(CMAKE_PREFIX_PATH)
    list(APPEND CMAKE_FIND_ROOT_PATH ${CMAKE_PREFIX_PATH})
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
