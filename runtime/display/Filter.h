#pragma once

#include <array>
#include <cstdint>
#include <variant>

namespace runtime {

/// 0xRRGGBB.
using Color = std::uint32_t;

// Lengths are in the units of the filtered object, angles in degrees clockwise from the x axis, and `quality` is the
// number of box-blur passes.

/// Four rows (red, green, blue, alpha) of four factors and an offset in 0..255.
struct ColorMatrixFilter {
    std::array<double, 20> matrix;

    bool operator==(const ColorMatrixFilter&) const = default;
};

/// An outer glow.
struct GlowFilter {
    Color color = 0;
    double alpha = 1;
    double blur = 0;
    double strength = 1;
    int quality = 1;

    bool operator==(const GlowFilter&) const = default;
};

struct DropShadowFilter {
    double distance = 0;
    double angle = 0;
    Color color = 0;
    double alpha = 1;
    double blur = 0;
    double strength = 1;
    int quality = 1;

    bool operator==(const DropShadowFilter&) const = default;
};

/// An inner bevel: edges that face the light take `highlight`, those that face away `shadow`.
struct BevelFilter {
    double distance = 0;
    double angle = 0;
    Color highlight = 0;
    Color shadow = 0;
    double blur = 0;
    double strength = 1;
    int quality = 1;

    bool operator==(const BevelFilter&) const = default;
};

using Filter = std::variant<ColorMatrixFilter, GlowFilter, DropShadowFilter, BevelFilter>;

} // namespace runtime
