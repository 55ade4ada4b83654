// SPDX-FileCopyrightText: The Slantor developers
//
// SPDX-License-Identifier: MIT

#include "app/motion_timer.h"

#include <QTimer>

namespace slantor::app {

MotionTimer::MotionTimer(QObject* parent) : timer_(new QTimer(parent))
{
    timer_->setObjectName(QStringLiteral("tmrDeltT"));
    // Keeps the 40 ms period to about a millisecond.
    timer_->setTimerType(Qt::PreciseTimer);
}

void MotionTimer::setEnabled(bool enabled)
{
    enabled_ = enabled;
    apply();
}

void MotionTimer::setInterval(int milliseconds)
{
    interval_ = milliseconds;
    apply();
}

void MotionTimer::apply()
{
    const bool ticking = enabled_ && interval_ > 0;
    if (!ticking) {
        timer_->stop();
        return;
    }
    if (!timer_->isActive() || timer_->interval() != interval_)
        timer_->start(interval_);
}

} // namespace slantor::app
