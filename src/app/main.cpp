// Slantor: Newton's second law for two blocks on two inclined planes.
#include "main_window.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    slantor::app::VuvaVedIzo1 window;
    window.show();
    return app.exec();
}
