#pragma once

#include "tools/exporter/model/Document.h"

#include <cairo.h>

#include <cstdint>
#include <memory>

namespace exporter {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Painter = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

/// A rendered piece of a canvas.
struct Raster {
    Box box;
    int width = 0;
    int height = 0;
    /// 0xAARRGGBB, premultiplied.
    std::vector<std::uint32_t> pixels;

    /// Transparent, with `density` pixels to the unit.
    static Raster blank(const Box& box, double density);

    /// Both work on the pixels in place, and must not outlive them.
    Surface surface();
    Painter painter();
};

/// The drawing within its frame or, without one, trimmed to whole units. Throws std::runtime_error when it paints
/// nothing. Safe on any thread.
Raster render(const Drawing& drawing);

/// Writes it as a PNG, making the folders on the way. Throws std::runtime_error when it can't.
void writePng(Raster raster, const fs::path& file);

/// Halves the time of render. Call it before any thread starts.
void tuneProcessForRendering();

} // namespace exporter
