/*
 * Two buttons step a dial whose turning points spell the code. `turn` judges each tap before the
 * dial moves, by the reading it leaves and the one it would reach. The step count holds the state,
 * and the tween only shows it.
 */
#include "varnholt/escapes/puzzles/RotationLock.h"

#include "varnholt/escapes/puzzles/Turning.h"
#include "varnholt/util/Assert.h"

namespace varnholt {

namespace {

constexpr double TURN_DURATION = 0.25;

} // namespace

RotationLock::RotationLock(Room& room, InteractiveSprite& leftButton, InteractiveSprite& rightButton,
                           InteractiveSprite& dial, int turns, std::vector<int> digits, BindOptions options)
    : Puzzle(room, std::move(options)), _buttons{leftButton, rightButton}, _dial(dial), _turns(turns),
      _digits(std::move(digits)), _startRotation(dial.rotation()) {
    Assert(turns > 0 && !_digits.empty(), "A rotation lock has no positions or no code.");
    bind(leftButton, [this] { turn(-1); });
    bind(rightButton, [this] { turn(1); });
}

void RotationLock::turn(int direction) {
    if (_lastDirection == -direction) {
        _wanted = readingAfter(_steps) == _digits[_wanted] ? _wanted + 1 : 0;
    }
    if (_wanted + 1 == _digits.size() && readingAfter(_steps + direction) == _digits.back()) {
        ++_wanted;
    }
    if (_wanted == _digits.size()) {
        solve(_buttons);
        return;
    }
    _steps += direction;
    _lastDirection = direction;
    turnTo(_dial, TURN_DURATION, _startRotation + angleOf(_steps, _turns));
}

// Readings run from `turns` down to 1, never 0: with 10 turns, no steps read 10, one step right
// reads 9, and one step left, which is position 9, reads 1.
int RotationLock::readingAfter(int steps) const {
    const int position = (steps % _turns + _turns) % _turns;
    return _turns - position;
}

} // namespace varnholt
