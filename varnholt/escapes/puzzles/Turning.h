#pragma once

#include "runtime/display/DisplayObject.h"

namespace varnholt {

/// The angle in degrees after `steps` steps, of which `turns` make a full circle.
double angleOf(int steps, int turns);

/// Tweens the rotation. A turn that is still under way jumps to its end first.
void turnTo(runtime::DisplayObject& object, double duration, double degrees);

} // namespace varnholt
