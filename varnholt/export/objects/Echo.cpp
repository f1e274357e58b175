/*
 * Shows or hides a picture in step with an object's enabled state, out of the pointer's reach.
 */
#include "varnholt/export/objects/Echo.h"

#include "varnholt/export/objects/InteractiveSprite.h"

namespace varnholt {

Echo::Echo(std::string name, std::string object, bool whileOn)
    : Sprite(std::move(name)), _object(std::move(object)), _whileOn(whileOn) {
    setPointerEnabled(false);
    setPointerChildren(false);
    setHitArea(_hitArea.get());
    setVisible(false);
}

void Echo::setStartAlpha(double alpha) {
    _startAlpha = alpha;
    setAlpha(alpha);
}

void Echo::follow(bool objectEnabled, bool animated) {
    // With _whileOn false the test inverts: a disabled object gives false == false, so the echo
    // shows.
    _shown = objectEnabled == _whileOn;
    switchVisibility(*this, _shown, animated, _startAlpha);
}

} // namespace varnholt
