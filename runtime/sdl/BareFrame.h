#pragma once

#include "runtime/sdl/Compositor.h"

namespace runtime {

/// The layers of a frame on the screen, painted again on their own: the same pictures, already rasterised, at the
/// same places, with the same blends and alphas, by a compositor of their own. No stage, no stamps to make and, after
/// the first paint, no textures to hand over: what the frame costs at least, to measure the renderer against.
class BareFrame {
public:
    /// Takes the frame that `shown` holds. `target` must outlive this.
    BareFrame(SDL_Renderer& target, const Compositor& shown);

    /// All of it, bottom first, as if nothing were on the screen before.
    void paint();

private:
    Compositor _compositor;
    Rect _screen;
    std::vector<Stroke> _layers;
};

} // namespace runtime
