# Cross-building for 64-bit Windows with Debian's mingw-w64 (posix thread
# model: Qt's threads need it). ctest runs the test programs under wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(PENTOLO_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${PENTOLO_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${PENTOLO_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${PENTOLO_MINGW_TRIPLE}-windres)
set(CMAKE_AR ${PENTOLO_MINGW_TRIPLE}-ar CACHE FILEPATH "")
set(CMAKE_RANLIB ${PENTOLO_MINGW_TRIPLE}-ranlib CACHE FILEPATH "")
set(CMAKE_OBJDUMP ${PENTOLO_MINGW_TRIPLE}-objdump CACHE FILEPATH "")
set(CMAKE_STRIP ${PENTOLO_MINGW_TRIPLE}-strip CACHE FILEPATH "")

# Headers and libraries of the target only from the mingw root and the
# prefixes handed in (CMAKE_PREFIX_PATH: Qt, libjpeg, GoogleTest); programs
# (moc, rcc, uic come from the host's Qt through QT_HOST_PATH) from the host.
set(CMAKE_FIND_ROOT_PATH /usr/${PENTOLO_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Test programs (and gtest_discover_tests' listing) run under wine.
find_program(PENTOLO_WINE wine REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${PENTOLO_WINE})

# The Windows libraries outside the mingw root (Qt, libjpeg, GoogleTest built
# by scripts/windows-deps.sh) are found through CMAKE_PREFIX_PATH: they are
# roots too.
list(APPEND CMAKE_FIND_ROOT_PATH ${CMAKE_PREFIX_PATH})

# Qt's build tools (moc, rcc, uic) are the host's own Qt of the same version.
if(NOT DEFINED QT_HOST_PATH)
    set(QT_HOST_PATH /usr CACHE PATH "Prefix of the host's Qt")
endif()
if(NOT DEFINED QT_HOST_PATH_CMAKE_DIR)
    set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake CACHE PATH "CMake folder of the host's Qt")
endif()
