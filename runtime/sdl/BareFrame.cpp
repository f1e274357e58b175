/*
 * Copies another compositor's strokes and repaints them all, forgetting its own last frame first
 * so that none is skipped as unchanged.
 */
#include "runtime/sdl/BareFrame.h"

namespace runtime {

BareFrame::BareFrame(SDL_Renderer& target, const Compositor& shown)
    : _compositor(target), _screen(shown.screen()), _layers(shown.strokes().begin(), shown.strokes().end()) {}

void BareFrame::paint() {
    _compositor.forgetFrame();
    _compositor.paint(_screen, _layers);
}

} // namespace runtime
