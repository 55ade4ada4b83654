// The program's start-up: the application, its one window, shown, and the
// event loop.
#pragma once

namespace slantor::app {

/// Creates the application, makes the main window `VuvaVedIzo1`, shows it and
/// runs the event loop until the program ends. Returns the exit code.
int runSlantor(int& argc, char** argv);

} // namespace slantor::app
