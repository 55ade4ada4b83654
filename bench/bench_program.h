// SPDX-FileCopyrightText: The Slantor developers
//
// SPDX-License-Identifier: MIT

// What the benchmark programs share. Each starts its window through a plain
// start-up (Slantor's own app::runSlantor, or a copy of it in the bare and
// reference programs) and acts on the window's first paint after it is shown:
// it prints that moment and quits, or it runs a measurement there and prints
// the figures as "name value" lines. The watch on the window is installed on
// the application as the application is constructed, so the start-up carries
// no hook for it.
#pragma once

#include <functional>
#include <map>
#include <string>

class QWidget;

namespace slantor::bench {

/// A measurement on the shown window, started from the event loop after its
/// first paint; `value` is the number given after the mode's name. It ends the
/// program with QCoreApplication::exit().
using Mode = std::function<void(QWidget& window, int value)>;

/// A program's start-up: creates the application and the one window, shows it
/// and runs the event loop. Returns the exit code.
using StartUp = int (*)(int& argc, char** argv);

/// Runs the mode named by the first argument in the program that `start`
/// starts: "first-paint" (print "first-paint-ns" and quit), "idle MS" (the CPU
/// time used over MS milliseconds of doing nothing), or one of `extraModes`.
/// Qt is handed the program's name only: the mode's words are not its options.
int runBench(int argc, char** argv, StartUp start, const std::map<std::string, Mode>& extraModes = {});

/// Prints the moment the first frame was complete [ns on the monotonic clock]
/// as "first-paint-ns". Never inlined: callgrind ends the count of instructions
/// to the first frame where it is called (--dump-before names it).
[[gnu::noinline]] void firstFrameShown(long long paintedAtNs);

/// Prints one figure as a "name value" line and flushes it.
void report(const char* name, double value);

} // namespace slantor::bench
