# SPDX-FileCopyrightText: The Slantor developers
#
# SPDX-License-Identifier: MIT

# Cross-compiles for 64-bit Windows with Debian's mingw-w64, posix thread
# model (Qt 6 needs std::thread and std::mutex, which the win32 model lacks).
#   cmake -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake ...
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(slantor_mingw x86_64-w64-mingw32)
set(CMAKE_C_COMPILER /usr/bin/${slantor_mingw}-gcc-posix)
set(CMAKE_CXX_COMPILER /usr/bin/${slantor_mingw}-g++-posix)
set(CMAKE_RC_COMPILER /usr/bin/${slantor_mingw}-windres)
set(CMAKE_AR /usr/bin/${slantor_mingw}-gcc-ar-posix CACHE FILEPATH "Archiver")
set(CMAKE_RANLIB /usr/bin/${slantor_mingw}-gcc-ranlib-posix CACHE FILEPATH "Archive indexer")

# Libraries and headers come from the Windows side only (mingw's own, and
# whatever CMAKE_PREFIX_PATH adds, such as a Qt built for Windows); programs
# such as moc and lrelease come from the host.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${slantor_mingw})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)
