// Opening a room.

#include "benchmarks/Pictures.h"
#include "benchmarks/Report.h"
#include "tools/playtest/HeadlessGame.h"
#include "varnholt/game/GameMain.h"

namespace bench {
namespace {

void decodeLargestRoom(benchmark::State& state) {
    const RoomPictures& largest = roomsBySize().front();
    state.SetLabel(largest.room);
    // The runtime's heap must serve the baseline too.
    runtime::tuneHeapForPictures();
    for ([[maybe_unused]] auto pass : state) {
        decodeAll(largest.folder);
    }
}
BENCHMARK(decodeLargestRoom)->Apply(repeated<5>);

/// From asking for the room until it is built and has all its pictures.
void openLargestRoom(benchmark::State& state) {
    const RoomPictures& largest = roomsBySize().front();
    state.SetLabel(largest.room);
    playtest::HeadlessGame game;
    game.runtime().settle();
    for ([[maybe_unused]] auto pass : state) {
        varnholt::GameMain::createRoom(largest.level, [](const auto& room) { room->dispose(); });
        game.runtime().settle();
    }
}
BENCHMARK(openLargestRoom)->Apply(repeated<5>);

} // namespace
} // namespace bench
