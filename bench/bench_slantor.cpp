// SPDX-FileCopyrightText: The Slantor developers
//
// SPDX-License-Identifier: MIT

// Slantor's window for the benchmarks, started through the program's own
// start-up code (app::runSlantor). Besides the shared modes it times whole
// motions on the real motion timer ("motion RUNS") and the cost of one tick
// ("tick ROUNDS").
#include "app/program.h"
#include "bench_program.h"
#include "bench_tick.h"

#include <QAbstractSlider>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace slantor::bench {

namespace {

/// The typical run: M2 set to 10 kg, all else at its start value.
constexpr int kTypicalM2Kg = 10;
/// Ticks the typical run takes: the sixth tick stops it.
constexpr int kTypicalTicks = 6;
/// Rest between two timed motions, for the window to repaint [ms].
constexpr int kPauseMs = 60;

/// Times `runs` typical motions from the press of Start to the tick that stops
/// the motion, on the window's own timer, with Reset between them. Prints the
/// median [ms] and quits; quits with 1 when a motion did not take six ticks.
void timeMotions(QWidget& window, int runs)
{
    auto* massM2 = window.findChild<QAbstractSlider*>(QStringLiteral("hscM2"));
    auto* start = window.findChild<QPushButton*>(QStringLiteral("cmdStart"));
    auto* reset = window.findChild<QPushButton*>(QStringLiteral("Reset"));
    auto* timer = window.findChild<QTimer*>(QStringLiteral("tmrDeltT"));
    if (massM2 == nullptr || start == nullptr || reset == nullptr || timer == nullptr) {
        std::fprintf(stderr, "the window has no M2 slider, Start, Reset or motion timer\n");
        QCoreApplication::exit(1);
        return;
    }

    struct Runs {
        QElapsedTimer clock;
        int ticks = 0;
        std::vector<double> milliseconds;
    };
    auto state = std::make_shared<Runs>();
    auto begin = [state, massM2, start] {
        massM2->setValue(kTypicalM2Kg);
        state->ticks = 0;
        state->clock.start();
        start->click();
    };
    // Connected after the window's own handler, so it sees each tick's outcome.
    QObject::connect(timer, &QTimer::timeout, &window, [state, timer, reset, runs, begin] {
        ++state->ticks;
        if (timer->isActive())
            return;
        state->milliseconds.push_back(double(state->clock.nsecsElapsed()) / 1e6);
        reset->click();
        if (state->ticks != kTypicalTicks) {
            std::fprintf(stderr, "the typical motion took %d ticks, not %d\n", state->ticks, kTypicalTicks);
            QCoreApplication::exit(1);
            return;
        }
        if (int(state->milliseconds.size()) < runs) {
            QTimer::singleShot(kPauseMs, begin);
            return;
        }
        std::vector<double>& ms = state->milliseconds;
        std::sort(ms.begin(), ms.end());
        const std::size_t n = ms.size();
        report("motion-runs", double(n));
        report("motion-ticks", state->ticks);
        report("motion-median-ms", n % 2 == 1 ? ms[n / 2] : (ms[n / 2 - 1] + ms[n / 2]) / 2);
        QCoreApplication::exit(0);
    });
    begin();
}

} // namespace

} // namespace slantor::bench

int main(int argc, char* argv[])
{
    using namespace slantor;
    return bench::runBench(argc, argv, app::runSlantor, {{"motion", bench::timeMotions}, {"tick", bench::measureTick}});
}
