#pragma once

#include "runtime/display/Canvas.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/display/TextField.h"

#include <atomic>

namespace runtime {

// Draws display objects on the CPU. Throughout, `matrix` maps the object's own coordinates to the screen's pixels.

/// Whether the object can show at all: visible, not wholly transparent and not scaled to nothing.
bool leavesMark(const DisplayObject& object, const Matrix& matrix);
/// Whether the object's children must be drawn into one picture before it meets what lies below.
bool isLayer(const DisplayObject& object);
/// An object without a blend mode of its own takes its parent's.
BlendMode effectiveBlend(const DisplayObject& object, BlendMode inherited);
/// From the pixels of a picture of that density, rather than the bitmap's units, to the screen.
Matrix imageToScreen(double density, const Matrix& matrix);
/// The whole pixels that the object may draw on, filters included.
Rect drawnArea(const DisplayObject& object, const Matrix& matrix);
/// The object with its filters, but without its own alpha and blend mode, within `area`.
Canvas rasterize(const DisplayObject& object, const Matrix& matrix, const Rect& area, Quality quality);
/// The two halves of `rasterize`: the object without its filters, over what they reach `area` from; and then,
/// safe on any thread, the filters of that scale and the area.
Canvas rasterizeUnfiltered(const DisplayObject& object, const Matrix& matrix, const Rect& area, Quality quality);
/// The area of the first half's canvas.
Rect unfilteredArea(const DisplayObject& object, const Matrix& matrix, const Rect& area);
Canvas applyFilters(Canvas content, std::span<const Filter> filters, double scale, const Rect& area);
/// `rasterize` of a text field without filters or a window, in two halves, since only the main thread can lay text
/// out: on this one its glyphs are traced, and then `fill`, safe on any thread, fills them on the canvas. Large text
/// may be filled in parts, a band of rows each, on several threads at once.
struct TracedText {
    TracedText(const TextField& field, const Matrix& matrix, const Rect& area, bool inParts = false);

    int parts() const { return _parts; }
    /// Once for each part.
    void fill(int part);
    /// All parts, one after another.
    void fill();

    Canvas canvas;

private:
    Rect _box;
    Matrix _matrix;
    Color _color;
    /// Until the last part is filled.
    Handle<cairo_path_t, cairo_path_destroy> _glyphs;
    int _parts;
    std::atomic<int> _unfilled;
};
/// The same for a bitmap of these pixels without filters or a window, which `matrix` places. Safe on any thread.
Canvas rasterizePixels(const Canvas& pixels, double density, const Matrix& matrix, const Rect& area, Quality quality);

} // namespace runtime
