// SPDX-FileCopyrightText: The Slantor developers
//
// SPDX-License-Identifier: MIT

// The program's start-up: the application, the user's language, its one
// window, shown, and the event loop.
#pragma once

#include <Qt>

class QCoreApplication;
class QString;

namespace slantor::app {

/// Creates the application, installs the translations for the user's
/// languages, makes the main window `VuvaVedIzo1`, shows it and runs the event
/// loop until the program ends. Returns the exit code.
int runSlantor(int& argc, char** argv);

/// Installs Slantor's catalogue for the first of the user's languages
/// (QLocale::system().uiLanguages(), which reads LANGUAGE first) that has one,
/// and Qt's own catalogue of that language for the standard buttons, as
/// children of `application`. English, and the C and POSIX locales, install
/// nothing: the texts in the code are the English ones. Sets the
/// application's layout direction to layoutDirectionOf() the language
/// installed. Returns that language ("de", "pt_BR"), or an empty string for none.
QString installTranslations(QCoreApplication& application);

/// The direction the window reads in `language`, a catalogue's ("ar",
/// "pt_BR"), or the code's own English for an empty one: right to left for a
/// language written so (Arabic, Persian), left to right otherwise.
Qt::LayoutDirection layoutDirectionOf(const QString& language);

} // namespace slantor::app
