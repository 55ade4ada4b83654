// How much of the 40 ms motion period one tick uses: the simulation's step
// (moving both blocks and redrawing both force diagrams), the same tick as the
// real window handles it, and the repaint of the drawing area, at device pixel
// ratios 1 and 2. Prints shares of the period.
#include "fake_window.h"
#include "main_window.h"
#include "picture_box.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

#include <cstdio>

using slantor::sim::Slider;

namespace {

constexpr int kRounds = 2000;
/// The window's tick is short and the machine shared: more rounds steady it.
constexpr int kWindowRounds = 20000;
constexpr double kPeriodNs = slantor::sim::kTickPeriodMs * 1e6;

/// Mean time of one simulation tick [ns]: a motion is started again whenever
/// the previous one has ended, so every tick measured is a real one.
double simulationTickNs()
{
    slantor::testing::FakeWindow window;
    window.start();
    QElapsedTimer clock;
    qint64 elapsed = 0;
    for (int done = 0; done < kRounds;) {
        window.simulation.Reset_Click();
        window.moveSlider(Slider::hscM2, 10);
        window.simulation.cmdStart_Click();
        window.log.clear();
        clock.start();
        while (done < kRounds && window.tick())
            ++done;
        elapsed += clock.nsecsElapsed();
    }
    return double(elapsed) / kRounds;
}

/// Mean time of one tick of the real window [ns]: the simulation's step and
/// everything the window does after it but the repaint, which Qt runs later.
double windowTickNs()
{
    slantor::app::VuvaVedIzo1 window;
    window.show();
    auto* timer = window.findChild<QTimer*>(QStringLiteral("tmrDeltT"));
    auto* massM2 = window.findChild<QScrollBar*>(QStringLiteral("hscM2"));
    auto* start = window.findChild<QPushButton*>(QStringLiteral("cmdStart"));
    auto* reset = window.findChild<QPushButton*>(QStringLiteral("Reset"));
    if (!timer || !massM2 || !start || !reset)
        return -1.0;
    QElapsedTimer clock;
    qint64 elapsed = 0;
    for (int done = 0; done < kWindowRounds;) {
        reset->click();
        massM2->setValue(10);
        start->click();
        clock.start();
        // A tick as the timer delivers it, without waiting 40 ms for it.
        while (done < kWindowRounds && timer->isActive()) {
            QMetaObject::invokeMethod(timer, "timeout");
            ++done;
        }
        elapsed += clock.nsecsElapsed();
    }
    return double(elapsed) / kWindowRounds;
}

/// Mean time of one repaint of the drawing area at `ratio` [ns].
double repaintNs(qreal ratio)
{
    slantor::testing::FakeWindow window;
    window.start();
    slantor::scene::PictureBox picture(window.scene);
    picture.resize(393, 309);
    QImage image(picture.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < kRounds / 10; ++i)
        picture.render(&image);
    return double(clock.nsecsElapsed()) / (kRounds / 10);
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const double tick = simulationTickNs();
    const double windowTick = windowTickNs();
    const double paint1 = repaintNs(1.0);
    const double paint2 = repaintNs(2.0);
    std::printf("share of the %d ms motion period used by\n", slantor::sim::kTickPeriodMs);
    std::printf("  one simulation tick:                      %8.4f %%\n", 100.0 * tick / kPeriodNs);
    std::printf("  one tick of the real window, no repaint:  %8.4f %%\n", 100.0 * windowTick / kPeriodNs);
    std::printf("  one repaint of the drawing area, ratio 1: %8.4f %%\n", 100.0 * paint1 / kPeriodNs);
    std::printf("  one repaint of the drawing area, ratio 2: %8.4f %%\n", 100.0 * paint2 / kPeriodNs);
    std::printf("  a whole tick at ratio 2:                  %8.4f %%\n", 100.0 * (tick + paint2) / kPeriodNs);
    return 0;
}
