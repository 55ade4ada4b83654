// SPDX-FileCopyrightText: The Slantor developers
//
// SPDX-License-Identifier: MIT

#include "bench_program.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace slantor::bench {

namespace {

/// Time left after the first paint for the window to settle before an idle
/// measurement begins [ms].
constexpr int kIdleSettleMs = 500;
/// How long a window may take to be painted before the program gives up [ms].
constexpr int kFirstPaintPatienceMs = 30000;

long long monotonicNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

/// User plus system CPU time of this process so far [ms].
double cpuTimeMs()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto ms = [](const timeval& t) { return double(t.tv_sec) * 1e3 + double(t.tv_usec) / 1e3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

void measureIdle(int milliseconds)
{
    QTimer::singleShot(kIdleSettleMs, [milliseconds] {
        const double before = cpuTimeMs();
        QTimer::singleShot(milliseconds, [before] {
            report("idle-cpu-ms", cpuTimeMs() - before);
            QCoreApplication::exit(0);
        });
    });
}

int usage(const char* program, const std::map<std::string, Mode>& extraModes)
{
    std::fprintf(stderr, "usage: %s first-paint | idle MS", program);
    for (const auto& [name, mode] : extraModes)
        std::fprintf(stderr, " | %s N", name.c_str());
    std::fprintf(stderr, "\n");
    return 2;
}

/// Watches every event of the application for the first paint event of a
/// shown top-level window (the program's one window). Once the update that
/// began with it is complete (the window and every child painted and shown),
/// it notes the time on the monotonic clock, which all processes share, and
/// runs `action` with the window and that time [ns], once. Without a first
/// paint within half a minute of the application's start it ends the program
/// with exit code 3.
class FirstPaint : public QObject {
public:
    FirstPaint(std::function<void(QWidget& window, long long paintedAtNs)> action, QObject* parent)
        : QObject(parent),
          action_(std::move(action)),
          giveUp_(new QTimer(this))
    {
        giveUp_->setSingleShot(true);
        connect(giveUp_, &QTimer::timeout, this, [] {
            std::fprintf(stderr, "the window was not painted within %d ms\n", kFirstPaintPatienceMs);
            QCoreApplication::exit(3);
        });
        giveUp_->start(kFirstPaintPatienceMs);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (painted_ || event->type() != QEvent::Paint || !watched->isWidgetType())
            return false;
        auto* window = static_cast<QWidget*>(watched);
        if (window->windowType() != Qt::Window || !window->isVisible())
            return false;
        painted_ = true;
        giveUp_->stop();
        // Queued: the children of the window are painted next, in the same
        // update, and the frame is shown; the event loop comes back after that.
        // The window lives until the event loop has ended.
        QTimer::singleShot(0, this, [this, window] { action_(*window, monotonicNs()); });
        return false;
    }

private:
    std::function<void(QWidget&, long long)> action_;
    QTimer* giveUp_;
    bool painted_ = false;
};

/// The mode named on the command line and its number, for the watch that the
/// application's construction installs.
struct Chosen {
    Mode mode;
    int value = 0;
};

Chosen& chosen()
{
    static Chosen theChosen;
    return theChosen;
}

/// Run by the application's constructor: installs the watch for the first
/// paint, which prints that moment and then runs the chosen mode.
void watchFirstPaint()
{
    QCoreApplication* application = QCoreApplication::instance();
    auto* firstPaint = new FirstPaint(
        [](QWidget& window, long long paintedAtNs) {
            firstFrameShown(paintedAtNs);
            chosen().mode(window, chosen().value);
        },
        application);
    application->installEventFilter(firstPaint);
}

} // namespace

void firstFrameShown(long long paintedAtNs)
{
    std::printf("first-paint-ns %lld\n", paintedAtNs);
    std::fflush(stdout);
}

void report(const char* name, double value)
{
    std::printf("%s %.6g\n", name, value);
    std::fflush(stdout);
}

int runBench(int argc, char** argv, StartUp start, const std::map<std::string, Mode>& extraModes)
{
    const std::string modeName = argc > 1 ? argv[1] : "";
    const int value = argc > 2 ? std::atoi(argv[2]) : 0;

    Mode mode;
    if (modeName == "first-paint") {
        mode = [](QWidget&, int) { QCoreApplication::exit(0); };
    } else if (modeName == "idle" && value > 0) {
        mode = [](QWidget&, int milliseconds) { measureIdle(milliseconds); };
    } else if (const auto found = extraModes.find(modeName); found != extraModes.end() && value > 0) {
        mode = found->second;
    } else {
        return usage(argv[0], extraModes);
    }

    chosen() = Chosen{std::move(mode), value};
    qAddPreRoutine(watchFirstPaint);
    int qtArgc = 1;
    return start(qtArgc, argv);
}

} // namespace slantor::bench
