#pragma once

#include "runtime/display/DisplayObject.h"
#include "runtime/time/Timers.h"

#include <functional>
#include <optional>

namespace runtime {

/// The properties to move, with their end values: `{.x = 10, .alpha = 0}`.
struct TweenValues {
    std::optional<double> x, y, scaleX, scaleY, rotation, alpha;
};

enum class Easing {
    /// 1 - 2^(-10 p) of the way at progress p, and the whole way at the end.
    ExponentialOut,
    Linear,
};

struct TweenOptions {
    Easing easing = Easing::ExponentialOut;
    /// The number of runs after the first.
    int repeat = 0;
    /// Every other run goes backwards.
    bool reflect = false;
    std::function<void()> onComplete;
};

/// Moves properties of display objects over time, and never touches their visibility. A tween ends silently with its
/// target, and holds the target while its callback runs.
class Tweens {
public:
    explicit Tweens(const Timers& clock) : _clock(clock) {}

    /// Running tweens of `target` that move any of the same properties stop where they are, without completing.
    /// With a duration of 0 or less the values are set, and onComplete has run, when this returns.
    void start(DisplayObject& target, double duration, const TweenValues& to, TweenOptions options = {});
    /// Every tween of `target` jumps to where it would have ended, and completes.
    void finish(DisplayObject& target);
    bool isTweening(const DisplayObject& target) const;
    /// Whether any tween runs; an animator is no tween.
    bool anyRunning() const;

private:
    friend class Runtime;
    struct Tween;

    void update();
    static void complete(Tween& tween);

    const Timers& _clock;
    std::vector<std::shared_ptr<Tween>> _tweens;
};

} // namespace runtime
