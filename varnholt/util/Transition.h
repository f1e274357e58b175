#pragma once

#include "runtime/time/Tweens.h"

#include <functional>

namespace varnholt {

/// The routine animations. Times are in seconds; with a duration of 0 or less a call is over, callback included, when
/// it returns. None of them touches an object's visibility.
class Transition {
public:
    using Callback = std::function<void()>;

    /// Off while a room replays its taps. It acts through Duration alone, whose lengths are then all 0.
    static inline bool enabled = true;

    /// Eases out to the values. Running tweens of the same properties stop where they are, without their callbacks.
    static void to(runtime::DisplayObject& object, double duration, const runtime::TweenValues& properties,
                   Callback onComplete = {});
    /// Sets the values at once, stopping the tweens that move them.
    static void apply(runtime::DisplayObject& object, const runtime::TweenValues& properties);
    /// Goes to the values and back `repeat` times, `duration` each way. With no duration the object stays as it is.
    static void blink(runtime::DisplayObject& object, double duration, const runtime::TweenValues& properties,
                      int repeat = 1, Callback onComplete = {});
    /// Every tween of the object jumps to its end and runs its callback.
    static void stop(runtime::DisplayObject& object);
    /// Calls once, unless `owner` ends first.
    static void delay(const runtime::Lifetime& owner, double duration, Callback callback);
};

} // namespace varnholt
