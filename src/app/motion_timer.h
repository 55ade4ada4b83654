// SPDX-FileCopyrightText: The Slantor developers
//
// SPDX-License-Identifier: MIT

// The motion timer: an enabled flag and an interval, ticking only while it is
// enabled with a non-zero interval. A QTimer with interval 0 would fire on every
// pass of the event loop and burn a core while the program idles.
#pragma once

class QObject;
class QTimer;

namespace slantor::app {

class MotionTimer {
public:
    /// Creates the QTimer `tmrDeltT` as a child of `parent`: enabled, with no interval.
    explicit MotionTimer(QObject* parent);

    void setEnabled(bool enabled);
    void setInterval(int milliseconds);

    bool isEnabled() const { return enabled_; }
    QTimer* timer() const { return timer_; }

private:
    void apply();

    QTimer* timer_;
    bool enabled_ = true;
    int interval_ = 0; ///< [ms]; 0: no interval yet
};

} // namespace slantor::app
