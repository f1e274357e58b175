// The game in its real window and main loop: starting, and standing still.

#include "runtime/sdl/Window.h"

#include "benchmarks/Pictures.h"
#include "benchmarks/Probe.h"
#include "benchmarks/Report.h"
#include "runtime/storage/Embedded.h"
#include "tests/support/TemporaryFolder.h"
#include "varnholt/Main.h"
#include "varnholt/view/level/LevelSelect.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>

namespace {
// Emitted after each frame is presented, by whichever window. The probes connect to it from within
// runGame, with the menu as the owner of the connection.
runtime::Signal<> presented;
}

// NOLINTBEGIN(bugprone-reserved-identifier): the linker's names.
extern "C" void __real_SDL_RenderPresent(SDL_Renderer* renderer);
// The linker's wrap option sends calls of SDL_RenderPresent here. The signal comes after the real
// call has returned, so a time taken by a listener includes the presenting.
extern "C" void __wrap_SDL_RenderPresent(SDL_Renderer* renderer) {
    __real_SDL_RenderPresent(renderer);
    presented.emit();
}
// NOLINTEND(bugprone-reserved-identifier)

namespace bench {
namespace {

constexpr double IDLE_SECONDS = 10;
constexpr runtime::Size DEFAULT_WINDOW{1280, 720};
constexpr runtime::Size FULL_HD{1920, 1080};
/// Long enough for every fade and zoom to end.
constexpr double SETTLING_SECONDS = 3;

/// Starts as the game's executable does, on a fresh save. `prepare` runs just before the main loop.
void runGame(const std::function<void(varnholt::Menu&)>& prepare, runtime::Size size = DEFAULT_WINDOW) {
    // Declared first and so destroyed last: the folder is still there while the runtime and the
    // window are torn down.
    const support::TemporaryFolder storage;
    runtime::Window window("Vexholm", size, runtime::decodeImage(runtime::embeddedFile("WindowIcon.png")));
    // A display that is too small could yield a smaller window, and the numbers would then be for
    // fewer pixels than the report says.
    if (window.pixelSize() != size) {
        throw std::runtime_error("The window does not fit on the display");
    }
    runtime::Device device = runtime::Device::detect();
    device.storageDirectory = storage.path();
    runtime::Runtime game(device, window.pixelSize());
    // The game is on the stage by now but no turn has run, so `prepare` can only set up timers and
    // connections. What these capture by reference must live until runGame returns.
    prepare(runtime::stage().emplaceChild<varnholt::Main>(varnholt::BuildSettings{}).menu());
    window.run(game);
}

// Only queues the event: the callback that calls this finishes first, and the main loop ends when
// it comes to the event.
void quit() {
    SDL_Event event{.type = SDL_QUIT};
    SDL_PushEvent(&event);
}

// Called by SDL_mixer on the audio thread with each mixed buffer, hence the atomic flag. One byte
// other than zero is enough, and the flag is never cleared.
void noteSound(void* heard, Uint8* samples, int size) {
    if (std::any_of(samples, samples + size, std::identity{})) {
        *static_cast<std::atomic<bool>*>(heard) = true;
    }
}

// Checked after the loop has ended. With silence, the mixer's share of the work or memory would be
// missing from the result, so the probe fails instead of printing it.
void expectMusic(const std::atomic<bool>& heard) {
    if (!heard) {
        throw std::runtime_error("The music was not playing");
    }
}

/// From before the process exists until the time that it prints.
void timeProgram(benchmark::State& state, const std::string& name, const std::vector<std::string>& arguments) {
    for ([[maybe_unused]] auto pass : state) {
        // Taken here before the program is launched, while the end is read by the program itself.
        // The difference makes sense because both use the same steady clock: from 100.0 to a
        // printed 100.8 makes 0.8 s.
        const double start = now();
        state.SetIterationTime(runProgram(name, arguments).at(0) - start);
    }
}

void startBareWindow(benchmark::State& state) {
    timeProgram(state, "bare_window", {menuPictures()});
}
BENCHMARK(startBareWindow)->UseManualTime()->Apply(repeated<5>);

void startGame(benchmark::State& state) {
    timeProgram(state, "bench", {"probe", "start"});
}
BENCHMARK(startGame)->UseManualTime()->Apply(repeated<5>);

void idle(benchmark::State& state, bool inRoom) {
    // Level 0 stands for the cover, as probeIdle reads it.
    const int level = inRoom ? roomsBySize().front().level : 0;
    for ([[maybe_unused]] auto pass : state) {
        const Numbers numbers = runProgram("bench", {"probe", "idle", std::to_string(level)});
        // The order is that of probeIdle's answer: frames first, then the share of a core.
        state.counters["frames"] = numbers.at(0);
        state.counters["core"] = numbers.at(1);
    }
}
BENCHMARK_CAPTURE(idle, cover, false)->Iterations(1);
BENCHMARK_CAPTURE(idle, room, true)->Iterations(1);

void cover(benchmark::State& state) {
    for ([[maybe_unused]] auto pass : state) {
        state.counters["resident"] = runProgram("bench", {"probe", "cover"}).at(0);
    }
}
BENCHMARK(cover)->Iterations(1);

} // namespace

Numbers probeStart() {
    Numbers times;
    runGame([&](varnholt::Menu& menu) {
        presented.connect(menu, [&] {
            const runtime::DisplayObject* cover = menu.viewMenu().childByName("CoverScreen");
            // The cover may be missing or still transparent in the earliest frames, so each one is
            // examined until it shows. Frames can still come between quit and the end of the loop;
            // asking for empty times keeps them from adding a second one.
            if (cover && cover->alpha() > 0 && times.empty()) {
                times.push_back(now());
                quit();
            }
        });
    });
    return times;
}

Numbers probeIdle(int level) {
    double frames = 0;
    double used = 0;
    std::atomic<bool> heard = false;
    runGame([&](varnholt::Menu& menu) {
        // Entering a room waits for 1 s, so there the count runs from 4 s to 14 s after the start;
        // on the cover it runs from 3 s to 13 s.
        const double arrival = level == 0 ? 0 : 1;
        if (level != 0) {
            runtime::timers().after(menu, arrival, [&menu, level] { varnholt::LevelSelect::showRoom(menu, level); });
        }
        runtime::timers().after(menu, arrival + SETTLING_SECONDS, [&] {
            // Connected only now, so that the frames of the fades before do not count.
            presented.connect(menu, [&] { ++frames; });
            Mix_SetPostMix(noteSound, &heard);
            // `start` is read when this timer is set, not when it fires, so the difference covers
            // just the idle seconds.
            runtime::timers().after(menu, IDLE_SECONDS, [&, start = processorSeconds()] {
                used = processorSeconds() - start;
                quit();
            });
        });
    });
    expectMusic(heard);
    // Processor time of all threads over wall-clock time: 0.2 s used in 10 s gives 0.02. Several
    // busy threads could bring it above 1.
    return {frames, used / IDLE_SECONDS};
}

Numbers probeCover() {
    // SDL takes the first renderer that serves, unless this names one; and it would hand the software renderer's
    // frame to the GPU's driver to show, which on a machine without a GPU is a large program of its own.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    // Both hints must be set before runGame, since SDL reads them when the window and its renderer
    // are made.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    double resident = 0;
    std::atomic<bool> heard = false;
    runGame(
        [&](varnholt::Menu& menu) {
            Mix_SetPostMix(noteSound, &heard);
            runtime::timers().after(menu, IDLE_SECONDS, [&] {
                resident = statusBytes("VmRSS");
                quit();
            });
        },
        FULL_HD);
    expectMusic(heard);
    return {resident};
}

} // namespace bench
