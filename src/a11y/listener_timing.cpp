/*
 * A nesting counter, raised on construction and lowered on destruction, picks the one run that
 * holds and releases the locks.
 */
#include "a11y/listener_timing.h"

#include "a11y/narrator.h"

#include <utility>

namespace slantor::a11y {

ListenerTiming::Run::Run(ListenerTiming& timing, std::function<void()> tell)
    : timing_(timing),
      tell_(std::move(tell)),
      outermost_(timing.running_ == 0)
{
    if (outermost_)
        timing_.locks_.holdLocks();
    ++timing_.running_;
}

ListenerTiming::Run::~Run()
{
    // Lowered before the early return, so that nested runs balance the count too.
    --timing_.running_;
    if (!outermost_)
        return;
    // The notice goes first, then the locks.
    if (tell_)
        tell_();
    timing_.locks_.releaseLocks();
    timing_.narrator_.announceChanges();
}

} // namespace slantor::a11y
