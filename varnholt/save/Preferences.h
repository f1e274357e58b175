#pragma once

#include "runtime/Runtime.h"
#include "varnholt/core/Configuration.h"
#include "varnholt/save/Save.h"

namespace varnholt {

/// Carries the player's saved options to the services that they govern.
class Preferences {
public:
    static void applySounds() {
        runtime::sounds().setMasterVolume(Configuration::soundGroup, Save::areSoundsEnabled() ? 1 : 0);
    }
    /// Switched off, the music goes on playing in silence.
    static void applyMusic() {
        runtime::sounds().setMasterVolume(Configuration::musicGroup, Save::isMusicEnabled() ? 1 : 0);
    }
    static void applyAnimation() { Configuration::expensiveAnimation = Save::isAnimationEnabled(); }
};

} // namespace varnholt
