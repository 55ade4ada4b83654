// When a listener hears what an action did: after the action's handlers have
// all run, and before the locks that Start and Reset change. Orca handles each
// of the dozens of state events that locking or unlocking the inputs sends
// before it reads on, and would read Start's result a second late; so the
// window holds the locks back while a handler runs, has the narrator tell what
// the action did, and only then applies them. Reset runs the slider handlers
// inside it: a listener hears the end result of an action once, not every step
// on the way.
#pragma once

#include <functional>

namespace slantor::a11y {

class Narrator;

/// The inputs whose locks wait for the listener: the window implements it
/// with its widgets.
class HeldLocks {
public:
    virtual ~HeldLocks() = default;

    /// From now on the locks that the handlers set are only noted, until releaseLocks.
    virtual void holdLocks() = 0;
    /// Applies the locks noted since holdLocks, in the order they were set.
    virtual void releaseLocks() = 0;
};

/// The order in which a listener hears of the window's handlers: it counts
/// the handlers running, nested ones among them, so that only the outermost
/// tells what the action did.
class ListenerTiming {
public:
    /// `locks` and `narrator` must outlive the timing.
    ListenerTiming(HeldLocks& locks, Narrator& narrator) : locks_(locks), narrator_(narrator) {}
    ListenerTiming(const ListenerTiming&) = delete;
    ListenerTiming& operator=(const ListenerTiming&) = delete;

    /// One handler's run, for the scope of this object: made before the
    /// handler runs, it holds the locks back if no other handler is running;
    /// when the outermost run ends, it has the narrator `tell` what the action
    /// did, applies the locks, and announces what has changed. No input is
    /// taken and nothing is painted in between.
    class Run {
    public:
        explicit Run(ListenerTiming& timing, std::function<void()> tell = {});
        ~Run();
        Run(const Run&) = delete;
        Run& operator=(const Run&) = delete;

    private:
        ListenerTiming& timing_;
        std::function<void()> tell_;
        bool outermost_;
    };

private:
    HeldLocks& locks_;
    Narrator& narrator_;
    int running_ = 0; ///< handlers running, counting those nested in another
};

} // namespace slantor::a11y
