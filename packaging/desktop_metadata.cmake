# SPDX-FileCopyrightText: The Slantor developers
#
# SPDX-License-Identifier: MIT

# Writes the desktop entry and the AppStream metainfo, both named by the
# application ID, from the settings below. The project includes this file; run
# as a script it writes them into OUTPUT_DIR, which lets the tests try settings
# without configuring the whole project (give every setting then):
#   cmake -DOUTPUT_DIR=<dir> -DSLANTOR_APP_ID=... ... -P desktop_metadata.cmake
#
# Settings read: SLANTOR_APP_ID, SLANTOR_PUBLISHER, SLANTOR_EMAIL,
# SLANTOR_MAINTAINER, SLANTOR_HOMEPAGE, SLANTOR_SCREENSHOT_URL,
# SLANTOR_SUMMARY, SLANTOR_DESCRIPTION (a list of paragraphs), SLANTOR_VERSION
# and SLANTOR_RELEASE_DATE (the day that version was released, YYYY-MM-DD).
# Optional: SLANTOR_METADATA_LANGUAGES, the languages the desktop entry and
# the metainfo are translated into, with SLANTOR_GENERIC_NAME_<language>,
# SLANTOR_SUMMARY_<language> and SLANTOR_DESCRIPTION_<language> (as many
# paragraphs as SLANTOR_DESCRIPTION) for each.

# Run as a script, CMake would otherwise apply the policies of its oldest versions.
cmake_policy(VERSION 3.25)

set(SLANTOR_METADATA_TEMPLATES ${CMAKE_CURRENT_LIST_DIR})

