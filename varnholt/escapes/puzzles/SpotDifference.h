#pragma once

#include "varnholt/escapes/puzzles/Puzzle.h"

namespace varnholt {

/// Spots that each turn into their marker at a tap. Solved when none is left.
class SpotDifference : public Puzzle {
public:
    SpotDifference(Room& room, Sprites spots, Sprites markers, BindOptions options);

private:
    void onSpot(std::size_t spot);

    Sprites _spots;
    Sprites _markers;
};

} // namespace varnholt
