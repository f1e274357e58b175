/*
 * Keeps waiting callbacks in one list with absolute due times, read against a clock that is moved
 * outside these methods. Firing runs what is due, earliest first, then erases the entries whose
 * owner watch has expired; that expiry also marks a one-shot that has fired.
 */
#include "runtime/time/Timers.h"

#include <algorithm>

namespace runtime {

void Timers::after(const Lifetime& owner, double delay, std::function<void()> callback) {
    add({owner.watch(), _now + delay, std::nullopt, std::move(callback)});
}

void Timers::every(const Lifetime& owner, double interval, std::function<void()> callback) {
    add({owner.watch(), _now + interval, interval, std::move(callback)});
}

void Timers::add(Timer timer) {
    _timers.push_back(std::make_shared<Timer>(std::move(timer)));
}

void Timers::fireDue() {
    // Callbacks may add timers while the loop runs; the copy keeps the iteration valid and leaves
    // new ones for the next call.
    auto snapshot = _timers;
    std::ranges::stable_sort(snapshot, {}, [](const auto& timer) { return timer->due; });
    for (const auto& timer : snapshot) {
        if (timer->owner.expired() || timer->due > _now + CLOCK_TOLERANCE) {
            continue;
        }
        if (const auto interval = timer->interval) {
            // Keeps the beat, but does not make up for the ticks that a stall has swallowed.
            const double next = timer->due + *interval;
            // With due 5, interval 1 and a clock at 8.5, the beat at 6 has passed, so the next is
            // 9.5.
            timer->due = next > _now ? next : _now + *interval;
        } else {
            // Marked before the callback runs, so hasOneShot() no longer counts this timer from
            // inside it.
            timer->owner.reset();
        }
        timer->callback();
    }
    std::erase_if(_timers, [](const auto& timer) { return timer->owner.expired(); });
}

std::optional<double> Timers::timeToNext() const {
    std::optional<double> soonest;
    for (const auto& timer : _timers) {
        const double wait = std::max(0.0, timer->due - _now);
        if (!timer->owner.expired() && (!soonest || wait < *soonest)) {
            soonest = wait;
        }
    }
    return soonest;
}

bool Timers::hasOneShot() const {
    return std::ranges::any_of(_timers, [](const auto& timer) { return !timer->interval && !timer->owner.expired(); });
}

} // namespace runtime
