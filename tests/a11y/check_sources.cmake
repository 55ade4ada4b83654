# SPDX-FileCopyrightText: The Slantor developers
#
# SPDX-License-Identifier: MIT

# Two rules of the sources, checked by reading them (cmake -P, so that it runs
# wherever the project builds):
# - the screen-reader layer, src/a11y, works out no physics: it reads the
#   simulation's readout, and takes in no formula, gravity or trigonometry;
# - every text a user sees or hears is marked for translation once: a text
#   that two places show stands once, in a constant both read.
# Run as: cmake -DSOURCE_DIR=<the repository's top> -P check_sources.cmake
cmake_minimum_required(VERSION 3.25)

set(faults "")

file(GLOB_RECURSE a11y_sources ${SOURCE_DIR}/src/a11y/*.cpp ${SOURCE_DIR}/src/a11y/*.h)
foreach(file IN LISTS a11y_sources)
    file(READ ${file} text)
    foreach(pattern "sim/physics\\.h" "sim/scene_state\\.h" "kGravity"
                    "std::(sin|cos|tan|atan|atan2|sqrt|hypot)\\(" "isNegligible")
        if(text MATCHES "${pattern}")
            string(APPEND faults "${file}: works out what the simulation knows (${CMAKE_MATCH_0})\n")
        endif()
    endforeach()
endforeach()

file(GLOB_RECURSE sources ${SOURCE_DIR}/src/*.cpp ${SOURCE_DIR}/src/*.h)
set(marked "")
foreach(file IN LISTS sources)
    file(READ ${file} text)
    # The marks with a context of their own, and tr() in a class, whose
    # context is the class: a text marked twice under one context is a fault.
    string(REGEX MATCHALL "(SLANTOR_TRANSLATE_N?_?NOOP|QT_TRANSLATE_N?_?NOOP|translate)\\(\"[^\"]*\", *\"[^\"]*\""
           marks "${text}")
    string(REGEX MATCHALL "[^a-zA-Z_:]tr\\(\"[^\"]*\"" own "${text}")
    foreach(mark IN LISTS marks)
        string(REGEX REPLACE "^[A-Za-z_]+\\(\"([^\"]*)\", *\"([^\"]*)\"$" "\\1|\\2" key "${mark}")
        list(APPEND marked "${key}")
    endforeach()
    foreach(mark IN LISTS own)
        string(REGEX REPLACE "^.tr\\(\"([^\"]*)\"$" "${file}|\\1" key "${mark}")
        list(APPEND marked "${key}")
    endforeach()
endforeach()
set(seen "")
foreach(key IN LISTS marked)
    if(key IN_LIST seen)
        string(APPEND faults "marked more than once: ${key}\n")
    endif()
    list(APPEND seen "${key}")
endforeach()
list(LENGTH marked count)
if(count LESS 50)
    string(APPEND faults "found only ${count} marked texts: the patterns no longer match the sources\n")
endif()

if(faults)
    message(FATAL_ERROR "${faults}")
endif()
message(STATUS "src/a11y works out nothing; ${count} marked texts, each marked once")
