# The languages Slantor speaks besides English, as translations/languages.txt
# lists them, one row each (its header names the columns), and each one's
# words for the desktop entry and the metainfo, which stand beside its
# catalogue in translations/slantor_<catalogue>.metadata.txt.

set(SLANTOR_TRANSLATIONS ${CMAKE_CURRENT_LIST_DIR}/../translations)
cmake_path(NORMAL_PATH SLANTOR_TRANSLATIONS)

# slantor_read_languages(): reads the table into
#   SLANTOR_LANGUAGES            the catalogues' codes, in the table's order
#   SLANTOR_LOCALE_<code>        the locale the tests run the language in
#   SLANTOR_LANGUAGE_TAG_<code>  its BCP 47 tag
#   SLANTOR_FONT_PACKAGE_<code>  the package of the font its script needs, or empty
#   SLANTOR_FONT_FILE_<code>     the file of that package the tests look for, or empty
# and stops at a row that is not whole, or whose language lacks its desktop words.
function(slantor_read_languages)
    set(table ${SLANTOR_TRANSLATIONS}/languages.txt)
    set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${table})
    file(STRINGS ${table} rows ENCODING UTF-8 REGEX "^[^#]")
    set(languages "")
    foreach(row IN LISTS rows)
        string(REGEX MATCHALL "[^ \t]+" fields "${row}")
        list(LENGTH fields count)
        if(count EQUAL 0)
            continue()
        endif()
        if(NOT count EQUAL 5)
            message(FATAL_ERROR "${table}: the row '${row}' has ${count} columns, not the header's 5")
        endif()
        list(GET fields 0 code)
        list(GET fields 1 locale)
        list(GET fields 2 tag)
        list(GET fields 3 font)
        list(GET fields 4 font_file)
        if(NOT code MATCHES "^[a-z][a-z][a-z]?(_[A-Z][A-Z])?$")
            message(FATAL_ERROR "${table}: '${code}' is not a catalogue's code such as de or pt_BR")
        endif()
        if(code IN_LIST languages)
            message(FATAL_ERROR "${table}: ${code} has two rows")
        endif()
        if(NOT locale MATCHES "^[a-z]+_[A-Z]+\\.UTF-8$")
            message(FATAL_ERROR "${table}: ${code}'s locale '${locale}' is not one such as de_DE.UTF-8")
        endif()
        if(NOT tag MATCHES "^[a-z][a-z][a-z]?(-[A-Za-z0-9]+)*$")
            message(FATAL_ERROR "${table}: ${code}'s tag '${tag}' is not a BCP 47 tag such as pt-BR")
        endif()
        if((font STREQUAL "-") AND NOT (font_file STREQUAL "-"))
            message(FATAL_ERROR "${table}: ${code} names a font file but no font package")
        endif()
        if(NOT (font STREQUAL "-") AND NOT font_file MATCHES "^/")
            message(FATAL_ERROR "${table}: ${code}'s font package ${font} needs the path of one of its files")
        endif()
        # The catalogue may be still to come: the target update_translations writes it.
        if(NOT EXISTS ${SLANTOR_TRANSLATIONS}/slantor_${code}.metadata.txt)
            message(FATAL_ERROR "${table} lists ${code}, but translations/slantor_${code}.metadata.txt, "
                                "its words for the desktop entry and the metainfo, is not there")
        endif()
        if(font STREQUAL "-")
            set(font "")
            set(font_file "")
        endif()
        list(APPEND languages ${code})
        set(SLANTOR_LOCALE_${code} ${locale} PARENT_SCOPE)
        set(SLANTOR_LANGUAGE_TAG_${code} ${tag} PARENT_SCOPE)
        set(SLANTOR_FONT_PACKAGE_${code} "${font}" PARENT_SCOPE)
        set(SLANTOR_FONT_FILE_${code} "${font_file}" PARENT_SCOPE)
    endforeach()
    set(SLANTOR_LANGUAGES ${languages} PARENT_SCOPE)
endfunction()

# slantor_font_packages(<out-var>): the font packages the languages need, each
# once, in alphabetical order.
function(slantor_font_packages out)
    set(packages "")
    foreach(language IN LISTS SLANTOR_LANGUAGES)
        if(NOT "${SLANTOR_FONT_PACKAGE_${language}}" STREQUAL "")
            list(APPEND packages ${SLANTOR_FONT_PACKAGE_${language}})
        endif()
    endforeach()
    list(REMOVE_DUPLICATES packages)
    list(SORT packages)
    set(${out} ${packages} PARENT_SCOPE)
endfunction()

# slantor_read_language_metadata(<code>): reads slantor_<code>.metadata.txt,
# lines "GenericName=", "Summary=" and one "Description=" per paragraph, into
# SLANTOR_GENERIC_NAME_<code>, SLANTOR_SUMMARY_<code> and
# SLANTOR_DESCRIPTION_<code> (a list of paragraphs), as desktop_metadata.cmake
# takes them.
function(slantor_read_language_metadata code)
    set(file ${SLANTOR_TRANSLATIONS}/slantor_${code}.metadata.txt)
    set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
    file(READ ${file} text)
    # A CMake list holds the paragraphs: a semicolon would split one.
    if(text MATCHES ";")
        message(FATAL_ERROR "${file}: a text holds a semicolon (;), which would split it in two")
    endif()
    file(STRINGS ${file} lines ENCODING UTF-8 REGEX "^[^#]")
    set(generic_name "")
    set(summary "")
    set(description "")
    foreach(line IN LISTS lines)
        if(line MATCHES "^(GenericName|Summary)=(.+)$")
            if(CMAKE_MATCH_1 STREQUAL "GenericName")
                set(key generic_name)
            else()
                set(key summary)
            endif()
            if(NOT ${key} STREQUAL "")
                message(FATAL_ERROR "${file}: ${CMAKE_MATCH_1} stands twice")
            endif()
            set(${key} "${CMAKE_MATCH_2}")
        elseif(line MATCHES "^Description=(.+)$")
            list(APPEND description "${CMAKE_MATCH_1}")
        elseif(NOT line STREQUAL "")
            message(FATAL_ERROR "${file}: '${line}' is not a line GenericName=, Summary= or Description=")
        endif()
    endforeach()
    set(SLANTOR_GENERIC_NAME_${code} "${generic_name}" PARENT_SCOPE)
    set(SLANTOR_SUMMARY_${code} "${summary}" PARENT_SCOPE)
    set(SLANTOR_DESCRIPTION_${code} "${description}" PARENT_SCOPE)
endfunction()
