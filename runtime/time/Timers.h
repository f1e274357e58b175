#pragma once

#include "runtime/events/Signal.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace runtime {

/// Sums of frame lengths miss a round time by a hair; this much too early counts as on time.
constexpr double CLOCK_TOLERANCE = 1e-9;

/// The game's clock and what waits on it. Times are in seconds.
class Timers {
public:
    /// Since the start. Stands still during one turn of the loop.
    double now() const { return _now; }

    /// Calls once, unless `owner` ends first, and never from inside this call: 0 means on the next turn.
    void after(const Lifetime& owner, double delay, std::function<void()> callback);
    /// Calls again and again until `owner` ends.
    void every(const Lifetime& owner, double interval, std::function<void()> callback);

    /// Emitted on every turn of the loop. Listening does not keep the loop awake; tweens and animators do.
    Signal<> frame;

private:
    friend class Runtime;

    struct Timer {
        Lifetime::Watch owner;
        double due;
        std::optional<double> interval;
        std::function<void()> callback;
    };

    void add(Timer timer);
    void moveClock(double elapsed) { _now += elapsed; }
    void fireDue();
    std::optional<double> timeToNext() const;
    bool hasOneShot() const;

    double _now = 0;
    std::vector<std::shared_ptr<Timer>> _timers;
};

} // namespace runtime
