// Saving taps, and resuming from them.

#include "benchmarks/Report.h"
#include "runtime/Runtime.h"
#include "runtime/storage/Files.h"
#include "tools/playtest/Driver.h"
#include "tools/playtest/Objects.h"
#include "varnholt/save/Save.h"

#include <iostream>

namespace {
int writes = 0;
}

// NOLINTBEGIN(bugprone-reserved-identifier): the linker's names.
extern "C" int __real_fsync(int file);
extern "C" int __wrap_fsync(int file) {
    ++writes;
    return __real_fsync(file);
}
// NOLINTEND(bugprone-reserved-identifier)

namespace bench {
namespace {

constexpr int TAPS_A_ROUND = 5;

/// A player who keeps going to a door's panel, pressing a button and going back.
runtime::Bytes recordTaps(playtest::Driver& driver, long taps) {
    driver.play("level 2");
    runtime::Bytes record = playtest::liveRoom().replay();
    driver.play("tap Room2Main.storage; tap Room2Door.panel; tap Room2Panel.s6; back; back");
    const auto round = std::span(playtest::liveRoom().replay()).subspan(record.size());
    for (long made = 0; made < taps; made += TAPS_A_ROUND) {
        record.insert(record.end(), round.begin(), round.end());
    }
    return record;
}

/// The replay alone: loading the pictures as well would hide how it grows.
void resume(benchmark::State& state) {
    playtest::HeadlessGame game;
    playtest::Driver driver(game, std::cout);
    const runtime::Bytes record = recordTaps(driver, state.range());
    writes = 0;
    for ([[maybe_unused]] auto pass : state) {
        state.PauseTiming();
        driver.play("level 2");
        state.ResumeTiming();
        playtest::liveRoom().loadFromReplay(record);
    }
    game.runtime().settle();
    state.counters["writes"] = benchmark::Counter(writes, benchmark::Counter::kAvgIterations);
    if (playtest::liveRoom().replay() != record) {
        playtest::fail("Not all the taps were made");
    }
}
BENCHMARK(resume)->Arg(1'000)->Arg(10'000)->Iterations(10);

void saveTap(benchmark::State& state) {
    playtest::HeadlessGame game;
    playtest::Driver driver(game, std::cout);
    const runtime::Bytes record = recordTaps(driver, 1'000);
    for ([[maybe_unused]] auto pass : state) {
        varnholt::Save::storeRoomReplay(2, record);
        // The main loop goes on at once, but the disk's time is the cost of the tap all the same.
        runtime::writer().settle();
    }
}
BENCHMARK(saveTap)->Iterations(100);

} // namespace
} // namespace bench
