# SPDX-FileCopyrightText: The Slantor developers
#
# SPDX-License-Identifier: MIT

# Checks slantor.exe as Windows sees it: a GUI program, which opens no console
# window, with the program's icon and its version information.
#   cmake -DPROGRAM=<slantor.exe> -DOBJDUMP=<objdump> -DWRESTOOL=<wrestool>
#         -DICON=<slantor.ico> -DVERSION=<x.y.z> -P check_executable.cmake

execute_process(COMMAND ${OBJDUMP} -p ${PROGRAM} OUTPUT_VARIABLE headers COMMAND_ERROR_IS_FATAL ANY)
if(NOT headers MATCHES "\nSubsystem[ \t]+0+2[ \t]+\\(Windows GUI\\)")
    string(REGEX MATCH "\nSubsystem[^\n]*" subsystem "${headers}")
    message(FATAL_ERROR "slantor.exe is not a Windows GUI program:${subsystem}")
endif()
# ASLR (DYNAMIC_BASE, 0x40) and DEP (NX_COMPAT, 0x100), which the linker sets
# by default: the build must not lose them.
if(NOT headers MATCHES "\nDllCharacteristics[ \t]+([0-9a-fA-F]+)")
    message(FATAL_ERROR "objdump shows no DllCharacteristics for slantor.exe")
endif()
math(EXPR protections "0x${CMAKE_MATCH_1} & 0x140")
if(NOT protections EQUAL 320)
    message(FATAL_ERROR "slantor.exe lacks ASLR (DYNAMIC_BASE) or DEP (NX_COMPAT): DllCharacteristics 0x${CMAKE_MATCH_1}")
endif()

set(work ${CMAKE_CURRENT_BINARY_DIR}/check-executable)
file(REMOVE_RECURSE ${work})
file(MAKE_DIRECTORY ${work})

# The icon: the one icon image in the program is the image of the program's
# .ico file (which holds one image, after a 6-byte header and its 16-byte
# directory entry).
execute_process(COMMAND ${WRESTOOL} --extract --raw --type=icon --output=${work}/ ${PROGRAM} COMMAND_ERROR_IS_FATAL ANY)
file(GLOB icons ${work}/*)
list(LENGTH icons icon_count)
if(NOT icon_count EQUAL 1)
    message(FATAL_ERROR "slantor.exe has ${icon_count} icon images, not one: ${icons}")
endif()
file(READ ${icons} built_icon HEX)
file(READ ${ICON} source_icon HEX OFFSET 22)
if(built_icon STREQUAL "" OR NOT built_icon STREQUAL source_icon)
    message(FATAL_ERROR "slantor.exe's icon is not the image of ${ICON}")
endif()

# The version information, in UTF-16 as Windows keeps it.
execute_process(COMMAND ${WRESTOOL} --extract --raw --type=version --output=${work}/version.bin ${PROGRAM}
                COMMAND_ERROR_IS_FATAL ANY)
file(READ ${work}/version.bin version_hex HEX)
function(utf16_hex out text)
    file(WRITE ${work}/text.txt "${text}")
    file(READ ${work}/text.txt hex HEX)
    string(REGEX REPLACE "(..)" "\\100" hex "${hex}")
    set(${out} "${hex}" PARENT_SCOPE)
endfunction()
foreach(entry "ProductName" "Slantor" "FileVersion" "ProductVersion" "${VERSION}" "OriginalFilename" "slantor.exe")
    utf16_hex(wanted "${entry}")
    string(FIND "${version_hex}" "${wanted}" at)
    # A match must start on a whole byte.
    math(EXPR odd "${at} % 2")
    if(at EQUAL -1 OR odd)
        message(FATAL_ERROR "slantor.exe's version information lacks \"${entry}\"")
    endif()
endforeach()
message(STATUS "slantor.exe: Windows GUI program, ASLR and DEP, its icon, version ${VERSION}")
