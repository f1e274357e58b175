#pragma once

#include "varnholt/core/Configuration.h"
#include "varnholt/util/Transition.h"

namespace varnholt {

/// The lengths of the routine animations, in seconds. Each belongs to one of three tiers and is 0 while its tier is
/// off, so that the same code runs at once during a replay or with animation switched off.
class Duration {
public:
    static bool essentialAnimationEnabled() { return Transition::enabled; }
    static bool lowCostAnimationEnabled() { return Transition::enabled && Configuration::lowCostAnimation; }
    static bool expensiveAnimationEnabled() { return Transition::enabled && Configuration::expensiveAnimation; }

    static double sceneZoom() { return expensive(1); }
    static double sceneFade() { return expensive(2); }
    static double sceneZoomFade() { return expensive(0.5); }
    static double sceneFadeBack() { return expensive(0.5); }
    static double outro() { return expensive(1); }
    static double intro() { return expensive(2); }

    static double itemPickup() { return lowCost(0.5); }
    static double itemPickupBlink() { return lowCost(0.4); }
    static double itemRemove() { return lowCost(0.5); }

    static double spriteFade() { return essential(0.5); }
    static double sequenceBlink() { return essential(0.4); }
    static double memoryFlip() { return essential(0.3); }
    static double levelButtonMove() { return essential(0.3); }
    static double consoleBlink() { return essential(0.3); }
    static double puzzleRotation() { return essential(0.5); }
    static double puzzleSwap() { return essential(0.5); }

private:
    static double expensive(double length) { return expensiveAnimationEnabled() ? length : 0; }
    static double lowCost(double length) { return lowCostAnimationEnabled() ? length : 0; }
    static double essential(double length) { return essentialAnimationEnabled() ? length : 0; }
};

} // namespace varnholt
