/*
 * Keeps an index into a list of objects and moves it, switching the old object off and the new one
 * on through the room. Stepping, setting and swapping all go through setIndex, which sends no
 * message of its own; step and setSelected add theirs afterwards. The constructor reads which
 * object is visible but changes none.
 */
#include "varnholt/escapes/Series.h"

#include "varnholt/escapes/Room.h"
#include "varnholt/util/Assert.h"

#include <algorithm>

namespace varnholt {

Series::Series(std::string name, Sprites series, const InteractiveSprite* selected, bool repeat)
    : _series(std::move(series)), _repeat(repeat), _name(std::move(name)) {
    // step relies on this: it goes to index 0 or takes a remainder by the size.
    Assert(!_series.empty(), "A series has no objects.");
    if (selected != nullptr) {
        _index = positionOf(*selected);
        return;
    }
    const auto shown =
        std::find_if(_series.begin(), _series.end(), [](const auto& object) { return object.visible(); });
    if (shown != _series.end()) {
        _index = positionOf(*shown);
    }
}

bool Series::seriesCorrect(const RefList<Series>& seriesCollection) {
    return std::all_of(seriesCollection.begin(), seriesCollection.end(),
                       [](const Series& series) { return series.correct(); });
}

InteractiveSprite* Series::selected() const {
    return _index == NONE ? nullptr : &_series[_index];
}

bool Series::correct() const {
    return _index != NONE && _series[_index].isCorrect();
}

void Series::next(Room& room) {
    step(room, 1, ".next");
}

void Series::previous(Room& room) {
    step(room, -1, ".previous");
}

void Series::setSelected(Room& room, const InteractiveSprite& value) {
    setIndex(room, positionOf(value));
    if (_index != NONE) {
        room.emitMessage(_name + ".set");
    }
}

void Series::setIndex(Room& room, int value) {
    if (InteractiveSprite* const old = selected()) {
        room.changeEnabledState(*old, false);
    }
    _index = value;
    if (InteractiveSprite* const current = selected()) {
        room.changeEnabledState(*current, true);
    }
}

void Series::swap(Room& room, Series& other) {
    // Kept aside because other.setIndex overwrites it. Positions are exchanged, while each series
    // keeps its own objects.
    const int theirs = other._index;
    other.setIndex(room, _index);
    setIndex(room, theirs);
}

int Series::positionOf(const InteractiveSprite& object) const {
    const auto position = _series.indexOf(object);
    return position ? static_cast<int>(*position) : NONE;
}

void Series::step(Room& room, int offset, const std::string& message) {
    const int count = static_cast<int>(_series.size());
    const int from = _index;
    if (from == NONE) {
        setIndex(room, 0);
    } else {
        // Adding count keeps the remainder from turning negative: with three objects, one back
        // from 0 is (0 - 1 + 3) % 3 = 2. Without repeat the same step is clamped to 0.
        setIndex(room, _repeat ? (from + offset + count) % count : std::clamp(from + offset, 0, count - 1));
    }
    // At a clamped end, or with a single object, the index stays the same and no message goes out.
    if (_index != from) {
        room.emitMessage(_name + message);
    }
}

} // namespace varnholt
