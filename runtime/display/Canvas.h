#pragma once

#include "runtime/display/Filter.h"
#include "runtime/display/Image.h"
#include "runtime/sdl/Handle.h"

#include <cairo.h>

#include <algorithm>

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

/// The same colour with straight alpha.
inline std::uint32_t unpremultiply(PackedPixel pixel) {
    const unsigned alpha = pixel >> 24;
    if (alpha == 0 || alpha == 255) {
        return pixel;
    }
    const auto restore = [&](int shift) { return std::min(255U, (channel(pixel, shift) * 255 + alpha / 2) / alpha); };
    return pack(restore(16), restore(8), restore(0), alpha);
}

/// Rounds a coordinate, the same way for two that differ only by the error of their sums.
double nearestPixelEdge(double coordinate);
/// The smallest rectangle of whole pixels around `rect`.
Rect wholePixelsAround(const Rect& rect);

/// A rectangle of the screen's pixels that is drawn on the CPU. It starts transparent.
class Canvas {
public:
    /// `area` is in whole pixels.
    explicit Canvas(const Rect& area);
    explicit Canvas(const Image& image);

    const Rect& area() const { return _area; }
    Size size() const { return {static_cast<int>(_area.width), static_cast<int>(_area.height)}; }
    std::span<PackedPixel> pixels() { return _pixels; }
    std::span<const PackedPixel> pixels() const { return _pixels; }
    Image toImage(double density) const;

    /// For drawing, in the coordinates that `matrix` maps to the screen. The matrix must be invertible.
    cairo_t* context(const Matrix& matrix);
    /// Adds a closed outline to the path. One that runs along the pixel grid takes the pixels whose centres it holds,
    /// so that neighbours meet without a seam; any other gets smooth edges.
    void trace(std::span<const Point> outline, const Matrix& matrix);
    void trace(const Rect& rect, const Matrix& matrix);
    void setColor(Color color, double alpha);
    /// Draws `source`, whose pixels `matrix` maps to the screen.
    void paint(const Canvas& source, const Matrix& matrix, Quality quality);
    /// Lays another part of the screen over this one.
    void composite(const Canvas& layer, cairo_operator_t blend, double alpha);

private:
    Rect _area;
    std::vector<PackedPixel> _pixels;
    Handle<cairo_surface_t, cairo_surface_destroy> _surface;
    Handle<cairo_t, cairo_destroy> _context;
};

} // namespace runtime
