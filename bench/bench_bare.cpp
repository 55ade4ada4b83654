// The bare Qt program that the benchmarks hold Slantor against: an empty main
// window with the same menus and the same 667 x 421 client area, opened centred
// and started through the same start-up code, so that what is left between the
// two is what Slantor's window itself costs.
#include "bench_program.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>

#include <memory>

namespace {

/// The client area below the menu bar [pixels].
constexpr QSize kClientSize(667, 421);

std::unique_ptr<QWidget> makeBareWindow()
{
    auto window = std::make_unique<QMainWindow>();
    window->setWindowTitle(QStringLiteral("Bare"));
    QMenu* file = window->menuBar()->addMenu(QStringLiteral("&File"));
    QAction* exit = file->addAction(QStringLiteral("E&xit"));
    QObject::connect(exit, &QAction::triggered, window.get(), &QWidget::close);
    QMenu* help = window->menuBar()->addMenu(QStringLiteral("&Help"));
    help->addAction(QStringLiteral("&Content"));
    help->addSeparator();
    help->addAction(QStringLiteral("&About"));

    window->resize(kClientSize.width(), kClientSize.height() + window->menuBar()->sizeHint().height());
    if (const QScreen* screen = window->screen())
        window->setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window->size(),
                                                screen->availableGeometry()));
    return window;
}

} // namespace

int main(int argc, char* argv[])
{
    return slantor::bench::runBench(argc, argv, [](int& qtArgc, char** qtArgv, const slantor::app::BeforeShow& hook) {
        return slantor::app::runProgram(qtArgc, qtArgv, makeBareWindow, hook);
    });
}
