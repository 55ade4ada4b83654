// What the benchmark programs share. Each starts its window through the
// program's own start-up code (app::runProgram) and acts on the window's first
// paint after it is shown: it prints that moment and quits, or it runs a
// measurement there and prints the figures as "name value" lines.
#pragma once

#include "app/program.h"

#include <QObject>

#include <functional>
#include <map>
#include <string>

class QTimer;
class QWidget;

namespace slantor::bench {

/// Watches every event of the application for the first paint event of
/// `window` itself after it is shown. Once the update that began with it is
/// complete (the window and every child painted and shown), it notes the time
/// on the monotonic clock, which all processes share, and runs `action` with
/// that time [ns], once. Without a first paint within half a minute it ends the
/// program with exit code 3.
class FirstPaint : public QObject {
public:
    FirstPaint(QWidget& window, std::function<void(long long paintedAtNs)> action, QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& window_;
    std::function<void(long long)> action_;
    QTimer* giveUp_;
    bool painted_ = false;
};

/// A measurement on the shown window, started from the event loop after its
/// first paint; `value` is the number given after the mode's name. It ends the
/// program with QCoreApplication::exit().
using Mode = std::function<void(QWidget& window, int value)>;

/// Starts a program the way `start` starts it (app::runSlantor, or
/// app::runProgram with another window) and runs the mode named by the first
/// argument: "first-paint" (print "first-paint-ns" and quit), "idle MS" (the
/// CPU time used over MS milliseconds of doing nothing), or one of `extraModes`.
int runBench(int argc, char** argv,
             const std::function<int(int& argc, char** argv, const app::BeforeShow&)>& start,
             const std::map<std::string, Mode>& extraModes = {});

/// Prints one figure as a "name value" line and flushes it.
void report(const char* name, double value);

} // namespace slantor::bench
