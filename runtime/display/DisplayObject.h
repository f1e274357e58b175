#pragma once

#include "runtime/Geometry.h"
#include "runtime/display/Filter.h"
#include "runtime/display/Image.h"
#include "runtime/events/Signal.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace runtime {

class DisplayObject;
class Sprite;

enum class BlendMode { Normal, Add, Multiply };

enum class PointerAction { Press, Release, SecondaryClick, Enter, Leave };

struct PointerEvent {
    /// The object that the pointer reached; a listener further up sees the same one.
    DisplayObject& target;
};

/// A node of the display tree. Always made with std::make_shared; its parent owns it.
class DisplayObject : public Lifetime, public std::enable_shared_from_this<DisplayObject> {
public:
    virtual ~DisplayObject();

    const std::string& name() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }

    Sprite* parent() const { return _parent; }
    bool isOnStage() const;
    /// On the stage, and visible like all its ancestors.
    bool isShowing() const;
    /// Keeps the object alive. Unlike shared_from_this(), it may be called while the object is being constructed.
    std::shared_ptr<DisplayObject> hold();
    /// The object and then its ancestors, all held.
    std::vector<std::shared_ptr<DisplayObject>> lineage();
    /// The object as a container, or null.
    virtual const Sprite* asSprite() const { return nullptr; }
    /// Does nothing without a parent. Destroys the object unless something else holds it, as a dispatch does.
    void removeFromParent();

    // Placement in the parent: scaled, then turned, then moved.
    double x() const { return _position.x; }
    double y() const { return _position.y; }
    Point position() const { return _position; }
    void setX(double x) { setPosition({x, _position.y}); }
    void setY(double y) { setPosition({_position.x, y}); }
    void setPosition(Point position);
    double scaleX() const { return _scale.x; }
    double scaleY() const { return _scale.y; }
    void setScale(double scale) { setScale(scale, scale); }
    void setScale(double scaleX, double scaleY);
    /// Degrees clockwise, read back as set: 450 stays 450.
    double rotation() const { return _rotation; }
    void setRotation(double degrees);
    /// A window on the content: only this rectangle shows and is hit, with its corner at the object's origin.
    const std::optional<Rect>& scrollRect() const { return _scrollRect; }
    void setScrollRect(std::optional<Rect> window);

    /// From the object's own coordinates to its parent's, scroll offset included.
    Matrix transform() const;
    /// From this object's own units to the stage's.
    Matrix globalTransform() const;
    Point localToGlobal(Point point) const;
    Point globalToLocal(Point point) const;
    /// Around all the content, hidden children included, in the object's own coordinates.
    virtual Rect localBounds() const = 0;
    /// The same in the parent's coordinates.
    Rect bounds() const;
    double width() const { return bounds().width; }
    double height() const { return bounds().height; }

    // Look.
    bool visible() const { return _visible; }
    void setVisible(bool visible);
    double alpha() const { return _alpha; }
    void setAlpha(double alpha);
    BlendMode blendMode() const { return _blendMode; }
    void setBlendMode(BlendMode mode);
    /// Applied in order. The result is kept until the content or its scale on the screen changes.
    const std::vector<Filter>& filters() const { return _filters; }
    void setFilters(std::vector<Filter> filters);
    /// A flattened object is drawn into one picture first, so that it fades as a whole.
    bool flattened() const { return _flattened; }
    void setFlattened(bool flattened);
    /// Runs on every frame on which the object is showing, with the clock in seconds, and keeps frames coming
    /// meanwhile. An object has one animator; an empty one stops it.
    void setAnimator(std::function<void(double time)> animator);
    bool hasAnimator() const { return _animator != nullptr; }
    /// Runs the animator, if there is one.
    void animate(double time);
    /// Grows whenever the object's visible content changes. Its own placement, alpha and blend mode are content of
    /// its parent.
    std::uint64_t revision() const { return _revision; }
    /// The content within localBounds(), drawn into a new transparent picture without the object's own placement,
    /// visibility and alpha. Null when there is no content.
    ImagePtr snapshot(double density) const;

    // The pointer reaches the topmost visible object under it that is pointer-enabled; alpha plays no part. Content
    // that is not pointer-enabled lets it through to its siblings below and, when none of those takes it, counts as
    // part of its parent. Sprites start pointer-enabled; bitmaps, shapes and text fields do not.
    bool pointerEnabled() const { return _pointerEnabled; }
    void setPointerEnabled(bool enabled) { _pointerEnabled = enabled; }
    bool handCursor() const { return _handCursor; }
    void setHandCursor(bool shown) { _handCursor = shown; }
    /// The content of `area`, visible or not and wherever it stands, then takes the place of this object's own in the
    /// hit test. Not owned: once `area` is gone, nothing hits. Null restores the default.
    void setHitArea(DisplayObject* area);
    DisplayObject* hitArea() const;
    /// Whether the object itself, children aside, has content at this point of its own coordinates.
    virtual bool covers(Point point) const { return localBounds().contains(point); }
    /// Emits the action's signal here and, except for Enter and Leave, then on each ancestor. Keeps them all alive
    /// until it returns.
    void dispatch(PointerAction action);

    Signal<const PointerEvent&> pressed;
    Signal<const PointerEvent&> released;
    Signal<const PointerEvent&> secondaryClicked;
    Signal<const PointerEvent&> entered;
    Signal<const PointerEvent&> left;
    /// Emitted on a whole subtree, parents first. Not emitted when the tree is destroyed.
    Signal<> addedToStage;
    Signal<> removedFromStage;
    /// Emitted on an object that was given a parent and then on each of its ancestors, after addedToStage.
    Signal<DisplayObject&> added;

protected:
    DisplayObject();

    /// To be called after every change to what the object draws.
    void contentChanged();

private:
    friend class Sprite;
    friend class PointerSearch;

    void placementChanged();
    void announceStage(bool onStage);

    std::string _name;
    Sprite* _parent = nullptr;
    Point _position;
    Point _scale{1, 1};
    double _rotation = 0;
    double _alpha = 1;
    std::optional<Rect> _scrollRect;
    std::vector<Filter> _filters;
    std::shared_ptr<const std::function<void(double)>> _animator;
    std::optional<std::weak_ptr<DisplayObject>> _hitArea;
    std::uint64_t _revision = 0;
    BlendMode _blendMode = BlendMode::Normal;
    bool _visible = true;
    bool _flattened = false;
    bool _pointerEnabled = false;
    bool _handCursor = false;
    /// What the object's listeners were last told, which lags behind isOnStage() while a subtree is being told.
    bool _announcedOnStage = false;
};

} // namespace runtime
