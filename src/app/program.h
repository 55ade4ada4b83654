// The program's start-up: the application, its one window, shown, and the
// event loop. Slantor's entry runs it as it is; the benchmark programs start
// their windows through the same code, with a hook that watches the window.
#pragma once

#include <functional>
#include <memory>

class QApplication;
class QWidget;

namespace slantor::app {

/// Makes the program's one window.
using WindowMaker = std::function<std::unique_ptr<QWidget>()>;
/// Runs once the application and the window exist, just before the window is shown.
using BeforeShow = std::function<void(QApplication& application, QWidget& window)>;

/// Creates the application, makes the window, shows it and runs the event loop
/// until the program ends. Returns the exit code.
int runProgram(int& argc, char** argv, const WindowMaker& makeWindow, const BeforeShow& beforeShow = {});

/// Slantor's start-up: runProgram with the main window `VuvaVedIzo1`.
int runSlantor(int& argc, char** argv, const BeforeShow& beforeShow = {});

} // namespace slantor::app
