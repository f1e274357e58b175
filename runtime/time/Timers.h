#pragma once

#include "runtime/events/Signal.h"

#include <functional>

namespace runtime {

/// The game's clock and what waits on it. Times are in seconds.
class Timers {
public:
    /// Since the start. Stands still during one turn of the loop.
    double now() const;

    /// Calls once, unless `owner` ends first, and never from inside this call: 0 means on the next turn.
    void after(const Lifetime& owner, double delay, std::function<void()> callback);
    /// Calls again and again until `owner` ends.
    void every(const Lifetime& owner, double interval, std::function<void()> callback);

    /// Emitted on every turn of the loop. Listening does not keep the loop awake; tweens and animators do.
    Signal<> frame;
};

} // namespace runtime
