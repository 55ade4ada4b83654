// SPDX-FileCopyrightText: The Slantor developers
//
// SPDX-License-Identifier: MIT

// The fonts the window is laid out with, carried in the page: in the browser
// Qt reaches none of the system's fonts, only those built into the program.
#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>
#include <QtDebug>

namespace {

/// Where packaging/web puts the carried fonts among the program's resources.
constexpr auto kCarriedFonts = ":/web/fonts";

/// Adds every carried font to Qt's font database, before any window is made.
void addCarriedFonts()
{
    const QDir folder{QLatin1String(kCarriedFonts)};
    for (const QString& name : folder.entryList(QDir::Files)) {
        if (QFontDatabase::addApplicationFont(folder.filePath(name)) < 0)
            qWarning() << "Slantor: the carried font" << name << "could not be read";
    }
}

} // namespace

// Run as the application object is made, once Qt's web platform is there.
Q_COREAPP_STARTUP_FUNCTION(addCarriedFonts)
