#pragma once

#include <algorithm>

namespace varnholt {

class MathUtility {
public:
    /// Unlike std::clamp, this allows `min` to exceed `max`: a value below `min` then gives `min`.
    static constexpr double clamp(double value, double min, double max) {
        return value < min ? min : std::min(value, max);
    }
};

} // namespace varnholt
