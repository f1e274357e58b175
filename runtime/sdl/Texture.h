#pragma once

#include "runtime/display/Canvas.h"
#include "runtime/display/DisplayObject.h"

#include <SDL.h>

namespace runtime {

/// A canvas handed over to the GPU, prepared for one blend mode. Must not outlive the renderer.
class Texture {
public:
    /// Pixel for pixel, or smoothed through any transform.
    enum class Use { Copy, Warp };

    /// The pixels as the GPU takes them for that blend and use. Slow for a large canvas; safe on any thread.
    static Block<std::uint32_t> uploadForm(const Canvas& canvas, BlendMode blend, Use use);

    Texture(SDL_Renderer& renderer, const Canvas& canvas, BlendMode blend, Use use);
    /// From pixels in their upload form.
    Texture(SDL_Renderer& renderer, const Canvas& canvas, BlendMode blend, Use use, const std::uint32_t* pixels);

    /// `matrix` maps the canvas's place to the screen.
    void draw(const Matrix& matrix, double alpha) const;

private:
    SDL_Color tint(double alpha) const;

    SDL_Renderer* _renderer;
    Rect _area;
    BlendMode _blend;
    Handle<SDL_Texture, SDL_DestroyTexture> _texture;
};

/// The pixels whose centres lie within the rectangle.
SDL_Rect toPixels(const Rect& rect);
Uint8 toOpacity(double alpha);

} // namespace runtime
