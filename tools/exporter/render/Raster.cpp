#include "tools/exporter/render/Raster.h"

#include <librsvg/rsvg.h>
#include <malloc.h>

#include <algorithm>
#include <cmath>

namespace exporter {
namespace {

/// Every filter costs as much as the surface is large, so a cut-out is first found on a coarse one.
constexpr double PROBE_DENSITY = 0.25;
/// Rendered around a picture and thrown away, since blurs and displacements eat the edge of a surface.
constexpr double MARGIN = 32;
/// The last traces of a shadow are not worth a larger rectangle.
constexpr std::uint32_t FAINTEST_ALPHA = 3;

Box grownWithin(const Box& box, double margin, const Box& limit) {
    const double left = std::max(box.x - margin, std::min(limit.x, box.x));
    const double top = std::max(box.y - margin, std::min(limit.y, box.y));
    const double right = std::min(box.x + box.width + margin, std::max(limit.x + limit.width, box.x + box.width));
    const double bottom = std::min(box.y + box.height + margin, std::max(limit.y + limit.height, box.y + box.height));
    return {left, top, right - left, bottom - top};
}

Raster paint(const Drawing& drawing, const Box& box, double density) {
    auto raster = Raster::blank(box, density);
    const auto svg = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" viewBox="{} {} {} {}")"
        R"( preserveAspectRatio="none">{}</svg>)",
        raster.width, raster.height, box.x, box.y, raster.width / density, raster.height / density, drawing.svg);
    GError* error = nullptr;
    if (auto* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error)) {
        const RsvgRectangle viewport{0, 0, static_cast<double>(raster.width), static_cast<double>(raster.height)};
        rsvg_handle_render_document(handle, raster.painter().get(), &viewport, &error);
        g_object_unref(handle);
    }
    if (error) {
        const std::string message = error->message;
        g_error_free(error);
        throw std::runtime_error(message);
    }
    return raster;
}

/// In whole units, around the pixels that have at least this alpha.
std::optional<Box> paintedBox(const Raster& raster, double density, std::uint32_t faintest) {
    int left = raster.width, top = raster.height, right = 0, bottom = 0;
    for (int y = 0; y < raster.height; ++y) {
        for (int x = 0; x < raster.width; ++x) {
            if (raster.pixels[y * raster.width + x] >> 24 >= faintest) {
                left = std::min(left, x);
                top = std::min(top, y);
                right = std::max(right, x + 1);
                bottom = y + 1;
            }
        }
    }
    if (right == 0) {
        return std::nullopt;
    }
    const double x = std::floor(left / density);
    const double y = std::floor(top / density);
    return Box{raster.box.x + x, raster.box.y + y, std::min(std::ceil(right / density), raster.box.width) - x,
               std::min(std::ceil(bottom / density), raster.box.height) - y};
}

Raster crop(const Raster& whole, const Box& box, double density) {
    auto part = Raster::blank(box, density);
    const auto left = static_cast<int>(std::lround((box.x - whole.box.x) * density));
    const auto top = static_cast<int>(std::lround((box.y - whole.box.y) * density));
    for (int y = 0; y < part.height; ++y) {
        for (int x = 0; x < part.width; ++x) {
            // Rounding can put the last row or column just outside.
            part.pixels[y * part.width + x] =
                whole.pixels[std::min(top + y, whole.height - 1) * whole.width + std::min(left + x, whole.width - 1)];
        }
    }
    return part;
}

/// Roughly where the drawing paints.
std::optional<Box> probe(Drawing drawing) {
    // A lightmap changes no outline, and would be cut short at this density.
    constexpr std::string_view IMAGE = "<feImage", FLOOD = "<feFlood";
    for (auto at = drawing.svg.find(IMAGE); at != std::string::npos; at = drawing.svg.find(IMAGE, at)) {
        drawing.svg.replace(at, IMAGE.size(), FLOOD);
    }
    return paintedBox(paint(drawing, drawing.canvas, PROBE_DENSITY), PROBE_DENSITY, 1);
}

Raster shrunk(Raster large, double density) {
    auto small = Raster::blank(large.box, density);
    const auto painter = small.painter();
    cairo_scale(painter.get(), 1.0 * small.width / large.width, 1.0 * small.height / large.height);
    cairo_set_source_surface(painter.get(), large.surface().get(), 0, 0);
    cairo_pattern_set_extend(cairo_get_source(painter.get()), CAIRO_EXTEND_PAD);
    cairo_paint(painter.get());
    return small;
}

} // namespace

Raster Raster::blank(const Box& box, double density) {
    const auto pixelsIn = [&](double length) { return std::max(1, static_cast<int>(std::lround(length * density))); };
    Raster raster{.box = box, .width = pixelsIn(box.width), .height = pixelsIn(box.height)};
    raster.pixels.resize(static_cast<std::size_t>(raster.width) * raster.height);
    return raster;
}

Surface Raster::surface() {
    return {cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels.data()), CAIRO_FORMAT_ARGB32,
                                                width, height, width * 4),
            cairo_surface_destroy};
}

Painter Raster::painter() {
    return {cairo_create(surface().get()), cairo_destroy};
}

Raster render(const Drawing& drawing) {
    if (drawing.density < 1) {
        // Below one pixel to the unit, librsvg 2.54 cuts off the layers of what an feImage refers to.
        auto larger = drawing;
        larger.density = 1;
        return shrunk(render(larger), drawing.density);
    }
    const auto around = drawing.frame ? drawing.frame : probe(drawing);
    const auto whole =
        paint(drawing, grownWithin(around.value_or(drawing.canvas), MARGIN, drawing.canvas), drawing.density);
    auto box = drawing.frame;
    if (const auto painted = box ? std::nullopt : paintedBox(whole, drawing.density, FAINTEST_ALPHA)) {
        // One clear unit all round keeps the edge smooth when the picture is scaled.
        box = grownWithin(*painted, 1, whole.box);
    }
    auto picture = crop(whole, box.value_or(whole.box), drawing.density);
    if (!paintedBox(picture, drawing.density, FAINTEST_ALPHA)) {
        throw std::runtime_error("the bitmap renders empty");
    }
    return picture;
}

void writePng(Raster raster, const fs::path& file) {
    fs::create_directories(file.parent_path());
    if (cairo_surface_write_to_png(raster.surface().get(), file.c_str()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error(fmt::format("{}: can't be written", file.string()));
    }
}

void tuneProcessForRendering() {
    // Each filter step takes a fresh surface. Keeping them on one heap saves mapping and faulting in every page anew.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    mallopt(M_ARENA_MAX, 1);
}

} // namespace exporter
