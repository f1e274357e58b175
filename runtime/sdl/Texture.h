#pragma once

#include "runtime/display/Canvas.h"
#include "runtime/display/DisplayObject.h"

#include <SDL.h>

namespace runtime {

/// A canvas handed over to an SDL renderer, prepared for one blend mode. Must not outlive the renderer.
class Texture {
public:
    enum class Use { Copy, Warp };

    Texture(SDL_Renderer& renderer, const Canvas& canvas, BlendMode blend, Use use);

    /// The canvas's place.
    const Rect& area() const { return _area; }
    /// Pixel for pixel, moved by whole pixels from the canvas's place.
    void copy(Point shift, double alpha) const;
    /// Through any transform. Only a GPU does this smoothly.
    void warp(const Matrix& matrix, double alpha) const;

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
