#pragma once

#include "runtime/display/DisplayObject.h"

#include <string_view>

namespace runtime {

/// A container. Later children are drawn in front.
class Sprite : public DisplayObject {
public:
    explicit Sprite(std::string name = {});
    ~Sprite() override;

    /// Puts the child on top, taking it from its old parent.
    template <typename T>
    T& addChild(const std::shared_ptr<T>& child) {
        addChildAt(child, _children.size());
        return *child;
    }
    /// Makes a T and puts it on top.
    template <typename T, typename... Args>
    T& emplaceChild(Args&&... args) {
        return addChild(std::make_shared<T>(std::forward<Args>(args)...));
    }
    /// An index past the end means on top.
    void addChildAt(std::shared_ptr<DisplayObject> child, std::size_t index);
    void removeChildren();
    /// Changes the drawing order only; no event is sent.
    void setChildIndex(DisplayObject& child, std::size_t index);
    void swapChildrenAt(std::size_t first, std::size_t second);

    const std::vector<std::shared_ptr<DisplayObject>>& children() const { return _children; }
    /// Throws when `child` is none.
    std::size_t childIndex(const DisplayObject& child) const;
    /// The lowest child of that name, or null.
    DisplayObject* childByName(std::string_view name) const;

    /// When off, whatever the pointer hits inside counts as the sprite itself. On by default.
    bool pointerChildren() const { return _pointerChildren; }
    void setPointerChildren(bool enabled) { _pointerChildren = enabled; }

    Rect localBounds() const override;
    bool covers(Point /*point*/) const override { return false; }
    const Sprite* asSprite() const final { return this; }

private:
    friend class DisplayObject;
    friend class Runtime;

    void removeChild(DisplayObject& child);
    /// Lets go of the children without any event.
    void abandonChildren();

    std::vector<std::shared_ptr<DisplayObject>> _children;
    bool _pointerChildren = true;
};

} // namespace runtime
