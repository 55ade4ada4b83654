// The bare Qt program that the benchmarks hold Slantor against: an empty main
// window with the same menus and the same 667 x 421 client area, opened centred
// and started the way Slantor's start-up starts its window (the application,
// the one window, shown, and the event loop), so that what is left between the
// two is what Slantor's window itself costs.
#include "bench_program.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>

namespace {

/// The client area below the menu bar [pixels].
constexpr QSize kClientSize(667, 421);

/// The empty main window with Slantor's menus and client area, centred on its screen.
class BareWindow : public QMainWindow {
public:
    BareWindow()
    {
        setWindowTitle(QStringLiteral("Bare"));
        QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
        QAction* exit = file->addAction(QStringLiteral("E&xit"));
        connect(exit, &QAction::triggered, this, &QWidget::close);
        QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
        help->addAction(QStringLiteral("&Content"));
        help->addSeparator();
        help->addAction(QStringLiteral("&About"));

        resize(kClientSize.width(), kClientSize.height() + menuBar()->sizeHint().height());
        if (const QScreen* windowScreen = screen())
            setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), windowScreen->availableGeometry()));
    }
};

/// The bare program's start-up, as app::runSlantor starts Slantor: the
/// application, the one window, shown, and the event loop.
int runBare(int& argc, char** argv)
{
    QApplication application(argc, argv);
    BareWindow window;
    window.show();
    return QApplication::exec();
}

} // namespace

int main(int argc, char* argv[])
{
    return slantor::bench::runBench(argc, argv, runBare);
}
