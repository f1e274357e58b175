/*
 * Holds a display node's placement, look and listeners, and reports changes up the tree. Setters
 * store only a differing value, then climb through placementChanged() and contentChanged(), which
 * raise the ancestors' revisions up to and including the first hidden one. Transforms are composed
 * from the parents on each call, so moving an ancestor leaves nothing stale here. Listeners may
 * rearrange the tree while they run, so dispatch() and announceStage() walk copied lists.
 */
#include "runtime/display/DisplayObject.h"

#include "runtime/display/Stage.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace runtime {

namespace {

/// The unit vector at an angle, exact at quarter turns so that turned tiles still meet edge to edge.
Point direction(double degrees) {
    const double radians = std::fmod(degrees, 360) * std::numbers::pi / 180;
    const Point unit{std::cos(radians), std::sin(radians)};
    // The cosine of 90 degrees comes out near 6e-17 rather than 0; rounding removes that residue
    // at multiples of 90.
    return std::fmod(degrees, 90) == 0 ? Point{std::round(unit.x), std::round(unit.y)} : unit;
}

/// Answers whether the field has changed.
template <typename T>
bool assign(T& field, T value) {
    if (field == value) {
        return false;
    }
    field = std::move(value);
    return true;
}

} // namespace

DisplayObject::DisplayObject() = default;
DisplayObject::~DisplayObject() = default;

bool DisplayObject::isOnStage() const {
    return _parent ? _parent->isOnStage() : dynamic_cast<const Stage*>(this) != nullptr;
}

bool DisplayObject::isShowing() const {
    return _visible && (_parent ? _parent->isShowing() : isOnStage());
}

std::shared_ptr<DisplayObject> DisplayObject::hold() {
    // The aliasing constructor joins the existing owner to this pointer. During construction
    // lock() gives null, so the result points here but owns nothing.
    return {weak_from_this().lock(), this};
}

std::vector<std::shared_ptr<DisplayObject>> DisplayObject::lineage() {
    std::vector<std::shared_ptr<DisplayObject>> objects;
    for (DisplayObject* object = this; object; object = object->_parent) {
        objects.push_back(object->hold());
    }
    return objects;
}

void DisplayObject::removeFromParent() {
    if (_parent) {
        _parent->removeChild(*this);
    }
}

void DisplayObject::setPosition(Point position) {
    if (assign(_position, position)) {
        placementChanged();
    }
}

void DisplayObject::setScale(double scaleX, double scaleY) {
    if (assign(_scale, {scaleX, scaleY})) {
        placementChanged();
    }
}

void DisplayObject::setRotation(double degrees) {
    if (assign(_rotation, degrees)) {
        placementChanged();
    }
}

void DisplayObject::setScrollRect(std::optional<Rect> window) {
    if (assign(_scrollRect, window)) {
        contentChanged();
    }
}

Matrix DisplayObject::transform() const {
    const auto [cos, sin] = direction(_rotation);
    const Matrix placement{cos * _scale.x, sin * _scale.x, -sin * _scale.y, cos * _scale.y, _position.x, _position.y};
    // The scroll offset applies before the placement: with a window at x = 30, local x = 30 lands
    // on _position.
    return _scrollRect ? placement * Matrix{.tx = -_scrollRect->x, .ty = -_scrollRect->y} : placement;
}

Matrix DisplayObject::globalTransform() const {
    return _parent ? _parent->globalTransform() * transform() : transform();
}

Point DisplayObject::localToGlobal(Point point) const {
    return globalTransform().map(point);
}

Point DisplayObject::globalToLocal(Point point) const {
    const auto inverse = globalTransform().inverted();
    // A scale of 0 can't be inverted; such an object answers with the origin.
    return inverse ? inverse->map(point) : Point{};
}

Rect DisplayObject::bounds() const {
    return transform().map(_scrollRect ? *_scrollRect : localBounds());
}

void DisplayObject::setVisible(bool visible) {
    // Goes to the parent directly, because placementChanged() ignores an object that has just been
    // hidden.
    if (assign(_visible, visible) && _parent) {
        _parent->contentChanged();
    }
}

void DisplayObject::setAlpha(double alpha) {
    if (assign(_alpha, alpha)) {
        placementChanged();
    }
}

void DisplayObject::setBlendMode(BlendMode mode) {
    if (assign(_blendMode, mode)) {
        placementChanged();
    }
}

void DisplayObject::setFilters(std::vector<Filter> filters) {
    // Filters, like the scroll window and flattening, raise the object's own revision too;
    // position, alpha and blend mode only raise those of its ancestors.
    if (assign(_filters, std::move(filters))) {
        contentChanged();
    }
}

void DisplayObject::setFlattened(bool flattened) {
    if (assign(_flattened, flattened)) {
        contentChanged();
    }
}

void DisplayObject::setAnimator(std::function<void(double)> animator) {
    // An empty function is stored as null, so hasAnimator() turns false.
    _animator = animator ? std::make_shared<const std::function<void(double)>>(std::move(animator)) : nullptr;
}

void DisplayObject::animate(double time) {
    // A copy, since the animator may replace itself.
    if (const auto animator = _animator) {
        (*animator)(time);
    }
}

void DisplayObject::setHitArea(DisplayObject* area) {
    // The optional keeps "no area set" apart from "the area is gone", though hitArea() returns
    // null for both.
    _hitArea = area ? std::optional(area->weak_from_this()) : std::nullopt;
}

DisplayObject* DisplayObject::hitArea() const {
    return _hitArea ? _hitArea->lock().get() : nullptr;
}

void DisplayObject::dispatch(PointerAction action) {
    // Fixed before the first listener runs: one that reparents or removes an object changes
    // neither the route nor the lifetime of the target.
    const auto objects = lineage();
    const PointerEvent event{*this};
    const auto bubble = [&](Signal<const PointerEvent&> DisplayObject::*signal) {
        for (const auto& object : objects) {
            (*object.*signal).emit(event);
        }
    };
    switch (action) {
    case PointerAction::Press:
        return bubble(&DisplayObject::pressed);
    case PointerAction::Release:
        return bubble(&DisplayObject::released);
    case PointerAction::SecondaryClick:
        return bubble(&DisplayObject::secondaryClicked);
    case PointerAction::Enter:
        return entered.emit(event);
    case PointerAction::Leave:
        return left.emit(event);
    }
}

void DisplayObject::contentChanged() {
    ++_revision;
    placementChanged();
}

void DisplayObject::placementChanged() {
    // A hidden object contributes nothing to its parent's picture, so the climb ends here.
    if (_visible && _parent) {
        _parent->contentChanged();
    }
}

void DisplayObject::announceStage(bool onStage) {
    // A listener may have moved this object since the announcement set out.
    if (onStage != isOnStage()) {
        return;
    }
    // Remembering the last announcement keeps a listener from hearing the same state twice in a
    // row.
    if (assign(_announcedOnStage, onStage)) {
        (onStage ? addedToStage : removedFromStage).emit();
    }
    if (const Sprite* sprite = asSprite()) {
        // Copied because listeners may add or remove children during the loop; each child checks
        // its own state again.
        for (const auto& child : std::vector(sprite->children())) {
            child->announceStage(onStage);
        }
    }
}

} // namespace runtime
