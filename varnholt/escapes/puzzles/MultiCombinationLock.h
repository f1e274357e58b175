#pragma once

#include "varnholt/escapes/puzzles/Puzzle.h"
#include "varnholt/escapes/puzzles/Wheels.h"

namespace varnholt {

/// Wheels with several solutions, which a button tests. The predicate guards the wheels only. The lock never ends: a
/// solution's callbacks run again whenever it is reached, left or tested.
class MultiCombinationLock : public Puzzle {
public:
    MultiCombinationLock(Room& room, const Sprites& locks, const SpriteTable& combinations, InteractiveSprite& button,
                         std::vector<CombinationSolution> solutions, MultiCombinationOptions options);

private:
    void onWheel(std::size_t wheel);
    /// Runs that callback of every solution that the wheels show.
    void notifyMatches(Action CombinationSolution::*callback) const;

    Wheels _wheels;
    std::vector<CombinationSolution> _solutions;
};

} // namespace varnholt