# slantor_xml_escape(<out-var> <text>): the text as XML character data or attribute value.
function(slantor_xml_escape out text)
    string(REPLACE "&" "&amp;" text "${text}")
    string(REPLACE "<" "&lt;" text "${text}")
    string(REPLACE ">" "&gt;" text "${text}")
    string(REPLACE "\"" "&quot;" text "${text}")
    string(REPLACE "'" "&apos;" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

# slantor_desktop_escape(<out-var> <text>): the text as a desktop entry string value.
function(slantor_desktop_escape out text)
    string(REPLACE "\\" "\\\\" text "${text}")
    string(REPLACE "\n" "\\n" text "${text}")
    string(REPLACE "\t" "\\t" text "${text}")
    string(REPLACE "\r" "\\r" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

# slantor_maintainer(<out-line> <out-email>): the maintainer line "Name <e-mail>"
# and its e-mail address. Without SLANTOR_MAINTAINER it is the publisher's name
# and SLANTOR_EMAIL, the address of the About box.
function(slantor_maintainer out_line out_email)
    if("${SLANTOR_MAINTAINER}" STREQUAL "")
        set(line "${SLANTOR_PUBLISHER} <${SLANTOR_EMAIL}>")
    else()
        set(line "${SLANTOR_MAINTAINER}")
    endif()
    if(NOT line MATCHES "^[^<>\n]*[^<>\n ] <([^<>\n ]+@[^<>\n ]+)>$")
        message(FATAL_ERROR "The maintainer line '${line}' is not of the form 'Name <e-mail>'")
    endif()
    set(${out_line} "${line}" PARENT_SCOPE)
    set(${out_email} "${CMAKE_MATCH_1}" PARENT_SCOPE)
endfunction()

# slantor_check_desktop_settings(): stops with an error on a setting that would
# make an invalid desktop entry, metainfo or package.
function(slantor_check_desktop_settings)
    # The ID names files and goes unescaped into the program and the desktop
    # entry: hold it to the reverse-DNS form that both accept.
    if(NOT "${SLANTOR_APP_ID}" MATCHES "^[A-Za-z_][A-Za-z0-9_-]*(\\.[A-Za-z_][A-Za-z0-9_-]*)+$")
        message(FATAL_ERROR "SLANTOR_APP_ID '${SLANTOR_APP_ID}' is not a reverse-DNS name such as org.example.Slantor")
    endif()
    foreach(address SLANTOR_HOMEPAGE SLANTOR_SCREENSHOT_URL)
        if(NOT "${${address}}" STREQUAL "" AND NOT "${${address}}" MATCHES "^https?://[^ \t\n]+$")
            message(FATAL_ERROR "${address} '${${address}}' is not a web address (http:// or https://)")
        endif()
    endforeach()
    if("${SLANTOR_HOMEPAGE}" STREQUAL "")
        message(FATAL_ERROR "SLANTOR_HOMEPAGE must not be empty")
    endif()
    if(NOT "${SLANTOR_VERSION}" MATCHES "^[0-9]+(\\.[0-9]+)*$")
        message(FATAL_ERROR "SLANTOR_VERSION '${SLANTOR_VERSION}' is not a version number such as 1.0.0")
    endif()
    if(NOT "${SLANTOR_RELEASE_DATE}" MATCHES "^[0-9][0-9][0-9][0-9]-(0[1-9]|1[0-2])-(0[1-9]|[12][0-9]|3[01])$")
        message(FATAL_ERROR "SLANTOR_RELEASE_DATE '${SLANTOR_RELEASE_DATE}' is not a day of the form YYYY-MM-DD")
    endif()
    slantor_maintainer(line email)
    # Every language listed needs its texts: an empty one would make an entry
    # that names nothing in that language.
    foreach(language IN LISTS SLANTOR_METADATA_LANGUAGES)
        foreach(setting GENERIC_NAME SUMMARY DESCRIPTION)
            if("${SLANTOR_${setting}_${language}}" STREQUAL "")
                message(FATAL_ERROR "SLANTOR_${setting}_${language} is empty, but SLANTOR_METADATA_LANGUAGES lists ${language}")
            endif()
        endforeach()
    endforeach()
endfunction()

# slantor_write_desktop_metadata(<dir>): writes <dir>/<ID>.desktop and <dir>/<ID>.metainfo.xml.
function(slantor_write_desktop_metadata dir)
    slantor_check_desktop_settings()
    slantor_maintainer(maintainer maintainer_email)

    slantor_desktop_escape(DESKTOP_COMMENT "${SLANTOR_SUMMARY}")
    # Each key's translations follow the key, one line per language; the
    # program's name stays the same in every language.
    set(DESKTOP_NAMES "")
    set(DESKTOP_GENERIC_NAMES "")
    set(DESKTOP_COMMENTS "")
    foreach(language IN LISTS SLANTOR_METADATA_LANGUAGES)
        slantor_desktop_escape(generic_name "${SLANTOR_GENERIC_NAME_${language}}")
        slantor_desktop_escape(comment "${SLANTOR_SUMMARY_${language}}")
        string(APPEND DESKTOP_NAMES "Name[${language}]=Slantor\n")
        string(APPEND DESKTOP_GENERIC_NAMES "GenericName[${language}]=${generic_name}\n")
        string(APPEND DESKTOP_COMMENTS "Comment[${language}]=${comment}\n")
    endforeach()
    set(DESKTOP_ICON "${SLANTOR_APP_ID}")
    configure_file(${SLANTOR_METADATA_TEMPLATES}/slantor.desktop.in
                   ${dir}/${SLANTOR_APP_ID}.desktop @ONLY)

    slantor_xml_escape(METAINFO_ID "${SLANTOR_APP_ID}")
    slantor_xml_escape(METAINFO_SUMMARY "${SLANTOR_SUMMARY}")
    slantor_xml_escape(METAINFO_DEVELOPER "${SLANTOR_PUBLISHER}")
    slantor_xml_escape(METAINFO_HOMEPAGE "${SLANTOR_HOMEPAGE}")
    slantor_xml_escape(METAINFO_CONTACT "${maintainer_email}")
    set(METAINFO_NAMES "")
    set(METAINFO_SUMMARIES "")
    foreach(language IN LISTS SLANTOR_METADATA_LANGUAGES)
        slantor_xml_escape(summary "${SLANTOR_SUMMARY_${language}}")
        string(APPEND METAINFO_NAMES "  <name xml:lang=\"${language}\">Slantor</name>\n")
        string(APPEND METAINFO_SUMMARIES "  <summary xml:lang=\"${language}\">${summary}</summary>\n")
    endforeach()
    # Each paragraph is followed by its translations.
    set(METAINFO_DESCRIPTION "")
    list(LENGTH SLANTOR_DESCRIPTION paragraphs)
    math(EXPR last "${paragraphs} - 1")
    foreach(index RANGE ${last})
        list(GET SLANTOR_DESCRIPTION ${index} paragraph)
        slantor_xml_escape(paragraph "${paragraph}")
        string(APPEND METAINFO_DESCRIPTION "    <p>${paragraph}</p>\n")
        foreach(language IN LISTS SLANTOR_METADATA_LANGUAGES)
            list(LENGTH SLANTOR_DESCRIPTION_${language} translated)
            if(NOT translated EQUAL paragraphs)
                message(FATAL_ERROR "SLANTOR_DESCRIPTION_${language} has ${translated} paragraphs, not ${paragraphs}")
            endif()
            list(GET SLANTOR_DESCRIPTION_${language} ${index} paragraph)
            slantor_xml_escape(paragraph "${paragraph}")
            string(APPEND METAINFO_DESCRIPTION "    <p xml:lang=\"${language}\">${paragraph}</p>\n")
        endforeach()
    endforeach()
    # Software centres show the release and its day; the version is checked
    # above to be digits and dots, which need no escaping.
    set(METAINFO_VERSION "${SLANTOR_VERSION}")
    set(METAINFO_RELEASE_DATE "${SLANTOR_RELEASE_DATE}")
    # Software centres take screenshots only as web addresses: list one only
    # where the setting gives it.
    set(METAINFO_SCREENSHOTS "")
    if(NOT "${SLANTOR_SCREENSHOT_URL}" STREQUAL "")
        slantor_xml_escape(screenshot "${SLANTOR_SCREENSHOT_URL}")
        string(CONCAT METAINFO_SCREENSHOTS
            "  <screenshots>\n"
            "    <screenshot type=\"default\">\n"
            "      <caption>A run in progress</caption>\n"
            "      <image>${screenshot}</image>\n"
            "    </screenshot>\n"
            "  </screenshots>\n")
    endif()
    configure_file(${SLANTOR_METADATA_TEMPLATES}/slantor.metainfo.xml.in
                   ${dir}/${SLANTOR_APP_ID}.metainfo.xml @ONLY)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    if(NOT DEFINED OUTPUT_DIR)
        message(FATAL_ERROR "Give the folder to write into as -DOUTPUT_DIR=<dir>")
    endif()
    slantor_write_desktop_metadata("${OUTPUT_DIR}")
endif()
