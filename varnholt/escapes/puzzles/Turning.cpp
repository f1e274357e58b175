/*
 * Converts step counts to degrees without wrapping, so that 9 steps of 8 give 405, and tweens
 * objects to such angles.
 */
#include "varnholt/escapes/puzzles/Turning.h"

#include "varnholt/util/Transition.h"

namespace varnholt {

double angleOf(int steps, int turns) {
    constexpr double FULL_CIRCLE = 360;
    return steps * FULL_CIRCLE / turns;
}

void turnTo(runtime::DisplayObject& object, double duration, double degrees) {
    Transition::stop(object);
    Transition::to(object, duration, {.rotation = degrees});
}

} // namespace varnholt
