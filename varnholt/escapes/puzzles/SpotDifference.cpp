/*
 * Pairs spots and markers by position, swaps one for the other at a tap, and tells from the spots'
 * enabled states when the last is gone.
 */
#include "varnholt/escapes/puzzles/SpotDifference.h"

#include "varnholt/util/Assert.h"

namespace varnholt {

SpotDifference::SpotDifference(Room& room, Sprites spots, Sprites markers, BindOptions options)
    : Puzzle(room, std::move(options)), _spots(std::move(spots)), _markers(std::move(markers)) {
    Assert(_spots.size() == _markers.size(), "spots.length != markers.length");
    bindEach(_spots, [this](std::size_t spot) { onSpot(spot); });
    bindSolver(_spots, [this] {
        for (InteractiveSprite& spot : _spots) {
            tap(spot);
        }
    });
}

void SpotDifference::onSpot(std::size_t spot) {
    // Has to come before the test below, which would otherwise still find this spot enabled.
    hide(_spots[spot]);
    show(_markers[spot]);
    if (!isAnyEnabled(_spots)) {
        solve();
    }
}

} // namespace varnholt
