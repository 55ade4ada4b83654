// How much of the 40 ms motion period one tick uses: the simulation's step
// (moving both blocks and redrawing both force diagrams) and the repaint of the
// drawing area, at device pixel ratios 1 and 2. Prints shares of the period.
#include "fake_window.h"
#include "picture_box.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>

#include <cstdio>

using slantor::sim::Slider;

namespace {

constexpr int kRounds = 2000;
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
    const double paint1 = repaintNs(1.0);
    const double paint2 = repaintNs(2.0);
    std::printf("share of the %d ms motion period used by\n", slantor::sim::kTickPeriodMs);
    std::printf("  one simulation tick:                      %8.4f %%\n", 100.0 * tick / kPeriodNs);
    std::printf("  one repaint of the drawing area, ratio 1: %8.4f %%\n", 100.0 * paint1 / kPeriodNs);
    std::printf("  one repaint of the drawing area, ratio 2: %8.4f %%\n", 100.0 * paint2 / kPeriodNs);
    std::printf("  a whole tick at ratio 2:                  %8.4f %%\n", 100.0 * (tick + paint2) / kPeriodNs);
    return 0;
}
