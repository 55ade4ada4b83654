#include "program.h"

#include "main_window.h"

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
    return runProgram(argc, argv, [] { return std::make_unique<VuvaVedIzo1>(); }, beforeShow);
}

} // namespace slantor::app
