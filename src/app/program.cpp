#include "app/program.h"

#include "app/main_window.h"

#include <QApplication>

namespace slantor::app {

int runProgram(int& argc, char** argv, const WindowMaker& makeWindow, const BeforeShow& beforeShow)
{
    QApplication application(argc, argv);
    const std::unique_ptr<QWidget> window = makeWindow();
    if (beforeShow)
        beforeShow(application, *window);
    window->show();
    return application.exec();
}

int runSlantor(int& argc, char** argv, const BeforeShow& beforeShow)
{
    // The name of the installed desktop entry, through which the desktop finds the
    // program's name and icon for its window (under Wayland only through this).
    QGuiApplication::setDesktopFileName(QStringLiteral(SLANTOR_APP_ID));
    return runProgram(argc, argv, [] { return std::make_unique<VuvaVedIzo1>(); }, beforeShow);
}

} // namespace slantor::app
