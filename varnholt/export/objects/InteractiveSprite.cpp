#include "varnholt/export/objects/InteractiveSprite.h"

#include "runtime/display/Bitmap.h"
#include "varnholt/util/Duration.h"

namespace varnholt {

InteractiveSprite::InteractiveSprite(std::string name, Identity identity)
    : Sprite(std::move(name)), _identity(std::move(identity)) {
    setPointerEnabled(_identity.interactive);
    setPointerChildren(false);
}

void InteractiveSprite::changeEnabledState(bool enabled, bool animated) {
    if (enabled != _enabled) {
        show(enabled, animated);
    }
    for (InteractiveSprite& follower : _followers) {
        if (follower.enabled() != enabled) {
            follower.changeEnabledState(enabled, animated);
        }
    }
}

void InteractiveSprite::show(bool enabled, bool animated) {
    // A fade-out that went on after an instant change would leave an enabled object transparent.
    Transition::stop(*this);
    _enabled = enabled;
    setPointerEnabled(enabled && interactive());
    if (!animated) {
        setAlpha(_startAlpha);
        setVisible(enabled);
        return;
    }
    setAlpha(enabled ? 0 : _startAlpha);
    setVisible(true);
    Transition::to(*this, Duration::spriteFade(), {.alpha = enabled ? _startAlpha : 0},
                   [this] { setVisible(_enabled); });
}

void InteractiveSprite::setEnabledStartState(bool enabled) {
    _enabled = enabled;
    setVisible(enabled);
}

void InteractiveSprite::setStartAlpha(double alpha) {
    _startAlpha = alpha;
    setAlpha(alpha);
}

void InteractiveSprite::releasePictures() {
    for (const auto& child : children()) {
        if (auto* bitmap = dynamic_cast<runtime::Bitmap*>(child.get())) {
            bitmap->setImage(nullptr);
        }
    }
}

void InteractiveSprite::dispose() {
    releasePictures();
    removeChildren();
    _followers = {};
}

runtime::Point tapRegionCenter(const runtime::DisplayObject& object) {
    return (object.hitArea() ? *object.hitArea() : object).bounds().center();
}

} // namespace varnholt
