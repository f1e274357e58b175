/*
 * Keeps a marker at its target's tap region, placing it anew whenever it is switched.
 */
#include "varnholt/escapes/objects/HintMarker.h"

namespace varnholt {

HintMarker::HintMarker(runtime::DisplayObject& target)
    : InteractiveSprite("#marker", {.documentName = "null"}), _target(target) {
    setEnabledStartState(false);
}

void HintMarker::place() {
    setPosition(tapRegionCenter(_target));
    // A hit area, if set, decides the parent in place of the target. Without a parent the marker
    // is taken down.
    if (auto* parent = (_target.hitArea() ? *_target.hitArea() : _target).parent()) {
        parent->addChild(shared_from_this());
    } else {
        removeFromParent();
    }
}

void HintMarker::setEnabled(bool enabled) {
    InteractiveSprite::setEnabled(enabled);
    place();
}

} // namespace varnholt
