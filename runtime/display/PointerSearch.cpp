/*
 * Walks the display tree from a root down to the object that takes the pointer, trying front
 * children before those behind them. On the way down the point is turned into each object's own
 * coordinates; on the way up a Hit tells whether content was met and who took it. An object that
 * refuses the pointer leaves the target null, so the search goes on behind it, and an ancestor may
 * still take the hit.
 */
#include "runtime/display/PointerSearch.h"

#include "runtime/display/Sprite.h"

#include <algorithm>

namespace runtime {

namespace {

/// The point in the object's own coordinates; none when the object's scroll rectangle or scale shuts it out.
std::optional<Point> enter(const DisplayObject& object, Point inParent) {
    const auto inverse = object.transform().inverted();
    if (!inverse) {
        return std::nullopt;
    }
    const Point local = inverse->map(inParent);
    const auto& window = object.scrollRect();
    return !window || window->contains(local) ? std::optional(local) : std::nullopt;
}

// Unlike search, this asks neither visible() nor pointerEnabled(), so an invisible object can
// serve as a hit area.
bool hasContentAt(const DisplayObject& object, Point inParent) {
    const auto local = enter(object, inParent);
    if (!local) {
        return false;
    }
    const Sprite* sprite = object.asSprite();
    const auto childHasContent = [point = *local](const auto& child) { return hasContentAt(*child, point); };
    return object.covers(*local) || (sprite && std::ranges::any_of(sprite->children(), childHasContent));
}

} // namespace

PointerSearch::Hit PointerSearch::search(DisplayObject& object, Point inParent) const {
    const auto local = object.visible() ? enter(object, inParent) : std::nullopt;
    if (!local) {
        return {};
    }
    const Sprite* sprite = object.asSprite();
    const Hit inside = sprite ? searchChildren(*sprite, *local) : Hit{};
    // With pointerChildren off the child's target is dropped, but inside.touched still lets the
    // sprite itself take the pointer.
    if (inside.target && sprite->pointerChildren()) {
        return inside;
    }
    // A hit area replaces the object's own content here, though a child that took the pointer has
    // already won above.
    const bool touched = object._hitArea ? touchesHitArea(object) : inside.touched || object.covers(*local);
    return {touched, touched && object.pointerEnabled() ? &object : nullptr};
}

PointerSearch::Hit PointerSearch::searchChildren(const Sprite& sprite, Point local) const {
    bool touched = false;
    for (std::size_t i = sprite.children().size(); i-- > 0;) {
        const Hit hit = search(*sprite.children()[i], local);
        if (hit.target) {
            return hit;
        }
        touched = touched || hit.touched;
    }
    return {touched};
}

bool PointerSearch::touchesHitArea(const DisplayObject& object) const {
    const DisplayObject* area = object.hitArea();
    // The area may hang elsewhere in the tree, so its parent's coordinates are worked out from the
    // global point.
    return area && hasContentAt(*area, area->parent() ? area->parent()->globalToLocal(_global) : _global);
}

} // namespace runtime
