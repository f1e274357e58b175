#pragma once

#include "runtime/Device.h"
#include "runtime/audio/SoundLibrary.h"
#include "runtime/display/Picture.h"
#include "runtime/display/Stage.h"
#include "runtime/storage/Writer.h"
#include "runtime/time/Background.h"
#include "runtime/time/Timers.h"
#include "runtime/time/Tweens.h"

#include <memory>

namespace runtime {

class Offscreen;

/// Everything the game asks of a device. One exists at a time, and the functions below reach it. It has no window and
/// its clock moves only when told to: sdl/Window.h drives it in real time, tests on a virtual clock.
class Runtime {
public:
    Runtime(Device device, Size stageSize);
    /// Destroys the display tree first, then waits for the background work.
    ~Runtime();

    /// One turn of the loop, `elapsed` seconds after the last: finished background work reports back, then come the
    /// timers that are due, the tweens, the animators and the frame signal.
    void turn(double elapsed);
    /// Whether a tween or a showing animator wants the next frame.
    bool isAnimating() const;
    /// Seconds until the next timer is due; none without a timer.
    std::optional<double> timeToNextTimer() const;
    /// Lets `seconds` pass on the virtual clock, frame by frame.
    void advance(double seconds);
    /// Lets time pass until no background work, tween or one-shot timer is left, and waits for the files being written.
    /// Throws if that never happens.
    void settle();
    /// The stage as the real renderer draws it, off screen.
    Image screenshot();
    /// Makes random() repeatable.
    void seedRandom(unsigned seed);

    struct State;

private:
    std::unique_ptr<State> _state;
};

/// Draws what need not be on the stage, off screen with the real renderer as Runtime::screenshot does. It keeps what
/// it has rasterised, so that drawing the same content again redraws only what has changed.
class OffscreenView {
public:
    explicit OffscreenView(Size size);
    ~OffscreenView();
    OffscreenView(const OffscreenView&) = delete;
    OffscreenView& operator=(const OffscreenView&) = delete;

    /// The children of `content` alone, as though `placement` took the sprite to the screen, visible and at full
    /// alpha, whatever its own place, alpha and visibility.
    Image draw(const Sprite& content, const Matrix& placement);

private:
    std::unique_ptr<Offscreen> _offscreen;
};

Device& device();
Stage& stage();
Timers& timers();
Tweens& tweens();
Background& background();
Writer& writer();
SoundLibrary& sounds();
/// Uniform in [0, 1), for whatever no replay depends on.
double random();

} // namespace runtime
