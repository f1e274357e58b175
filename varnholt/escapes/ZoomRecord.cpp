/*
 * Works out where a scene's corner goes when a point is magnified, and hands the placement to
 * tweens.
 */
#include "varnholt/escapes/ZoomRecord.h"

#include "varnholt/util/MathUtility.h"

namespace varnholt {

ZoomRecord ZoomRecord::makeCenteredRecord(double centerX, double centerY, double scale, int sceneWidth,
                                          int sceneHeight) {
    const auto offset = [scale](double center, double length) {
        // With scale 2 and length 800, a center of 300 gives 400 - 600 = -200, while 100 gives
        // 200, held at 0.
        return MathUtility::clamp(length / 2 - center * scale, (1 - scale) * length, 0);
    };
    return {.centerX = offset(centerX, sceneWidth), .centerY = offset(centerY, sceneHeight), .scale = scale};
}

runtime::TweenValues ZoomRecord::displayProperties() const {
    return {.x = centerX, .y = centerY, .scaleX = scale, .scaleY = scale, .alpha = alpha};
}

} // namespace varnholt
