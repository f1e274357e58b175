/*
 * Steps a wheel at each tap and solves the puzzle once all are correct. A lock's position in
 * _locks is also its wheel's index.
 */
#include "varnholt/escapes/puzzles/CombinationLock.h"

namespace varnholt {

// _wheels takes its size from _locks, so _locks must stay declared first.
CombinationLock::CombinationLock(Room& room, Sprites locks, const SpriteTable& combinations, Action onSolved,
                                 CombinationOptions options)
    : Puzzle(room, {std::move(options.predicate), std::move(onSolved)}), _locks(std::move(locks)),
      _wheels(room, _locks.size(), combinations, options.name, options.animate) {
    bindEach(_locks, [this](std::size_t wheel) { onWheel(wheel); });
    bindSolver(_locks, [this] { debugSolve(); });
}

void CombinationLock::onWheel(std::size_t wheel) {
    _wheels.advance(wheel);
    if (_wheels.areAllCorrect()) {
        solve(_locks);
    }
}

void CombinationLock::debugSolve() {
    for (std::size_t wheel = 0; wheel < _locks.size(); ++wheel) {
        // The state count bounds the taps to one full turn.
        tapUntil(
            _locks[wheel], [&] { return _wheels.isCorrect(wheel); }, _wheels.stateCount(wheel));
    }
}

} // namespace varnholt
