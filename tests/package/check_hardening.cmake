# SPDX-FileCopyrightText: The Slantor developers
#
# SPDX-License-Identifier: MIT

# Which hardening flags the build adds to a caller's own, for the flags a
# plain upstream build, Debian's dpkg-buildflags and other packagers give:
#   cmake -DHARDENING=<cmake/hardening.cmake> -P check_hardening.cmake
cmake_policy(VERSION 3.25)
include(${HARDENING})

set(failures 0)

# expect(<case> <compile flags> <link flags> <compile> <fortify> <link> <pie>):
# what slantor_hardening_flags must add; "-" for nothing, lists joined by blanks.
function(expect name cxx_flags link_flags compile fortify link pie)
    slantor_hardening_flags(got "${cxx_flags}" "${link_flags}")
    foreach(part compile fortify link)
        string(TOUPPER ${part} upper)
        list(JOIN got_${upper} " " actual)
        if(actual STREQUAL "")
            set(actual "-")
        endif()
        if(NOT actual STREQUAL "${${part}}")
            message(SEND_ERROR "[${name}] ${part}: '${actual}', expected '${${part}}'")
            math(EXPR failures "${failures} + 1")
        endif()
    endforeach()
    if(NOT got_PIE STREQUAL pie)
        message(SEND_ERROR "[${name}] position-independent code: ${got_PIE}, expected ${pie}")
        math(EXPR failures "${failures} + 1")
    endif()
    set(failures ${failures} PARENT_SCOPE)
endfunction()

set(all_compile "-fstack-protector-strong -Wformat -Werror=format-security")
set(fortify_2 "-U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=2")
set(all_link "LINKER:-z,relro LINKER:-z,now")

# A plain upstream build gives no flags: it gets all of them.
expect("no flags" "" "" "${all_compile}" "${fortify_2}" "${all_link}" ON)
expect("flags of other concerns" " -O2 -g -Wall" "-Wl,--as-needed" "${all_compile}" "${fortify_2}" "${all_link}" ON)

# Debian 12's dpkg-buildflags, with CPPFLAGS folded into CXXFLAGS as debhelper
# does for CMake: nothing is added twice; immediate binding is not among
# Debian's defaults, so the build still asks for it.
set(debian_cxx "-g -O2 -ffile-prefix-map=/build/slantor=. -fstack-protector-strong -Wformat -Werror=format-security -Wdate-time -D_FORTIFY_SOURCE=2")
expect("Debian's defaults" "${debian_cxx}" "-Wl,-z,relro" "-" "-" "LINKER:-z,now" ON)
expect("Debian's hardening=+all" "${debian_cxx} -fcf-protection" "-Wl,-z,relro -Wl,-z,now" "-" "-" "-" ON)
expect("relro and now in one -Wl" "" "-Wl,-z,relro,-z,now" "${all_compile}" "${fortify_2}" "-" ON)
expect("relro and now to the compiler driver" "" "-z relro -z now" "${all_compile}" "${fortify_2}" "-" ON)

# A caller who turns something off, or picks another level, is not overruled.
expect("FORTIFY off" "-O2 -U_FORTIFY_SOURCE" "" "${all_compile}" "-" "${all_link}" ON)
expect("FORTIFY level 3" "-O2 -D_FORTIFY_SOURCE=3" "" "${all_compile}" "-" "${all_link}" ON)
expect("no stack protector" "-fno-stack-protector" "" "-Wformat -Werror=format-security" "${fortify_2}" "${all_link}" ON)
expect("every function protected" "-fstack-protector-all" "" "-Wformat -Werror=format-security" "${fortify_2}" "${all_link}" ON)
expect("stricter format checks" "-Wformat=2" "" "-fstack-protector-strong -Werror=format-security" "${fortify_2}" "${all_link}" ON)
expect("format security as a warning" "-Wformat -Wformat-security" "" "-fstack-protector-strong" "${fortify_2}" "${all_link}" ON)
expect("no format checks" "-Wno-format" "" "-fstack-protector-strong -Werror=format-security" "${fortify_2}" "${all_link}" ON)
expect("lazy binding" "" "-Wl,-z,lazy" "${all_compile}" "${fortify_2}" "LINKER:-z,relro" ON)
expect("no RELRO" "" "-Wl,-z,norelro" "${all_compile}" "${fortify_2}" "LINKER:-z,now" ON)
expect("position-dependent code" "-fno-pie" "-no-pie" "${all_compile}" "${fortify_2}" "${all_link}" OFF)
expect("the caller's own PIE" "-fPIE" "" "${all_compile}" "${fortify_2}" "${all_link}" OFF)

# Flags whose names only begin like one of these are not that flag.
expect("look-alike flags" "-Wformat-signedness -Wformat-overflow=2 -DSLANTOR_FORTIFY_SOURCE_NOTE=1 -fpie-tables"
       "-Wl,-rpath,/opt/relro-now/lib" "${all_compile}" "${fortify_2}" "${all_link}" ON)
expect("an explicit stack protector" "-fstack-protector-explicit" "" "-Wformat -Werror=format-security" "${fortify_2}"
       "${all_link}" ON)

if(failures GREATER 0)
    message(FATAL_ERROR "${failures} check(s) failed")
endif()
message(STATUS "PASS")
