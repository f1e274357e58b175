/*
 * Switches a document's objects on and off, together with their followers and echoes.
 * changeEnabledState goes through show, which records the state, sets the pointer and leaves the
 * fade to switchVisibility, and then passes the state on to the followers.
 */
#include "varnholt/export/objects/InteractiveSprite.h"

#include "runtime/display/Bitmap.h"
#include "varnholt/export/objects/Echo.h"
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
    // Runs even when this object already had the state, to bring stray followers in line. Two
    // objects that follow each other don't loop, since show has set _enabled before the followers
    // are asked.
    for (InteractiveSprite& follower : _followers) {
        if (follower.enabled() != enabled) {
            follower.changeEnabledState(enabled, animated);
        }
    }
}

void InteractiveSprite::show(bool enabled, bool animated) {
    _enabled = enabled;
    // A disabled object stops taking taps at once, while its fade-out can still be seen.
    setPointerEnabled(enabled && interactive());
    switchVisibility(*this, _enabled, animated, _startAlpha);
    for (Echo& echo : _echoes) {
        echo.follow(enabled, animated);
    }
}

void InteractiveSprite::setEnabledStartState(bool enabled) {
    _enabled = enabled;
    setVisible(enabled);
    for (Echo& echo : _echoes) {
        echo.follow(enabled, false);
    }
}

void InteractiveSprite::addEcho(Echo& echo) {
    _echoes.add(echo);
    echo.follow(_enabled, false);
}

void InteractiveSprite::setStartAlpha(double alpha) {
    _startAlpha = alpha;
    setAlpha(alpha);
}

std::vector<InteractiveSprite::Glow> InteractiveSprite::glowsAt(double alpha) {
    std::vector<Glow> glows;
    for (Echo& echo : _echoes) {
        if (echo.whileOn()) {
            // With a start alpha of 0.8, an alpha of 0.4 is half, so an echo of 0.6 gets 0.3. A
            // start alpha of 0 gives 0 instead of a division by zero.
            glows.push_back({echo, _startAlpha > 0 ? echo.startAlpha() * alpha / _startAlpha : 0});
        }
    }
    glows.push_back({*this, alpha});
    return glows;
}

void InteractiveSprite::releasePictures() {
    releaseChildPictures(*this);
}

void InteractiveSprite::dispose() {
    releasePictures();
    removeChildren();
    _followers = {};
    _echoes = {};
}

void switchVisibility(runtime::DisplayObject& object, const bool& shown, bool animated, double alpha) {
    // A fade-out that went on after an instant change would leave a shown object transparent.
    Transition::stop(object);
    if (!animated) {
        object.setAlpha(alpha);
        object.setVisible(shown);
        return;
    }
    object.setAlpha(shown ? 0 : alpha);
    // Needed in both directions, as a fade-out must be seen too; the callback hides the object at
    // its end.
    object.setVisible(true);
    Transition::to(object, Duration::spriteFade(), {.alpha = shown ? alpha : 0},
                   [&object, &shown] { object.setVisible(shown); });
}

void releaseChildPictures(const runtime::Sprite& sprite) {
    for (const auto& child : sprite.children()) {
        if (auto* bitmap = dynamic_cast<runtime::Bitmap*>(child.get())) {
            bitmap->setImage(nullptr);
        }
    }
}

runtime::Point tapRegionCenter(const runtime::DisplayObject& object) {
    return (object.hitArea() ? *object.hitArea() : object).bounds().center();
}

} // namespace varnholt
