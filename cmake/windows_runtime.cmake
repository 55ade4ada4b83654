# SPDX-FileCopyrightText: The Slantor developers
#
# SPDX-License-Identifier: MIT

# What slantor.exe needs beside it on Windows, where a program finds its DLLs
# in its own folder and nowhere else that we control: Qt's libraries, Qt's
# platform and style plugins, the compiler's runtime, Qt's own catalogues for
# the standard buttons and a qt.conf that tells Qt where these are.
#
# slantor_windows_runtime(<destination>) copies them into the build's program
# folder on every build (target slantor-windows-runtime), so that the program
# and the test executables there run as they are, and installs them to
# <destination>.

# The DLLs the compiler's code needs (C++ library, unwinder, threads), as the
# cross compiler itself reports where they are, stripped of their debugging
# symbols (Debian ships libstdc++-6.dll with them: 23 MB instead of 2).
function(slantor_compiler_runtime out)
    set(stripped_folder ${PROJECT_BINARY_DIR}/compiler-runtime)
    file(MAKE_DIRECTORY ${stripped_folder})
    set(dlls "")
    foreach(name libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
        execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${name}
                        OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
        if(NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
            message(FATAL_ERROR "The compiler does not know where its runtime ${name} is")
        endif()
        set(stripped ${stripped_folder}/${name})
        if(NOT EXISTS ${stripped} OR "${path}" IS_NEWER_THAN ${stripped})
            execute_process(COMMAND ${CMAKE_STRIP} --strip-debug -o ${stripped} ${path} COMMAND_ERROR_IS_FATAL ANY)
        endif()
        list(APPEND dlls "${stripped}")
    endforeach()
    set(${out} ${dlls} PARENT_SCOPE)
endfunction()

function(slantor_windows_runtime destination)
    set(folder ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
    if(NOT folder)
        set(folder ${PROJECT_BINARY_DIR})
    endif()

    # The program's own libraries, and the test library for the tests only.
    set(libraries Qt6::Core Qt6::Gui Qt6::Widgets)
    set(build_only "")
    if(TARGET Qt6::Test)
        list(APPEND build_only $<TARGET_FILE:Qt6::Test>)
    endif()
    # The platform that draws on the screen, and the native look; the tests
    # draw offscreen.
    set(platforms $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin>)
    if(NOT TARGET Qt6::QWindowsVistaStylePlugin)
        message(FATAL_ERROR "Qt for Windows lacks its native style, the windowsvista style plugin")
    endif()
    set(styles $<TARGET_FILE:Qt6::QWindowsVistaStylePlugin>)
    slantor_compiler_runtime(compiler_runtime)

    # Qt's catalogues for the languages that Slantor speaks, from the host's
    # Qt (qt6-translations-l10n): Qt's sources do not carry them.
    find_path(SLANTOR_QT_TRANSLATIONS qtbase_de.qm
              PATHS /usr/share/qt6/translations ${QT6_INSTALL_PREFIX}/translations
              NO_CMAKE_FIND_ROOT_PATH
              DOC "The folder with Qt's own catalogues, qtbase_<language>.qm")
    if(NOT SLANTOR_QT_TRANSLATIONS)
        message(FATAL_ERROR "Qt's own catalogues (qtbase_<language>.qm, Debian's qt6-translations-l10n) are not found")
    endif()
    set(catalogues "")
    foreach(language IN LISTS SLANTOR_LANGUAGES)
        set(catalogue ${SLANTOR_QT_TRANSLATIONS}/qtbase_${language}.qm)
        if(NOT EXISTS ${catalogue})
            # Qt names some catalogues by the language alone (pt_BR has its own).
            string(REGEX REPLACE "_.*" "" language_only "${language}")
            set(catalogue ${SLANTOR_QT_TRANSLATIONS}/qtbase_${language_only}.qm)
        endif()
        if(EXISTS ${catalogue})
            list(APPEND catalogues ${catalogue})
        endif()
    endforeach()
    list(REMOVE_DUPLICATES catalogues)

    # Qt looks for its plugins and catalogues relative to qt.conf's folder.
    set(qt_conf ${PROJECT_BINARY_DIR}/qt.conf)
    file(WRITE ${qt_conf}.new "[Paths]\nPrefix=.\nPlugins=.\nTranslations=translations\n")
    configure_file(${qt_conf}.new ${qt_conf} COPYONLY)

    set(libraries_files "")
    foreach(library IN LISTS libraries)
        list(APPEND libraries_files $<TARGET_FILE:${library}>)
    endforeach()
    add_custom_target(slantor-windows-runtime ALL
        COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}/platforms ${folder}/styles ${folder}/translations
        COMMAND ${CMAKE_COMMAND} -E copy_if_different ${libraries_files} ${build_only} ${compiler_runtime} ${qt_conf}
                ${folder}
        COMMAND ${CMAKE_COMMAND} -E copy_if_different ${platforms} $<TARGET_FILE:Qt6::QOffscreenIntegrationPlugin>
                ${folder}/platforms
        COMMAND ${CMAKE_COMMAND} -E copy_if_different ${styles} ${folder}/styles
        COMMAND ${CMAKE_COMMAND} -E copy_if_different ${catalogues} ${folder}/translations
        COMMENT "Putting Qt and the compiler's runtime beside the programs"
        VERBATIM)

    install(FILES ${libraries_files} ${compiler_runtime} ${qt_conf} DESTINATION ${destination})
    install(FILES ${platforms} DESTINATION ${destination}/platforms)
    install(FILES ${styles} DESTINATION ${destination}/styles)
    install(FILES ${catalogues} DESTINATION ${destination}/translations)
endfunction()
