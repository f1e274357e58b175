// The memory of whole games.

#include "benchmarks/Pictures.h"
#include "benchmarks/Probe.h"
#include "benchmarks/Report.h"
#include "runtime/sdl/Offscreen.h"
#include "tools/playtest/Routes.h"

#include <iostream>

namespace bench {
namespace {

constexpr runtime::Size SCREEN{1920, 1080};
/// Drawing every frame of every animation would take minutes.
constexpr int FRAMES_PER_DRAWN_FRAME = 30;

void wholeGames(benchmark::State& state) {
    Numbers resident;
    for ([[maybe_unused]] auto pass : state) {
        resident = runProgram("bench", {"probe", "memory"});
    }
    state.counters["peak"] = resident.at(0);
    state.counters["first"] = resident.at(1);
    state.counters["second"] = resident.at(2);
    state.counters["pictures"] =
        decodeAll(menuPictures()) + roomsBySize().at(0).decodedBytes + roomsBySize().at(1).decodedBytes;
}
BENCHMARK(wholeGames)->Iterations(1);

} // namespace

Numbers probeMemory() {
    playtest::HeadlessGame game({.size = SCREEN, .hasAudio = true});
    // Prepared as the game's own window prepares, so that what the background and the work ahead keep counts.
    runtime::Offscreen screen(SCREEN, runtime::Renderer::Preparation::Background);
    const runtime::Lifetime drawing;
    runtime::timers().frame.connect(drawing, [&screen, frames = 0]() mutable {
        runtime::Renderer& renderer = screen.renderer();
        const bool isDrawn = ++frames % FRAMES_PER_DRAWN_FRAME == 0;
        if (renderer.needsFrame(runtime::stage())) {
            if (isDrawn) {
                renderer.draw(runtime::stage());
            }
        } else if (renderer.hasWorkAhead()) {
            // As the main loop does between frames, so that what it keeps ahead counts.
            renderer.workAhead(runtime::stage());
        }
    });
    playtest::Driver driver(game, std::cerr);
    // As the frames' bench does: before a tap, as while a player looks at the screen, the loop's turns go on until the
    // work ahead is done.
    driver.pressing.connect(
        drawing, [&screen, &game] { pauseAsAPlayer(screen.renderer(), [&game] { game.runtime().turn(0); }); });

    playtest::playWholeGame(driver);
    Numbers resident{statusBytes("VmHWM"), statusBytes("VmRSS")};
    driver.play("key delete; key back");
    playtest::playWholeGame(driver);
    resident.push_back(statusBytes("VmRSS"));
    return resident;
}

} // namespace bench
