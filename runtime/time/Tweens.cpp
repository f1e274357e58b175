/*
 * Moves properties of a display object from their current values to given ends, with one track for
 * each property named. start() records the tracks, update() places them by their age on the clock,
 * and complete() sets the end values and runs the callback. A tween counts as running while its
 * watch is unexpired, so stopping one means resetting that watch; update() erases stopped ones
 * later.
 */
#include "runtime/time/Tweens.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace runtime {

namespace {

struct Property {
    std::optional<double> TweenValues::*value;
    double (DisplayObject::*get)() const;
    void (*set)(DisplayObject&, double);
};

// Scale has one setter for both axes, so the two scale entries pass the other axis back unchanged.
constexpr std::array<Property, 6> PROPERTIES{{
    {&TweenValues::x, &DisplayObject::x, [](DisplayObject& o, double v) { o.setX(v); }},
    {&TweenValues::y, &DisplayObject::y, [](DisplayObject& o, double v) { o.setY(v); }},
    {&TweenValues::scaleX, &DisplayObject::scaleX, [](DisplayObject& o, double v) { o.setScale(v, o.scaleY()); }},
    {&TweenValues::scaleY, &DisplayObject::scaleY, [](DisplayObject& o, double v) { o.setScale(o.scaleX(), v); }},
    {&TweenValues::rotation, &DisplayObject::rotation, [](DisplayObject& o, double v) { o.setRotation(v); }},
    {&TweenValues::alpha, &DisplayObject::alpha, [](DisplayObject& o, double v) { o.setAlpha(v); }},
}};

double ease(Easing easing, double progress) {
    // Reaches half the way at progress 0.1 but just 1 - 2^-10, about 0.999, at progress 1; the
    // exact end comes from complete().
    return easing == Easing::Linear ? progress : 1 - std::exp2(-10 * progress);
}

} // namespace

struct Tweens::Tween {
    struct Track {
        const Property* property;
        double from;
        double to;
    };

    DisplayObject* target;
    /// Expires with the target, and is reset when the tween stops.
    Lifetime::Watch life;
    double start;
    double duration;
    TweenOptions options;
    std::vector<Track> tracks;

    bool isRunning() const { return !life.expired(); }
    // The address alone is not enough, since a new object may take the address of one that has
    // ended.
    bool moves(const DisplayObject& object) const { return target == &object && isRunning(); }
    bool movesAnyOf(const TweenValues& values) const {
        return std::ranges::any_of(tracks,
                                   [&](const Track& track) { return (values.*track.property->value).has_value(); });
    }

    /// Puts the target `way` (0 to 1) along the given run.
    void place(int run, double way) const {
        const bool backwards = options.reflect && run % 2 == 1;
        for (const Track& track : tracks) {
            track.property->set(*target, std::lerp(track.from, track.to, backwards ? 1 - way : way));
        }
    }
};

void Tweens::start(DisplayObject& target, double duration, const TweenValues& to, TweenOptions options) {
    // Runs before the starting values are read. One shared property is enough to stop an earlier
    // tween with its other tracks too.
    for (const auto& running : _tweens) {
        if (running->moves(target) && running->movesAnyOf(to)) {
            running->life.reset();
        }
    }
    Tween tween{&target, target.watch(), _clock.now(), duration, std::move(options)};
    for (const Property& property : PROPERTIES) {
        if (const auto& end = to.*property.value) {
            tween.tracks.push_back({&property, (target.*property.get)(), *end});
        }
    }
    if (duration > 0) {
        _tweens.push_back(std::make_shared<Tween>(std::move(tween)));
    } else {
        complete(tween);
    }
}

void Tweens::finish(DisplayObject& target) {
    // A callback may let go of the target; held, it lives until its remaining tweens have
    // completed as well.
    const auto held = target.hold();
    for (const auto& tween : std::vector(_tweens)) {
        if (tween->moves(target)) {
            complete(*tween);
        }
    }
}

bool Tweens::isTweening(const DisplayObject& target) const {
    return std::ranges::any_of(_tweens, [&](const auto& tween) { return tween->moves(target); });
}

void Tweens::update() {
    const auto snapshot = _tweens;
    for (const auto& tween : snapshot) {
        if (!tween->isRunning()) {
            continue;
        }
        const double age = _clock.now() - tween->start;
        // With duration 2 and repeat 1 the end is at age 4; age 3 gives 1.5 runs, which is run 1
        // at progress 0.5.
        if (age + CLOCK_TOLERANCE >= tween->duration * (tween->options.repeat + 1)) {
            complete(*tween);
        } else {
            const double runs = age / tween->duration;
            const int run = static_cast<int>(runs);
            tween->place(run, ease(tween->options.easing, runs - run));
        }
    }
    std::erase_if(_tweens, [](const auto& tween) { return !tween->isRunning(); });
}

bool Tweens::anyRunning() const {
    return std::ranges::any_of(_tweens, [](const auto& tween) { return tween->isRunning(); });
}

void Tweens::complete(Tween& tween) {
    const auto held = tween.target->hold();
    // Stopped before the callback runs, so that a tween started there for the same target is a
    // fresh one, and a nested finish() does not complete this one again.
    tween.life.reset();
    tween.place(tween.options.repeat, 1);
    if (const auto onComplete = std::move(tween.options.onComplete)) {
        onComplete();
    }
}

} // namespace runtime
