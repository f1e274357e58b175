/*
 * Owns the services in one State, which the free functions reach through a pointer, and moves them
 * on a turn at a time. The constructor sets that pointer and the destructor clears it; without it
 * the functions throw. advance and settle let time pass only through turn, so the order of its
 * steps holds for both.
 */
#include "runtime/Runtime.h"

#include "runtime/Log.h"
#include "runtime/Memory.h"
#include "runtime/sdl/Offscreen.h"

#include <algorithm>
#include <random>
#include <stdexcept>
#include <utility>

#ifdef __SANITIZE_ADDRESS__
// Fontconfig never frees its one-time tables. This stands here because every executable that uses it links this file.
extern "C" const char* __lsan_default_suppressions() { // NOLINT(bugprone-reserved-identifier)
    return "leak:libfontconfig.so\n";
}

extern "C" const char* __lsan_default_options() { // NOLINT(bugprone-reserved-identifier)
    return "print_suppressions=0";
}
#endif

namespace runtime {

struct Runtime::State {
    // The budgets are read from `device`, as `machine` has been moved from by then; this needs
    // `device` to stay the first member.
    State(Device machine, Size stageSize)
        : device(std::move(machine)), sounds(device.hasAudio, device.soundBudget), pictures(device.pictureBudget),
          stage(std::make_shared<Stage>(stageSize)) {}

    Device device;
    std::mt19937 random{std::random_device{}()};
    SoundLibrary sounds;
    Background background;
    Writer writer;
    PictureCache pictures;
    Timers timers;
    // Built from the timers, so it has to be declared after them, which also destroys it before
    // them.
    Tweens tweens{timers};
    std::shared_ptr<Stage> stage;
};

namespace {

constexpr double FRAME = 1.0 / 60;
// At a sixtieth of a second each, 36,000 turns make 600 virtual seconds. Turns that only deliver
// background work count too.
constexpr int MAX_SETTLING_TURNS = 36'000;
constexpr std::chrono::seconds BACKGROUND_PATIENCE{120};

Runtime::State* current = nullptr;

Runtime::State& state() {
    if (!current) {
        throw std::logic_error("There is no Runtime");
    }
    return *current;
}

/// The writer reports its failures to the thread that logs.
void logWriteFailures() {
    for (const std::string& failure : state().writer.takeFailures()) {
        log("Writing behind the loop failed: {}", failure);
    }
}

void collectAnimated(DisplayObject& object, std::vector<std::shared_ptr<DisplayObject>>& found) {
    // Leaves out the whole subtree, so nothing below a hidden object is animated or keeps
    // isAnimating true.
    if (!object.visible()) {
        return;
    }
    if (object.hasAnimator()) {
        // The list shares ownership, so an animator that takes objects off the stage can't destroy
        // one whose turn is still to come.
        found.push_back(object.hold());
    }
    if (const Sprite* sprite = object.asSprite()) {
        for (const auto& child : sprite->children()) {
            collectAnimated(*child, found);
        }
    }
}

std::vector<std::shared_ptr<DisplayObject>> showingAnimated() {
    std::vector<std::shared_ptr<DisplayObject>> found;
    collectAnimated(stage(), found);
    return found;
}

} // namespace

Runtime::Runtime(Device device, Size stageSize) {
    if (current) {
        throw std::logic_error("There is a Runtime already");
    }
    // Goes before the State, whose sound library may start SDL, so that SDL already allocates
    // through these functions.
    tuneHeapForPictures();
    _state = std::make_unique<State>(std::move(device), stageSize);
    // Set only once the State is complete: if building it throws, the pointer stays null and
    // another Runtime can be made.
    current = _state.get();
}

Runtime::~Runtime() {
    // Whatever the tree and the pending callbacks own may still use the services as it goes.
    _state->stage->abandonChildren();
    _state->background.stop();
    // The lists are swapped for empty ones first, so that destructors of the old callbacks find
    // them in order if they reach the services.
    std::exchange(_state->tweens._tweens, {});
    std::exchange(_state->timers._timers, {});
    _state.reset();
    current = nullptr;
}

void Runtime::turn(double elapsed) {
    // The clock moves first, so that whatever this turn starts is timed from now.
    _state->timers.moveClock(elapsed);
    _state->background.deliver();
    logWriteFailures();
    _state->timers.fireDue();
    _state->tweens.update();
    for (const auto& object : showingAnimated()) {
        // An animator earlier in this turn may have hidden it or taken it away.
        if (object->isShowing()) {
            object->animate(_state->timers.now());
        }
    }
    _state->timers.frame.emit();
}

bool Runtime::isAnimating() const {
    return _state->tweens.anyRunning() || !showingAnimated().empty();
}

std::optional<double> Runtime::timeToNextTimer() const {
    return _state->timers.timeToNext();
}

void Runtime::advance(double seconds) {
    // Runs at least one turn, even for 0 seconds. For 0.04 it takes two steps of 0.0167 and one of
    // 0.0067; the tolerance keeps a rounding remainder from adding another.
    do {
        const double step = std::min(seconds, FRAME);
        turn(step);
        seconds -= step;
    } while (seconds > CLOCK_TOLERANCE / 2);
}

void Runtime::settle() {
    for (int turns = 0; turns < MAX_SETTLING_TURNS; ++turns) {
        if (_state->background.isBusy()) {
            // The virtual clock waits too, or the outcome would depend on the speed of the machine.
            if (!_state->background.awaitResult(BACKGROUND_PATIENCE)) {
                throw std::runtime_error("Background work does not finish");
            }
            turn(0);
        } else if (_state->tweens.anyRunning() || _state->timers.hasOneShot()) {
            turn(FRAME);
        } else {
            // Comes last, as any turn before could still hand over files, and the failures are
            // logged here because no further turn follows.
            _state->writer.settle();
            logWriteFailures();
            return;
        }
    }
    throw std::runtime_error("Tweens or timers never come to rest");
}

Image Runtime::screenshot() {
    return Offscreen(_state->stage->size()).draw(*_state->stage);
}

OffscreenView::OffscreenView(Size size) : _offscreen(std::make_unique<Offscreen>(size)) {}

OffscreenView::~OffscreenView() = default;

Image OffscreenView::draw(const Sprite& content, const Matrix& placement) {
    return _offscreen->drawContent(content, placement);
}

void Runtime::seedRandom(unsigned seed) {
    _state->random.seed(seed);
}

Device& device() {
    return state().device;
}

Stage& stage() {
    return *state().stage;
}

Timers& timers() {
    return state().timers;
}

Tweens& tweens() {
    return state().tweens;
}

Background& background() {
    return state().background;
}

Writer& writer() {
    return state().writer;
}

SoundLibrary& sounds() {
    return state().sounds;
}

PictureCache& pictures() {
    return state().pictures;
}

double random() {
    // Dividing by one more than the largest draw keeps 1 out: the most it gives is 4294967295 /
    // 4294967296.
    return state().random() / (std::mt19937::max() + 1.0);
}

} // namespace runtime
