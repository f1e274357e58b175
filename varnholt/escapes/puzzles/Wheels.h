#pragma once

#include "varnholt/export/objects/InteractiveSprite.h"

namespace varnholt {

class Room;

/// The wheels of a combination lock. Each shows one of its states, at first the one that is enabled.
class Wheels {
public:
    /// `states` has a row for each of the `count` wheels.
    Wheels(Room& room, std::size_t count, SpriteTable states, const std::string& name, bool animate);

    /// Sends "<name>.next", then moves the wheel on to its next state.
    void advance(std::size_t wheel);

    const std::vector<int>& positions() const { return _positions; }
    std::size_t stateCount(std::size_t wheel) const { return _states[wheel].size(); }
    bool isCorrect(std::size_t wheel) const { return shownState(wheel).isCorrect(); }
    bool areAllCorrect() const;

private:
    InteractiveSprite& shownState(std::size_t wheel) const { return _states[wheel][_positions[wheel]]; }

    Room& _room;
    SpriteTable _states;
    std::vector<int> _positions;
    std::string _message;
    bool _animate;
};

} // namespace varnholt
