#pragma once

#include "runtime/sdl/Renderer.h"
#include "runtime/sdl/Surface.h"

namespace runtime {

/// A screen in memory, drawn by SDL's software renderer. Needs no display.
class Offscreen {
public:
    explicit Offscreen(Size size, Renderer::Preparation preparation = Renderer::Preparation::Inline);

    Renderer& renderer() { return _renderer; }
    /// Draws a frame and answers what is on the screen.
    Image draw(const Stage& stage);
    /// The same for a sprite's content alone: see Renderer::drawContent. What has moved since the last draw is drawn
    /// finely, as it is once at rest.
    Image drawContent(const Sprite& content, const Matrix& placement);

private:
    Image readPixels();

    Surface _surface;
    Handle<SDL_Renderer, SDL_DestroyRenderer> _target;
    Renderer _renderer;
};

} // namespace runtime
