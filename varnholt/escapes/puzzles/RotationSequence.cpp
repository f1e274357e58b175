/*
 * Turns the element to the angle of the pressed button, then compares the latest presses with the
 * sequence.
 */
#include "varnholt/escapes/puzzles/RotationSequence.h"

#include "varnholt/escapes/puzzles/Turning.h"
#include "varnholt/util/Assert.h"
#include "varnholt/util/Duration.h"

namespace varnholt {

// `_window` is sized from the member `_sequence`, which must stay declared before it, because the
// parameter has been moved from by then.
RotationSequence::RotationSequence(Room& room, Sprites buttons, InteractiveSprite& element, std::vector<int> sequence,
                                   BindOptions options)
    : Puzzle(room, std::move(options)), _buttons(std::move(buttons)), _element(element), _sequence(std::move(sequence)),
      _window(_sequence.size()) {
    Assert(isOrderOf(_sequence, _buttons), "A rotation sequence is empty or names a missing button.");
    bindEach(_buttons, [this](std::size_t button) { onButton(button); });
    bindSolver(_buttons, [this] { tapInOrder(_buttons, _sequence); });
}

void RotationSequence::onButton(std::size_t button) {
    _window.add(button);
    // The angle belongs to the button and doesn't add up: of 4 buttons, position 1 gives 90
    // degrees at each press.
    turnTo(_element, Duration::puzzleRotation(), angleOf(static_cast<int>(button), static_cast<int>(_buttons.size())));
    if (_window.endsWith(_sequence)) {
        solve(_buttons);
    }
}

} // namespace varnholt
