#pragma once

#include "varnholt/escapes/puzzles/PressWindow.h"
#include "varnholt/escapes/puzzles/Puzzle.h"

namespace varnholt {

/// Buttons that each turn one element to an angle of their own, spread evenly round the circle. Solved when the latest
/// presses are the sequence.
class RotationSequence : public Puzzle {
public:
    RotationSequence(Room& room, Sprites buttons, InteractiveSprite& element, std::vector<int> sequence,
                     BindOptions options);

private:
    void onButton(std::size_t button);

    Sprites _buttons;
    InteractiveSprite& _element;
    std::vector<int> _sequence;
    PressWindow _window;
};

} // namespace varnholt
