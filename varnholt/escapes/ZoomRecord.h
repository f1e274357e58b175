#pragma once

#include "runtime/time/Tweens.h"

namespace varnholt {

/// The placement that a scene takes while another lies above it. The default is the full view.
struct ZoomRecord {
    /// Where the scene's top-left corner goes.
    double centerX = 0;
    double centerY = 0;
    double scale = 1;
    double alpha = 1;

    /// Magnifies around a point, which comes as near to the middle as it can while the scene still covers its frame.
    static ZoomRecord makeCenteredRecord(double centerX, double centerY, double scale, int sceneWidth, int sceneHeight);

    runtime::TweenValues displayProperties() const;
    /// What those properties make of the scene's place.
    runtime::Matrix transform() const { return {.a = scale, .d = scale, .tx = centerX, .ty = centerY}; }
};

} // namespace varnholt
