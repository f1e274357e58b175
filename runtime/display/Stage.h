#pragma once

#include "runtime/display/Sprite.h"

namespace runtime {

/// Escape and the device's back key are both Back.
enum class Key { Back, Delete, End };

struct KeyEvent {
    Key key;
    /// Set by a listener that has dealt with the key. A Back that nobody handles is left to the system.
    bool handled = false;
};

/// A view that may be shown next: the children of `content`, as `placeIn` would place children of its own, moved by
/// `placement` within it.
struct AheadView {
    std::weak_ptr<const Sprite> content;
    std::weak_ptr<const DisplayObject> placeIn;
    Matrix placement;
};

/// The root of the display tree. One unit is one pixel of the window, from its top-left corner.
class Stage final : public Sprite {
public:
    explicit Stage(Size size);

    Size size() const { return _size; }
    /// The object that a pointer at this point reaches; the stage itself when there is no other.
    DisplayObject& objectAt(Point point);

    // Input, from the window or from a test. Each pointer call first sends the Leave and Enter that are due.
    void movePointer(Point point);
    void pressPointer(Point point);
    void releasePointer(Point point);
    void secondaryClick(Point point);
    /// The mouse has left the window, or the finger the glass.
    void withdrawPointer();
    /// Whether the object under the pointer, or one of its ancestors, asks for the hand cursor.
    bool wantsHandCursor() const;
    /// Answers whether a listener handled the key.
    bool pressKey(Key key);
    void resize(Size size);
    void setActive(bool active);
    /// What a tap may show next, likeliest first, so that it can be made ready ahead of need. Changes no frame.
    void setAhead(std::vector<AheadView> views) { _ahead = std::move(views); }
    const std::vector<AheadView>& ahead() const { return _ahead; }

    Signal<KeyEvent&> keyDown;
    Signal<> resized;
    /// The window has gained or lost the focus.
    Signal<> activated;
    Signal<> deactivated;

private:
    void hover(const std::vector<std::shared_ptr<DisplayObject>>& lineage);
    void sendPointer(Point point, PointerAction action);

    Size _size;
    /// The object under the pointer and then its ancestors.
    std::vector<std::weak_ptr<DisplayObject>> _hovered;
    std::optional<bool> _active;
    std::vector<AheadView> _ahead;
};

} // namespace runtime
