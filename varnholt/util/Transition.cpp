/*
 * Hands animations to the runtime's tweens and timers. For a duration of 0, blink and delay finish
 * here without starting anything, whereas apply relies on a tween of length 0.
 */
#include "varnholt/util/Transition.h"

#include "runtime/Runtime.h"
#include "varnholt/util/Utility.h"

namespace varnholt {

void Transition::to(runtime::DisplayObject& object, double duration, const runtime::TweenValues& properties,
                    Callback onComplete) {
    runtime::tweens().start(object, duration, properties, {.onComplete = std::move(onComplete)});
}

void Transition::apply(runtime::DisplayObject& object, const runtime::TweenValues& properties) {
    to(object, 0, properties);
}

void Transition::blink(runtime::DisplayObject& object, double duration, const runtime::TweenValues& properties,
                       int repeat, Callback onComplete) {
    if (duration <= 0) {
        Utility::execute(onComplete);
        return;
    }
    // The first pass is not counted in `repeat`: 3 blinks give 5 repeats, so 6 passes, and the
    // even number brings the object back to where it began.
    runtime::tweens().start(object, duration, properties,
                            {.easing = runtime::Easing::Linear,
                             .repeat = 2 * repeat - 1,
                             .reflect = true,
                             .onComplete = std::move(onComplete)});
}

void Transition::stop(runtime::DisplayObject& object) {
    runtime::tweens().finish(object);
}

void Transition::delay(const runtime::Lifetime& owner, double duration, Callback callback) {
    // Runs before delay returns and without a check, so the callback must not be empty.
    if (duration <= 0) {
        callback();
    } else {
        runtime::timers().after(owner, duration, std::move(callback));
    }
}

} // namespace varnholt
