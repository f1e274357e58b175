#include "varnholt/escapes/puzzles/MultiCombinationLock.h"

#include "varnholt/escapes/Room.h"
#include "varnholt/util/Utility.h"

namespace varnholt {

MultiCombinationLock::MultiCombinationLock(Room& room, const Sprites& locks, const SpriteTable& combinations,
                                           InteractiveSprite& button, std::vector<CombinationSolution> solutions,
                                           MultiCombinationOptions options)
    : Puzzle(room, {std::move(options.predicate)}),
      _wheels(room, locks.size(), combinations, options.name, options.animate), _solutions(std::move(solutions)) {
    bindEach(locks, [this](std::size_t wheel) { onWheel(wheel); });
    room.actionUse(button, [this] { notifyMatches(&CombinationSolution::onSolved); });
}

void MultiCombinationLock::onWheel(std::size_t wheel) {
    notifyMatches(&CombinationSolution::onChangeFrom);
    _wheels.advance(wheel);
    notifyMatches(&CombinationSolution::onChangeTo);
}

void MultiCombinationLock::notifyMatches(Action CombinationSolution::*callback) const {
    for (const CombinationSolution& solution : _solutions) {
        if (solution.positions == _wheels.positions()) {
            Utility::execute(solution.*callback);
        }
    }
}

} // namespace varnholt
