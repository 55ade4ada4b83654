// SPDX-FileCopyrightText: The Slantor developers
//
// SPDX-License-Identifier: MIT

// The bare main window of the benchmarks: Slantor's menus (File: Exit; Help:
// Content, About) and its 667 x 421 pixel client area, empty, opened centred
// on its screen. The reference window fills it with Slantor's captions.
#pragma once

#include <QApplication>
#include <QMainWindow>

namespace slantor::bench {

class BareWindow : public QMainWindow {
protected:
    /// Adds the menus, sizes the window to its client area and centres it.
    /// Called last, as Slantor's window does once its controls are built: a
    /// window sized before its content lays that content out once more.
    void addMenusAndCentre();
};

/// Starts a window of the benchmarks as app::runSlantor starts Slantor's: the
/// application, the one window, shown, and the event loop. Returns the exit code.
template <typename Window>
int runWindow(int& argc, char** argv)
{
    QApplication application(argc, argv);
    Window window;
    window.show();
    return QApplication::exec();
}

} // namespace slantor::bench
