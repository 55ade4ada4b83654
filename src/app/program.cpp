// SPDX-FileCopyrightText: The Slantor developers
//
// SPDX-License-Identifier: MIT

#include "app/program.h"

#include "app/accessible_controls.h"
#include "app/main_window.h"
#include "scene/fonts.h"
#ifdef Q_OS_WASM
#include "web/page_window.h"
#endif

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

#ifdef Q_OS_WASM
#include "web/script_fonts.h"
#endif

namespace slantor::app {

namespace {

/// Where the build puts Slantor's catalogues among the program's resources.
constexpr auto kCatalogues = ":/i18n";

/// Installs the catalogues as installTranslations() says, and returns the
/// language installed, or an empty string for none.
QString installCatalogues(QCoreApplication& application)
{
    const QLocale system = QLocale::system();
    // As gettext does: the C locale keeps the program's own texts whatever LANGUAGE says.
    if (system.language() == QLocale::C)
        return {};
    auto own = std::make_unique<QTranslator>(&application);
    bool found = false;
    for (const QString& language : system.uiLanguages()) {
        const QLocale wanted(language);
        // The texts in the code are English: a user who puts English before
        // another language gets them.
        if (wanted.language() == QLocale::English)
            break;
        if (own->load(wanted, QStringLiteral("slantor"), QStringLiteral("_"), QLatin1String(kCatalogues))) {
            found = true;
            break;
        }
    }
    if (!found)
        return {};
    const QString language = own->language();
    QCoreApplication::installTranslator(own.release());
#ifdef Q_OS_WASM
    web::addScriptFontOf(language); // In the browser, the page fetches the script's font.
#endif
    scene::useScriptOf(QLocale(language));

    // The standard buttons of Qt's own boxes, in the same language.
    auto qt = std::make_unique<QTranslator>(&application);
    if (qt->load(QLocale(language), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt.release());
    return language;
}

} // namespace

Qt::LayoutDirection layoutDirectionOf(const QString& language)
{
    return language.isEmpty() ? Qt::LeftToRight : QLocale(language).textDirection();
}

QString installTranslations(QCoreApplication& application)
{
    const QString language = installCatalogues(application);
    // Set here rather than left to Qt's own catalogue, whose translation of
    // "QT_LAYOUT_DIRECTION" turns the window round only where that catalogue
    // is installed and found.
    QGuiApplication::setLayoutDirection(layoutDirectionOf(language));
    return language;
}

int runSlantor(int& argc, char** argv)
{
    // The name of the installed desktop entry, through which the desktop finds the
    // program's name and icon for its window (under Wayland only through this).
    QGuiApplication::setDesktopFileName(QStringLiteral(SLANTOR_APP_ID));
    QApplication application(argc, argv);
    installTranslations(application);
    installAccessibleInterfaces();
    VuvaVedIzo1 window;
#ifdef Q_OS_WASM
    web::showOnPage(window);
#else
    window.show();
#endif
    return QApplication::exec();
}

} // namespace slantor::app
