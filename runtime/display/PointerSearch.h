#pragma once

#include "runtime/display/DisplayObject.h"

namespace runtime {

/// Finds the object that a pointer reaches, by the rules given in DisplayObject.h.
class PointerSearch {
public:
    explicit PointerSearch(Point global) : _global(global) {}

    /// Null when nothing in the tree takes the pointer.
    DisplayObject* targetIn(DisplayObject& root) const { return search(root, _global).target; }

private:
    struct Hit {
        /// There is content under the pointer, whether or not anything has taken it.
        bool touched = false;
        DisplayObject* target = nullptr;
    };

    Hit search(DisplayObject& object, Point inParent) const;
    Hit searchChildren(const Sprite& sprite, Point local) const;
    bool touchesHitArea(const DisplayObject& object) const;

    Point _global;
};

} // namespace runtime
