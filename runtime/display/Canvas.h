#pragma once

#include "runtime/display/DisplayObject.h"
#include "runtime/sdl/Handle.h"

#include <cairo.h>

#include <algorithm>
#include <array>
#include <cstdint>

namespace runtime {

/// A draft is quick, but shimmers where a picture is much reduced.
enum class Quality { Draft, Fine };

/// Premultiplied 0xAARRGGBB.
using PackedPixel = std::uint32_t;

constexpr unsigned channel(std::uint32_t packed, int shift) {
    return (packed >> shift) & 0xFF;
}

constexpr std::uint32_t pack(unsigned red, unsigned green, unsigned blue, unsigned alpha) {
    return alpha << 24 | red << 16 | green << 8 | blue;
}

/// Straight colour and alpha, premultiplied and packed, rounded as the decoders' pixels have always been.
constexpr PackedPixel packPremultiplied(unsigned red, unsigned green, unsigned blue, unsigned alpha) {
    const auto weighed = [alpha](unsigned channel) { return (channel * alpha + 127) / 255; };
    return pack(weighed(red), weighed(green), weighed(blue), alpha);
}

/// 2^32 / alpha, rounded up, for each alpha but 0.
inline constexpr auto ALPHA_RECIPROCALS = [] {
    std::array<std::uint64_t, 256> reciprocals{};
    for (std::uint64_t alpha = 1; alpha < reciprocals.size(); ++alpha) {
        reciprocals[alpha] = ((std::uint64_t{1} << 32) + alpha - 1) / alpha;
    }
    return reciprocals;
}();

/// The same colour with straight alpha: each channel is min(255, (channel * 255 + alpha / 2) / alpha).
inline std::uint32_t unpremultiply(PackedPixel pixel) {
    const unsigned alpha = pixel >> 24;
    if (alpha == 0 || alpha == 255) {
        return pixel;
    }
    // The division as a multiplication by the reciprocal, which is exact for any dividend below 2^16: the error that
    // the rounding adds stays below 2^-16, less than the 1 / alpha that a quotient's fraction is short of a whole.
    const std::uint64_t reciprocal = ALPHA_RECIPROCALS[alpha];
    const auto restore = [&](int shift) {
        const auto dividend = std::uint64_t{channel(pixel, shift)} * 255 + alpha / 2;
        return std::min<unsigned>(255U, static_cast<unsigned>((dividend * reciprocal) >> 32));
    };
    return pack(restore(16), restore(8), restore(0), alpha);
}

/// Rounds a coordinate, the same way for two that differ only by the error of their sums.
double nearestPixelEdge(double coordinate);
/// The smallest rectangle of whole pixels around `rect`.
Rect wholePixelsAround(const Rect& rect);

/// A rectangle of the screen's pixels that is drawn on the CPU. It starts transparent.
class Canvas {
public:
    /// Confines drawing to a rectangle, if there is one, for as long as it exists.
    class Clip {
    public:
        Clip(Canvas& canvas, const std::optional<Rect>& rect, const Matrix& matrix);
        Clip(const Clip&) = delete;
        Clip& operator=(const Clip&) = delete;
        ~Clip() { cairo_restore(_context); }

    private:
        cairo_t* _context;
    };

    /// `area` is in whole pixels.
    explicit Canvas(const Rect& area);
    explicit Canvas(const Image& image);
    /// `rows` rows of `whole`'s pixels from its row `top`, drawn on apart from it: other threads may draw on its other
    /// rows meanwhile, each through a canvas of its own, but nothing on `whole` itself. `whole` must outlive this.
    Canvas(Canvas& whole, int top, int rows);

    /// Makes straight pixels of colour and alpha premultiplied, as a canvas holds them.
    void premultiply();

    const Rect& area() const { return _area; }
    Size size() const { return {static_cast<int>(_area.width), static_cast<int>(_area.height)}; }
    std::span<PackedPixel> pixels() { return {_pixels, pixelCount()}; }
    std::span<const PackedPixel> pixels() const { return {_pixels, pixelCount()}; }
    Image toImage(double density) const;

    /// For drawing, in the coordinates that `matrix` maps to the screen. The matrix must be invertible.
    cairo_t* context(const Matrix& matrix);
    /// Confines drawing to the rectangle for good.
    void clipTo(const Rect& rect, const Matrix& matrix);
    /// Adds a closed outline to the path. One that runs along the pixel grid takes the pixels whose centres it holds,
    /// so that neighbours meet without a seam; any other gets smooth edges.
    void trace(std::span<const Point> outline, const Matrix& matrix);
    void trace(const Rect& rect, const Matrix& matrix);
    void setColor(Color color, double alpha);
    /// Draws `source`, whose pixels `matrix` maps to the screen.
    void paint(const Canvas& source, const Matrix& matrix, Quality quality, BlendMode blend = BlendMode::Normal,
               double alpha = 1);
    /// Lays another part of the screen over this one.
    void composite(const Canvas& layer, BlendMode blend, double alpha);

private:
    std::size_t pixelCount() const { return static_cast<std::size_t>(_area.width * _area.height); }

    Canvas(const Rect& area, Block<PackedPixel> owned, PackedPixel* pixels);

    Rect _area;
    /// Null for rows of another canvas.
    Block<PackedPixel> _owned;
    PackedPixel* _pixels;
    Handle<cairo_surface_t, cairo_surface_destroy> _surface;
    Handle<cairo_t, cairo_destroy> _context;
};

} // namespace runtime
