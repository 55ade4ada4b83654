# SPDX-FileCopyrightText: The Slantor developers
#
# SPDX-License-Identifier: MIT

# Which of Debian's hardening flags the build adds: each one only where the
# caller's own flags say nothing of it. A distribution passes its own choice in
# CXXFLAGS and LDFLAGS (dpkg-buildflags), which CMake starts CMAKE_CXX_FLAGS and
# CMAKE_EXE_LINKER_FLAGS with; adding ours as well would give every command line
# each flag twice, and could undo a choice such as -U_FORTIFY_SOURCE or
# -D_FORTIFY_SOURCE=3. The project includes this file, and so does the test
# tests/package/check_hardening.cmake, which runs it as a script.

cmake_policy(VERSION 3.25)

# slantor_hardening_flags(<prefix> "<compile flags>" "<link flags>") sets
#   <prefix>_COMPILE  options for every compile line (stack protector, format checks)
#   <prefix>_FORTIFY  options for optimised compile lines (FORTIFY level 2), or none
#   <prefix>_LINK     options for every link line (full RELRO, immediate binding)
#   <prefix>_PIE      ON when the build should ask for position-independent code
# for a caller who gave the compile and link flags.
function(slantor_hardening_flags prefix cxx_flags link_flags)
    # Flags are matched as whole words: separated by blanks, or in the linker's
    # case by the commas of -Wl,-z,relro,-z,now as well.
    set(start "(^|[ \t])")
    set(end "([ \t]|$)")

    set(compile "")
    # -fstack-protector, -fstack-protector-strong, -fstack-protector-all, -fno-stack-protector.
    if(NOT cxx_flags MATCHES "${start}-f(no-)?stack-protector(-[a-z]+)?${end}")
        list(APPEND compile -fstack-protector-strong)
    endif()
    # -Wformat, -Wformat=2, -Wno-format.
    if(NOT cxx_flags MATCHES "${start}-W(no-)?format(=[0-9]+)?${end}")
        list(APPEND compile -Wformat)
    endif()
    # -Wformat-security, -Werror=format-security and their negations.
    if(NOT cxx_flags MATCHES "${start}-W(no-)?(error=)?format-security${end}")
        list(APPEND compile -Werror=format-security)
    endif()
    set(${prefix}_COMPILE "${compile}" PARENT_SCOPE)

    # Any mention of FORTIFY (a level, or -U to have none) is the caller's
    # choice. Otherwise -U first: the compiler may predefine another level.
    if(cxx_flags MATCHES "${start}-[DU]_FORTIFY_SOURCE(=[0-9]*)?${end}")
        set(${prefix}_FORTIFY "" PARENT_SCOPE)
    else()
        set(${prefix}_FORTIFY -U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=2 PARENT_SCOPE)
    endif()

    # -fPIE, -fpie, -fPIC, -fpic and -fno-pie say how the caller wants the code built.
    if(cxx_flags MATCHES "${start}-f(no-)?(pie|PIE|pic|PIC)${end}")
        set(${prefix}_PIE OFF PARENT_SCOPE)
    else()
        set(${prefix}_PIE ON PARENT_SCOPE)
    endif()

    set(link "")
    set(link_start "(^|[ \t,])")
    set(link_end "([ \t,]|$)")
    # -Wl,-z,relro, -Wl,-z,norelro, "-z relro".
    if(NOT link_flags MATCHES "${link_start}(no)?relro${link_end}")
        list(APPEND link LINKER:-z,relro)
    endif()
    # -Wl,-z,now and -Wl,-z,lazy.
    if(NOT link_flags MATCHES "${link_start}(now|lazy)${link_end}")
        list(APPEND link LINKER:-z,now)
    endif()
    set(${prefix}_LINK "${link}" PARENT_SCOPE)
endfunction()
