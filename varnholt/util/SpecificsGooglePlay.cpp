#include "varnholt/util/SpecificsGooglePlay.h"

#include "runtime/Runtime.h"

namespace varnholt {

SpecificsGooglePlay::SpecificsGooglePlay(const runtime::Extensions& extensions)
    : _immersiveMode(extensions.createImmersiveMode()) {}

void SpecificsGooglePlay::goToFullscreen() {
    if (!_immersiveMode->isSupported()) {
        return;
    }
    // A request made while the window is still coming to the front can be lost, so it is made twice.
    constexpr double REPEAT_DELAY = 0.5;
    _immersiveMode->enter();
    runtime::timers().after(_lifetime, REPEAT_DELAY, [this] { _immersiveMode->enter(); });
}

} // namespace varnholt
