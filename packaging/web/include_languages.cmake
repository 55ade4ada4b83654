# SPDX-FileCopyrightText: The Slantor developers
#
# SPDX-License-Identifier: MIT

# cmake -DPAGE=<slantor.html> -P include_languages.cmake: has the page that Qt
# makes for the program include slantor-languages.js right after Qt's loader,
# once.
file(READ ${PAGE} page)
if(NOT page MATCHES "slantor-languages\\.js")
    string(REPLACE "src=\"qtloader.js\"></script>"
                   "src=\"qtloader.js\"></script>\n    <script type=\"text/javascript\" src=\"slantor-languages.js\"></script>"
                   page "${page}")
    if(NOT page MATCHES "slantor-languages\\.js")
        message(FATAL_ERROR "${PAGE}: no script element loads qtloader.js")
    endif()
    file(WRITE ${PAGE} "${page}")
endif()
