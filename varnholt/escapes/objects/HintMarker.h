#pragma once

#include "varnholt/export/objects/InteractiveSprite.h"

namespace varnholt {

/// Points at an object, from the top of that object's parent. It starts off and never takes taps; the skin gives it
/// its picture.
class HintMarker : public InteractiveSprite {
public:
    /// Has no place until `place` is called; Room::createHintMarker does both. The target must outlive the marker.
    explicit HintMarker(runtime::DisplayObject& target);

    /// Moves to the centre of the target's tap region.
    void place();
    /// Also places the marker again.
    void setEnabled(bool enabled) override;

private:
    runtime::DisplayObject& _target;
};

} // namespace varnholt
