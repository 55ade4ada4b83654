// SPDX-FileCopyrightText: The Slantor developers
//
// SPDX-License-Identifier: MIT

// How much of the 40 ms motion period one tick uses in the real window: the
// timer's handler (moving both blocks, redrawing both force diagrams and
// asking for a repaint) and the repaint of the drawing area that follows, at
// the device pixel ratio the program runs at (QT_SCALE_FACTOR=2 gives 2).
#include "bench_tick.h"

#include "sim/simulation.h"
#include "bench_program.h"

#include <QAbstractSlider>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QPushButton>
#include <QTimer>
#include <QTimerEvent>
#include <QWidget>

#include <algorithm>
#include <cstdio>

namespace slantor::bench {

namespace {

constexpr double kPeriodNs = sim::kTickPeriodMs * 1e6;
/// Repaints measured per handler run measured: a repaint costs far more.
constexpr int kTicksPerRepaint = 10;

/// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget& widget) : QObject(&widget) { widget.installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
};

} // namespace

void deliverTick(QObject& timer)
{
    auto& qtimer = static_cast<QTimer&>(timer);
    QTimerEvent tick(qtimer.timerId());
    QCoreApplication::sendEvent(&timer, &tick);
}

void repaintPicture(QWidget& picture)
{
    picture.repaint();
}

void measureTick(QWidget& window, int rounds)
{
    auto* massM2 = window.findChild<QAbstractSlider*>(QStringLiteral("hscM2"));
    auto* start = window.findChild<QPushButton*>(QStringLiteral("cmdStart"));
    auto* reset = window.findChild<QPushButton*>(QStringLiteral("Reset"));
    auto* timer = window.findChild<QTimer*>(QStringLiteral("tmrDeltT"));
    auto* picture = window.findChild<QWidget*>(QStringLiteral("Picture1"));
    if (massM2 == nullptr || start == nullptr || reset == nullptr || timer == nullptr || picture == nullptr) {
        std::fprintf(stderr, "the window lacks a control the motion needs\n");
        QCoreApplication::exit(1);
        return;
    }

    // Every tick measured is a real one: a motion is started again whenever
    // the previous one has ended. The timer's own ticks never come, because
    // the event loop does not run meanwhile.
    QElapsedTimer clock;
    qint64 handlerNs = 0;
    for (int done = 0; done < rounds;) {
        reset->click();
        massM2->setValue(10);
        start->click();
        if (!timer->isActive()) {
            std::fprintf(stderr, "Start did not set the motion timer ticking\n");
            QCoreApplication::exit(1);
            return;
        }
        while (done < rounds && timer->isActive()) {
            clock.start();
            deliverTick(*timer);
            handlerNs += clock.nsecsElapsed();
            ++done;
        }
    }
    reset->click();
    QCoreApplication::processEvents();

    const int repaints = std::max(1, rounds / kTicksPerRepaint);
    auto* counter = new PaintCounter(*picture);
    clock.start();
    for (int i = 0; i < repaints; ++i)
        repaintPicture(*picture);
    const qint64 repaintNs = clock.nsecsElapsed();
    if (counter->count != repaints) {
        std::fprintf(stderr, "%d repaints painted the drawing area %d times\n", repaints, counter->count);
        QCoreApplication::exit(1);
        return;
    }

    const double handler = double(handlerNs) / rounds;
    const double repaint = double(repaintNs) / repaints;
    report("device-pixel-ratio", picture->devicePixelRatioF());
    report("tick-rounds", rounds);
    report("tick-repaints", repaints);
    report("tick-handler-ns", handler);
    report("tick-repaint-ns", repaint);
    report("tick-handler-share-percent", 100.0 * handler / kPeriodNs);
    report("tick-repaint-share-percent", 100.0 * repaint / kPeriodNs);
    report("tick-share-percent", 100.0 * (handler + repaint) / kPeriodNs);
    QCoreApplication::exit(0);
}

} // namespace slantor::bench
