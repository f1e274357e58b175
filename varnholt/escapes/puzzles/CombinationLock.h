#pragma once

#include "varnholt/escapes/puzzles/Puzzle.h"
#include "varnholt/escapes/puzzles/Wheels.h"

namespace varnholt {

/// Wheels that step to their next state at a tap. The lock opens when a step leaves every wheel on its correct state.
class CombinationLock : public Puzzle {
public:
    CombinationLock(Room& room, Sprites locks, const SpriteTable& combinations, Action onSolved,
                    CombinationOptions options);

private:
    void onWheel(std::size_t wheel);
    void debugSolve();

    Sprites _locks;
    Wheels _wheels;
};

} // namespace varnholt
