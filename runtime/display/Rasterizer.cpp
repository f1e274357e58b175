#include "runtime/display/Rasterizer.h"

#include "runtime/display/Bitmap.h"
#include "runtime/display/Filtering.h"
#include "runtime/display/Reduction.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace runtime {

namespace {

/// Below this a transform is too flat for Cairo's fixed-point arithmetic, and nothing would be seen anyway.
constexpr double SMALLEST_SCALE = 1e-3;
/// Filling the glyphs of a part costs much more than its share of the whole when the part has few rows, since each
/// part flattens every curve that reaches its rows.
constexpr int ROWS_OF_A_PART = 32;
constexpr int MOST_PARTS = 4;

void drawImage(Canvas& canvas, const Canvas& image, const Matrix& matrix, Quality quality) {
    if (quality == Quality::Draft || !onlyReduces(matrix) || image.area().isEmpty()) {
        canvas.paint(image, matrix, quality);
        return;
    }
    const Canvas::Clip outline(canvas, image.area(), matrix);
    canvas.composite(reduce(image, matrix, canvas.area()), BlendMode::Normal, 1);
}

void drawShape(Canvas& canvas, const Shape& shape, const Matrix& matrix) {
    for (const Shape::Fill& fill : shape.fills()) {
        canvas.trace(fill.outline, matrix);
        canvas.setColor(fill.color, fill.alpha);
        cairo_fill(canvas.context({}));
    }
}

/// The half of drawing a text field that only the main thread can do, within a clip of its box: its border, and its
/// glyphs laid out and traced, for `fillGlyphs` to fill.
void traceGlyphs(Canvas& canvas, const TextField& field, const Matrix& matrix) {
    if (const auto border = field.format().border) {
        canvas.trace(field.localBounds(), matrix);
        canvas.setColor(*border, 1);
        cairo_stroke(canvas.context({})); // Two pixels wide, of which the clip leaves the inner one.
    }
    // As outlines: Cairo would put glyphs on whole pixels, which spaces small text unevenly.
    field.layout().trace(canvas.context(matrix * Matrix{.tx = TextField::GUTTER, .ty = TextField::GUTTER}));
}

void fillGlyphs(Canvas& canvas, Color color) {
    canvas.setColor(color, 1);
    cairo_fill(canvas.context({}));
}

void drawText(Canvas& canvas, const TextField& field, const Matrix& matrix) {
    const Canvas::Clip clip(canvas, field.localBounds(), matrix);
    traceGlyphs(canvas, field, matrix);
    fillGlyphs(canvas, field.format().color);
}

void drawChildren(Canvas& canvas, const Sprite& sprite, const Matrix& matrix, double alpha, BlendMode blend,
                  Quality quality) {
    const Canvas::Clip clip(canvas, sprite.scrollRect(), matrix);
    for (const auto& child : sprite.children()) {
        const Matrix placed = matrix * child->transform();
        if (!leavesMark(*child, placed)) {
            continue;
        }
        const double childAlpha = alpha * std::min(child->alpha(), 1.0);
        const BlendMode childBlend = effectiveBlend(*child, blend);
        if (child->asSprite() && !isLayer(*child)) {
            drawChildren(canvas, *child->asSprite(), placed, childAlpha, childBlend, quality);
        } else if (const Rect area = drawnArea(*child, placed).intersected(canvas.area()); !area.isEmpty()) {
            canvas.composite(rasterize(*child, placed, area, quality), childBlend, childAlpha);
        }
    }
}

void drawContent(Canvas& canvas, const DisplayObject& object, const Matrix& matrix, Quality quality) {
    if (const Sprite* sprite = object.asSprite()) {
        drawChildren(canvas, *sprite, matrix, 1, BlendMode::Normal, quality);
        return;
    }
    const Canvas::Clip clip(canvas, object.scrollRect(), matrix);
    if (const auto* bitmap = dynamic_cast<const Bitmap*>(&object)) {
        if (const PixelsPtr pixels = bitmap->picture() ? bitmap->picture()->pixels() : nullptr) {
            drawImage(canvas, *pixels, imageToScreen(bitmap->picture()->density(), matrix), quality);
        }
    } else if (const auto* shape = dynamic_cast<const Shape*>(&object)) {
        drawShape(canvas, *shape, matrix);
    } else if (const auto* field = dynamic_cast<const TextField*>(&object)) {
        drawText(canvas, *field, matrix);
    }
}

Rect contentArea(const DisplayObject& object, const Matrix& matrix) {
    Rect area;
    if (const Sprite* sprite = object.asSprite()) {
        for (const auto& child : sprite->children()) {
            const Matrix placed = matrix * child->transform();
            if (leavesMark(*child, placed)) {
                area = area.united(drawnArea(*child, placed));
            }
        }
    } else if (const auto* shape = dynamic_cast<const Shape*>(&object)) {
        // Most shapes are transparent and there only to be hit.
        for (const Shape::Fill& fill : shape->fills()) {
            if (fill.alpha > 0) {
                area = area.united(matrix.map(boundsOf(fill.outline)));
            }
        }
    } else {
        area = matrix.map(object.localBounds());
    }
    const auto& window = object.scrollRect();
    return window ? area.intersected(matrix.map(*window)) : area;
}

} // namespace

