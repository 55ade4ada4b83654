// Slantor: Newton's second law for two blocks on two inclined planes.
#include "main_window.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // The name of the installed desktop entry, through which the desktop finds the
    // program's name and icon for its window (under Wayland only through this).
    QGuiApplication::setDesktopFileName(QStringLiteral(SLANTOR_APP_ID));
    slantor::app::VuvaVedIzo1 window;
    window.show();
    return app.exec();
}
