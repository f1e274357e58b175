/*
 * Tracks the shown state of each wheel as an index into its row, and switches the old and the new
 * state through the room.
 */
#include "varnholt/escapes/puzzles/Wheels.h"

#include "varnholt/escapes/Room.h"
#include "varnholt/util/Assert.h"

#include <algorithm>

namespace varnholt {

Wheels::Wheels(Room& room, std::size_t count, SpriteTable states, const std::string& name, bool animate)
    : _room(room), _states(std::move(states)), _message(name + ".next"), _animate(animate) {
    // There may be more rows than wheels; the extra ones get no position, so `areAllCorrect`
    // doesn't look at them.
    Assert(_states.size() >= count, "A wheel of a combination lock has no states.");
    for (std::size_t wheel = 0; wheel < count; ++wheel) {
        const Sprites& row = _states[wheel];
        const auto shown = std::find_if(row.begin(), row.end(), [](const auto& state) { return state.enabled(); });
        Assert(shown != row.end(), "A wheel of a combination lock shows none of its states.");
        _positions.push_back(static_cast<int>(std::distance(row.begin(), shown)));
    }
}

void Wheels::advance(std::size_t wheel) {
    // Fetched before the index changes, since `shownState` reads `_positions`.
    InteractiveSprite& oldState = shownState(wheel);
    // The last state wraps to the first: of 10 states, (9 + 1) % 10 gives 0.
    _positions[wheel] = (_positions[wheel] + 1) % static_cast<int>(stateCount(wheel));
    _room.emitMessage(_message);
    _room.changeEnabledState(oldState, false, _animate);
    _room.changeEnabledState(shownState(wheel), true, _animate);
}

bool Wheels::areAllCorrect() const {
    for (std::size_t wheel = 0; wheel < _positions.size(); ++wheel) {
        if (!isCorrect(wheel)) {
            return false;
        }
    }
    return true;
}

} // namespace varnholt
