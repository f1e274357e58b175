/*
 * Keeps a container's ordered children in step with each child's link back to its parent. Adding
 * and removing change both before the stage is announced, since listeners may change the tree
 * again.
 */
#include "runtime/display/Sprite.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace runtime {

Sprite::Sprite(std::string name) {
    setName(std::move(name));
    setPointerEnabled(true);
}

Sprite::~Sprite() {
    abandonChildren();
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the caller's pointer may be the old parent's, which goes away.
void Sprite::addChildAt(std::shared_ptr<DisplayObject> child, std::size_t index) {
    if (child->_parent == this) {
        setChildIndex(*child, index);
        return;
    }
    // Starts with this sprite, so adding it to itself is refused too, before anything has changed.
    // The owning pointers also keep this sprite alive until the end.
    const auto ancestors = lineage();
    if (std::ranges::find(ancestors, child) != ancestors.end()) {
        throw std::invalid_argument("'" + child->name() + "' can't be put inside itself");
    }
    while (child->_parent) {
        child->removeFromParent();
    }
    // Clamped only now, as taking the child from its old parent may have run code that changed
    // this list.
    _children.insert(_children.begin() + std::min(index, _children.size()), child);
    child->_parent = this;
    child->placementChanged();
    if (isOnStage()) {
        child->announceStage(true);
    }
    for (const auto& object : child->lineage()) {
        object->added.emit(*child);
    }
}

void Sprite::removeChild(DisplayObject& child) {
    // The list may hold the last owning pointer, and the child is still used after it is erased.
    const auto held = child.hold();
    child.placementChanged();
    child._parent = nullptr;
    std::erase(_children, held);
    // The flag is asked, not isOnStage(), because the link to the tree is already cut.
    if (child._announcedOnStage) {
        child.announceStage(false);
    }
}

void Sprite::removeChildren() {
    const auto self = hold();
    // A copy, since removeChild erases from the list. A listener may meanwhile have moved a later
    // child elsewhere, which the parent check then leaves alone.
    for (const auto& child : std::vector(_children)) {
        if (child->_parent == this) {
            removeChild(*child);
        }
    }
}

void Sprite::abandonChildren() {
    // Children that others still own would otherwise point to a destroyed parent.
    for (const auto& child : std::exchange(_children, {})) {
        child->_parent = nullptr;
    }
}

void Sprite::setChildIndex(DisplayObject& child, std::size_t index) {
    const std::size_t from = childIndex(child);
    // childIndex has thrown if the list is empty, so the subtraction can't wrap. The index is the
    // child's final place: moving A to 2 in A, B, C gives B, C, A.
    const std::size_t to = std::min(index, _children.size() - 1);
    if (from != to) {
        auto held = child.hold();
        _children.erase(_children.begin() + from);
        _children.insert(_children.begin() + to, std::move(held));
        child.placementChanged();
    }
}

void Sprite::swapChildrenAt(std::size_t first, std::size_t second) {
    if (first != second) {
        // at() throws for an index past the end before anything is swapped.
        std::swap(_children.at(first), _children.at(second));
        contentChanged();
    }
}

std::size_t Sprite::childIndex(const DisplayObject& child) const {
    const auto found = std::ranges::find_if(_children, [&](const auto& own) { return own.get() == &child; });
    if (found == _children.end()) {
        throw std::invalid_argument("'" + child.name() + "' is no child of '" + name() + "'");
    }
    return found - _children.begin();
}

DisplayObject* Sprite::childByName(std::string_view name) const {
    const auto found = std::ranges::find_if(_children, [&](const auto& child) { return child->name() == name; });
    return found == _children.end() ? nullptr : found->get();
}

Rect Sprite::localBounds() const {
    Rect all;
    for (const auto& child : _children) {
        all = all.united(child->bounds());
    }
    return all;
}

} // namespace runtime
