// SPDX-FileCopyrightText: The Slantor developers
//
// SPDX-License-Identifier: MIT

// The bare Qt program that the benchmarks hold Slantor against: an empty main
// window with the same menus and the same 667 x 421 client area, opened centred
// and started the way Slantor's start-up starts its window (the application,
// the one window, shown, and the event loop), so that what is left between the
// two is what Slantor's window itself costs.
#include "bare_window.h"
#include "bench_program.h"

namespace {

/// The bare window, titled so.
class Bare : public slantor::bench::BareWindow {
public:
    Bare()
    {
        setWindowTitle(QStringLiteral("Bare"));
        addMenusAndCentre();
    }
};

} // namespace

int main(int argc, char* argv[])
{
    return slantor::bench::runBench(argc, argv, slantor::bench::runWindow<Bare>);
}
