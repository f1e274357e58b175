#pragma once

#include "varnholt/escapes/puzzles/Puzzle.h"

namespace varnholt {

/// The dial of a safe. It starts at the reading `turns` and counts down as it turns right. A digit is entered by
/// reversing on it, and reversing on any other starts the code over; the last digit only has to be reached.
class RotationLock : public Puzzle {
public:
    RotationLock(Room& room, InteractiveSprite& leftButton, InteractiveSprite& rightButton, InteractiveSprite& dial,
                 int turns, std::vector<int> digits, BindOptions options);

private:
    /// -1 for left, 1 for right.
    void turn(int direction);
    int readingAfter(int steps) const;

    Sprites _buttons;
    InteractiveSprite& _dial;
    int _turns;
    std::vector<int> _digits;
    double _startRotation;
    /// Right steps less left steps.
    int _steps = 0;
    int _lastDirection = 0;
    std::size_t _wanted = 0;
};

} // namespace varnholt
