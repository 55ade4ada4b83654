#include "app/program.h"

#include "app/main_window.h"

#include <QApplication>

namespace slantor::app {

int runSlantor(int& argc, char** argv)
{
    // The name of the installed desktop entry, through which the desktop finds the
    // program's name and icon for its window (under Wayland only through this).
    QGuiApplication::setDesktopFileName(QStringLiteral(SLANTOR_APP_ID));
    QApplication application(argc, argv);
    VuvaVedIzo1 window;
    window.show();
    return QApplication::exec();
}

} // namespace slantor::app
