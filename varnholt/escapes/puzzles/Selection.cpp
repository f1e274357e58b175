/*
 * Keeps the picked index and places one marker over the picked part, going through global
 * coordinates because the two may have different parents.
 */
#include "varnholt/escapes/puzzles/Selection.h"

#include "varnholt/escapes/Room.h"
#include "varnholt/util/Transition.h"

namespace varnholt {

Selection::Selection(Room& room, Sprites parts, InteractiveSprite& marker, Anchor anchor)
    : _room(room), _parts(std::move(parts)), _marker(marker), _anchor(anchor) {}

void Selection::select(std::size_t index) {
    _index = index;
    const runtime::DisplayObject& part = _parts[index];
    // `Origin` ignores the hit area. The other anchors fall back on the part, so `AreaCenter` then
    // means the centre of the part's own bounds.
    const runtime::DisplayObject& area =
        _anchor != Anchor::Origin && part.hitArea() != nullptr ? *part.hitArea() : part;
    moveMarker(area, _anchor == Anchor::AreaCenter ? area.localBounds().center() : runtime::Point{});
    _room.changeEnabledState(_marker, true);
}

void Selection::clear(bool animated) {
    _index.reset();
    _room.changeEnabledState(_marker, false, animated);
}

void Selection::toggle(std::size_t index) {
    // An empty index equals no position, so a tap with nothing picked selects.
    if (_index == index) {
        clear();
    } else {
        select(index);
    }
}

// Moves the marker alone; the index and the marker's enabled state stay as they are.
void Selection::moveMarker(const runtime::DisplayObject& space, runtime::Point point, double duration) {
    const runtime::Point target = _marker.parent()->globalToLocal(space.localToGlobal(point));
    Transition::stop(_marker);
    Transition::to(_marker, duration, {.x = target.x, .y = target.y});
}

} // namespace varnholt
