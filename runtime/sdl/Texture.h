#pragma once

#include "runtime/display/Canvas.h"
#include "runtime/display/DisplayObject.h"

#include <SDL.h>

#include <vector>

namespace runtime {

/// Textures let go of, kept for the next of the same size: a driver that rasterises on the processor spends most of
/// making a large texture on its fresh memory, and little on filling it. Must not outlive the renderer.
class SpareTextures {
public:
    using Held = Handle<SDL_Texture, SDL_DestroyTexture>;

    /// Keeps up to `budget` bytes of them.
    explicit SpareTextures(std::size_t budget) : _budget(budget) {}

    /// One of that size, or null.
    Held take(Size size);
    /// Keeps it for a later `take`, letting go of the oldest beyond the budget.
    void give(Held texture, Size size);
    void clear();

private:
    std::size_t _budget;
    std::size_t _bytes = 0;
    std::vector<std::pair<Size, Held>> _kept;
};

/// A canvas handed over to the GPU, prepared for one blend mode. Must not outlive the renderer.
///
/// It is kept in bands of rows, each a texture of its own that is made when its first rows are handed over. Making
/// a large texture can cost a driver that rasterises on the processor more than filling it, so a large canvas is
/// made a band at a time too, and no single step stalls a frame.
class Texture {
public:
    /// Pixel for pixel, or smoothed through any transform.
    enum class Use { Copy, Warp };

    /// The pixels as the GPU takes them for that blend and use: as bytes, red, green, blue and alpha on a
    /// little-endian machine, which is GL's own order and which its drivers copy as they come. Slow for a large
    /// canvas; safe on any thread.
    static Block<std::uint32_t> uploadForm(const Canvas& canvas, BlendMode blend, Use use);

    Texture(SDL_Renderer& renderer, const Canvas& canvas, BlendMode blend, Use use);
    /// Empty until it is filled. Its bands come from `spares` where it has some, and go back there; `spares` must
    /// outlive it.
    Texture(SDL_Renderer& renderer, const Canvas& canvas, BlendMode blend, Use use, std::nullptr_t,
            SpareTextures* spares = nullptr);
    Texture(Texture&&) noexcept = default;
    Texture& operator=(Texture&&) noexcept = default;
    ~Texture();

    /// Hands the GPU the next rows of the canvas's pixels in their upload form: one at least, and as many more as come
    /// to no more than `bytes` in all. Answers the bytes handed over.
    std::size_t fill(const std::uint32_t* pixels, std::size_t bytes);
    bool isFilled() const { return _filledRows == _size.height; }

    /// `matrix` maps the canvas's place to the screen.
    void draw(const Matrix& matrix, double alpha) const;

private:
    /// Rows `top` to `bottom` of the canvas. When smoothed, it holds a row more on either side where there is one, so
    /// that the seams between bands are smoothed as the rows within them are.
    struct Band {
        int top;
        int bottom;
        int heldTop;
        int heldBottom;
        Handle<SDL_Texture, SDL_DestroyTexture> texture;
    };

    void make(Band& band);
    SDL_Color tint(double alpha) const;

    SDL_Renderer* _renderer;
    SpareTextures* _spares;
    Rect _area;
    Size _size;
    BlendMode _blend;
    Use _use;
    int _filledRows = 0;
    std::vector<Band> _bands;
};

/// The pixels whose centres lie within the rectangle.
SDL_Rect toPixels(const Rect& rect);
Uint8 toOpacity(double alpha);

} // namespace runtime
