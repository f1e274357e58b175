/*
 * Draws with Cairo into premultiplied 32-bit pixels that cover one area of a larger space.
 * Matrices lead into that space, and context() takes off the area's corner to reach the surface.
 * Outlines pass through trace, which snaps those along the grid to whole pixels, and clipTo turns
 * them into clips. paint draws one canvas on another within such a clip, and composite does so
 * without a transform.
 */
#include "runtime/display/Canvas.h"

#include <cmath>
#include <utility>

namespace runtime {

namespace {

bool runsAlongGrid(std::span<const Point> outline, const Matrix& matrix) {
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Point from = matrix.map(outline[i]);
        const Point to = matrix.map(outline[(i + 1) % outline.size()]);
        // A sliver could fall between the pixels' centres and vanish.
        if ((from.x != to.x && from.y != to.y) || std::abs(to.x - from.x) + std::abs(to.y - from.y) < 1) {
            return false;
        }
    }
    return true;
}

cairo_operator_t toOperator(BlendMode mode) {
    if (mode == BlendMode::Normal) {
        return CAIRO_OPERATOR_OVER;
    }
    return mode == BlendMode::Add ? CAIRO_OPERATOR_ADD : CAIRO_OPERATOR_MULTIPLY;
}

} // namespace

double nearestPixelEdge(double coordinate) {
    // The small term sends halves down, along with those a rounding error has lifted: 2.5 and
    // 2.5000001 both give 2, while 2.6 gives 3.
    return std::floor(coordinate + 0.5 - 1e-6);
}

Rect wholePixelsAround(const Rect& rect) {
    const double left = std::floor(rect.x);
    const double top = std::floor(rect.y);
    return rect.isEmpty() ? Rect{} : Rect{left, top, std::ceil(rect.right()) - left, std::ceil(rect.bottom()) - top};
}

Canvas::Clip::Clip(Canvas& canvas, const std::optional<Rect>& rect, const Matrix& matrix)
    : _context(canvas.context({})) {
    // Saved before the clip is set, since cairo_clip only narrows the region; restoring brings the
    // wider one back.
    cairo_save(_context);
    if (rect) {
        canvas.clipTo(*rect, matrix);
    }
}

Canvas::Canvas(const Rect& area, Block<PackedPixel> owned, PackedPixel* pixels)
    : _area(area), _owned(std::move(owned)), _pixels(_owned ? _owned.get() : pixels),
      _surface(cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(_pixels), CAIRO_FORMAT_ARGB32,
                                                   size().width, size().height, size().width * 4)),
      _context(cairo_create(_surface.get())) {
    // Cairo would skip a surface that it has never drawn on itself.
    cairo_surface_mark_dirty(_surface.get());
}

// Zeroed memory is fully transparent in this format, so the canvas starts out empty.
Canvas::Canvas(const Rect& area)
    : Canvas(area, makeBlock<PackedPixel>(static_cast<std::size_t>(area.width * area.height)), nullptr) {}

// Shares the pixels of `whole`, which must outlive it. With a width of 100 and `top` at 10 it
// starts at pixel 1000; its area moves down by 10 too, so one matrix draws to the same place
// through either.
Canvas::Canvas(Canvas& whole, int top, int rows)
    : Canvas({whole._area.x, whole._area.y + top, whole._area.width, 1.0 * rows}, nullptr,
             whole._pixels + static_cast<std::ptrdiff_t>(top) * whole.size().width) {}

Canvas::Canvas(const Image& image) : Canvas(Rect{0, 0, 1.0 * image.size().width, 1.0 * image.size().height}) {
    PackedPixel* target = _pixels;
    for (const auto [red, green, blue, alpha] : image.pixels()) {
        *target++ = packPremultiplied(red, green, blue, alpha);
    }
}

// Expects straight colours: a second call would darken the translucent pixels again.
void Canvas::premultiply() {
    for (PackedPixel& pixel : pixels()) {
        if (const unsigned alpha = pixel >> 24; alpha != 255) {
            pixel = packPremultiplied(channel(pixel, 16), channel(pixel, 8), channel(pixel, 0), alpha);
        }
    }
    cairo_surface_mark_dirty(_surface.get());
}

Image Canvas::toImage(double density) const {
    Image image(size(), {}, density);
    std::ranges::transform(pixels(), image.pixels().begin(), [](PackedPixel pixel) {
        const auto byte = [straight = unpremultiply(pixel)](int shift) {
            return static_cast<std::uint8_t>(straight >> shift);
        };
        return Pixel{byte(16), byte(8), byte(0), byte(24)};
    });
    return image;
}

cairo_t* Canvas::context(const Matrix& matrix) {
    // With the area's corner at (100, 50), a point that `matrix` takes to (120, 60) lands on (20,
    // 10) of the surface.
    const cairo_matrix_t toSurface{matrix.a, matrix.b, matrix.c, matrix.d, matrix.tx - _area.x, matrix.ty - _area.y};
    cairo_set_matrix(_context.get(), &toSurface);
    return _context.get();
}

void Canvas::trace(std::span<const Point> outline, const Matrix& matrix) {
    const bool snap = runsAlongGrid(outline, matrix);
    // The corners are mapped below and not by Cairo, so that they can be snapped before the area's
    // corner is taken off.
    cairo_t* cairo = context({});
    cairo_new_sub_path(cairo);
    for (const Point corner : outline) {
        const auto [x, y] = matrix.map(corner);
        cairo_line_to(cairo, snap ? nearestPixelEdge(x) : x, snap ? nearestPixelEdge(y) : y);
    }
    cairo_close_path(cairo);
}

void Canvas::clipTo(const Rect& rect, const Matrix& matrix) {
    trace(rect, matrix);
    cairo_clip(context({}));
}

void Canvas::trace(const Rect& rect, const Matrix& matrix) {
    trace(rect.corners(), matrix);
}

void Canvas::setColor(Color color, double alpha) {
    cairo_set_source_rgba(_context.get(), channel(color, 16) / 255.0, channel(color, 8) / 255.0,
                          channel(color, 0) / 255.0, alpha);
}

void Canvas::paint(const Canvas& source, const Matrix& matrix, Quality quality, BlendMode blend, double alpha) {
    // Padding has no end, so this clip alone bounds the paint. It must come before
    // context(matrix), because clipping resets the matrix.
    const Clip outline(*this, source._area, matrix);
    cairo_t* cairo = context(matrix);
    cairo_set_source_surface(cairo, source._surface.get(), source._area.x, source._area.y);
    // Padding keeps the edge pixels from being mixed with the nothing around them.
    cairo_pattern_set_extend(cairo_get_source(cairo), CAIRO_EXTEND_PAD);
    cairo_pattern_set_filter(cairo_get_source(cairo),
                             quality == Quality::Fine ? CAIRO_FILTER_GOOD : CAIRO_FILTER_BILINEAR);
    cairo_set_operator(cairo, toOperator(blend));
    cairo_paint_with_alpha(cairo, alpha);
}

void Canvas::composite(const Canvas& layer, BlendMode blend, double alpha) {
    paint(layer, {}, Quality::Draft, blend, alpha);
}

} // namespace runtime
