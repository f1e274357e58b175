/*
 * Counts the steps of each piece and derives both its angle and the solved state from that count,
 * whatever the tween has reached.
 */
#include "varnholt/escapes/puzzles/RotationPuzzle.h"

#include "varnholt/escapes/Room.h"
#include "varnholt/escapes/puzzles/Turning.h"
#include "varnholt/util/Assert.h"
#include "varnholt/util/Duration.h"
#include "varnholt/util/Xorshift.h"

#include <algorithm>

namespace varnholt {

RotationPuzzle::RotationPuzzle(Room& room, Sprites pieces, int turns, RotationOptions options)
    : Puzzle(room, {std::move(options.predicate), std::move(options.onComplete)}), _pieces(std::move(pieces)),
      _turns(turns), _symmetryLevel(options.symmetryLevel), _animate(options.animate) {
    Assert(turns > 0 && _symmetryLevel > 0, "A rotation puzzle has no positions.");
    Xorshift generator(room.roomSeed() + options.seed);
    // One number is drawn for each piece in list order, so reordering the pieces changes how a
    // given seed turns them.
    for (InteractiveSprite& piece : _pieces) {
        _steps.push_back(static_cast<int>(generator.generatePercent() * turns));
        piece.setRotation(angleOf(_steps.back(), turns));
    }
    bindEach(_pieces, [this](std::size_t piece) { onPiece(piece); });
    bindSolver(_pieces, [this] { debugSolve(); });
}

void RotationPuzzle::onPiece(std::size_t piece) {
    turnTo(_pieces[piece], _animate ? Duration::puzzleRotation() : 0, angleOf(++_steps[piece], _turns));
    // With 4 turns and a symmetry level of 2, 2 steps give 4 % 4 = 0 and count as upright, while 1
    // step gives 2 and does not.
    if (std::ranges::all_of(_steps, [this](int steps) { return isUpright(steps); })) {
        solve(_pieces);
    }
}

void RotationPuzzle::debugSolve() {
    for (std::size_t piece = 0; piece < _pieces.size(); ++piece) {
        // A round of `_turns` taps passes every position, so the limit leaves room to meet an
        // upright one.
        tapUntil(
            _pieces[piece], [&] { return isUpright(_steps[piece]); }, _turns);
    }
}

} // namespace varnholt