bool leavesMark(const DisplayObject& object, const Matrix& matrix) {
    return object.visible() && object.alpha() > 0 && matrix.scale() > SMALLEST_SCALE;
}

bool isLayer(const DisplayObject& object) {
    return object.flattened() || !object.filters().empty();
}

BlendMode effectiveBlend(const DisplayObject& object, BlendMode inherited) {
    return object.blendMode() == BlendMode::Normal ? inherited : object.blendMode();
}

Matrix imageToScreen(double density, const Matrix& matrix) {
    return matrix * Matrix{.a = 1 / density, .d = 1 / density};
}

Rect drawnArea(const DisplayObject& object, const Matrix& matrix) {
    const Rect content = wholePixelsAround(contentArea(object, matrix));
    return content.isEmpty() ? content : content.inflated(filterReach(object.filters(), matrix.scale()));
}

Canvas rasterize(const DisplayObject& object, const Matrix& matrix, const Rect& area, Quality quality) {
    return applyFilters(rasterizeUnfiltered(object, matrix, area, quality), object.filters(), matrix.scale(), area);
}

Rect unfilteredArea(const DisplayObject& object, const Matrix& matrix, const Rect& area) {
    // Content just outside the area may cast its shadow into it.
    const double reach = filterReach(object.filters(), matrix.scale());
    return area.inflated(reach).intersected(drawnArea(object, matrix)).united(area);
}

Canvas rasterizeUnfiltered(const DisplayObject& object, const Matrix& matrix, const Rect& area, Quality quality) {
    Canvas canvas(unfilteredArea(object, matrix, area));
    drawContent(canvas, object, matrix, quality);
    return canvas;
}

Canvas applyFilters(Canvas content, std::span<const Filter> filters, double scale, const Rect& area) {
    for (const Filter& filter : filters) {
        applyFilter(content, filter, scale);
    }
    if (content.area() == area) {
        return content;
    }
    Canvas cropped(area);
    cropped.composite(content, BlendMode::Normal, 1);
    return cropped;
}

TracedText::TracedText(const TextField& field, const Matrix& matrix, const Rect& area, bool inParts)
    : canvas(area), _box(field.localBounds()), _matrix(matrix), _color(field.format().color),
      _parts(inParts ? std::clamp(canvas.size().height / ROWS_OF_A_PART, 1, MOST_PARTS) : 1), _unfilled(_parts) {
    const Canvas::Clip clip(canvas, _box, matrix);
    traceGlyphs(canvas, field, matrix);
    // Each part fills them within its own rows, where they come out as if the whole were filled at once.
    _glyphs.reset(cairo_copy_path(canvas.context({})));
    cairo_new_path(canvas.context({}));
}

void TracedText::fill(int part) {
    const int rows = canvas.size().height;
    const int top = rows * part / _parts;
    Canvas band(canvas, top, rows * (part + 1) / _parts - top);
    band.clipTo(_box, _matrix);
    cairo_append_path(band.context({}), _glyphs.get());
    fillGlyphs(band, _color);
    // The stamp is kept long after; its outlines are not.
    if (_unfilled.fetch_sub(1) == 1) {
        _glyphs.reset();
    }
}

void TracedText::fill() {
    for (int part = 0; part < _parts; ++part) {
        fill(part);
    }
}

Canvas rasterizePixels(const Canvas& pixels, double density, const Matrix& matrix, const Rect& area, Quality quality) {
    Canvas canvas(area);
    drawImage(canvas, pixels, imageToScreen(density, matrix), quality);
    return canvas;
}

ImagePtr DisplayObject::snapshot(double density) const {
    const Rect content = localBounds();
    if (content.isEmpty()) {
        return nullptr;
    }
    const Matrix matrix{density, 0, 0, density, -content.x * density, -content.y * density};
    const Rect area = wholePixelsAround({0, 0, content.width * density, content.height * density});
    return std::make_shared<Image>(rasterize(*this, matrix, area, Quality::Fine).toImage(density));
}

} // namespace runtime
