#include "bench_program.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace slantor::bench {

namespace {

/// Time left after the first paint for the window to settle before an idle
/// measurement begins [ms].
constexpr int kIdleSettleMs = 500;
/// How long a window may take to be painted before the program gives up [ms].
constexpr int kFirstPaintPatienceMs = 30000;

long long monotonicNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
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

} // namespace

FirstPaint::FirstPaint(QWidget& window, std::function<void(long long)> action, QObject* parent)
    : QObject(parent), window_(window), action_(std::move(action)), giveUp_(new QTimer(this))
{
    giveUp_->setSingleShot(true);
    connect(giveUp_, &QTimer::timeout, this, [] {
        std::fprintf(stderr, "the window was not painted within %d ms\n", kFirstPaintPatienceMs);
        QCoreApplication::exit(3);
    });
    giveUp_->start(kFirstPaintPatienceMs);
}

bool FirstPaint::eventFilter(QObject* watched, QEvent* event)
{
    if (!painted_ && event->type() == QEvent::Paint && watched == &window_ && window_.isVisible()) {
        painted_ = true;
        giveUp_->stop();
        // Queued: the children of the window are painted next, in the same
        // update, and the frame is shown; the event loop comes back after that.
        QTimer::singleShot(0, this, [this] { action_(monotonicNs()); });
    }
    return false;
}

void report(const char* name, double value)
{
    std::printf("%s %.6g\n", name, value);
    std::fflush(stdout);
}

int runBench(int argc, char** argv,
             const std::function<int(int& argc, char** argv, const app::BeforeShow&)>& start,
             const std::map<std::string, Mode>& extraModes)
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

    // Qt sees the program's name only: the mode's words are not Qt's options.
    int qtArgc = 1;
    return start(qtArgc, argv, [&mode, value](QApplication& application, QWidget& window) {
        auto* firstPaint = new FirstPaint(window, [&window, &mode, value](long long paintedAtNs) {
            std::printf("first-paint-ns %lld\n", paintedAtNs);
            std::fflush(stdout);
            mode(window, value);
        }, &application);
        application.installEventFilter(firstPaint);
    });
}

} // namespace slantor::bench
