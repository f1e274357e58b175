/*
 * Applies colour matrix, glow, drop shadow and bevel filters to a canvas in place, and works out
 * how much room shadows and glows need around the content. A glow is handled as a shadow at
 * distance 0. Shadows and bevels first take a blurred copy of the canvas's alpha, which has to be
 * finished before any pixel changes, since they read neighbours that the loop may already have
 * overwritten. Filter lengths are in object units, and `scale` turns them into pixels.
 */
#include "runtime/display/Filtering.h"

#include <cmath>
#include <numbers>
#include <numeric>

namespace runtime {

namespace {

/// In pixels. A blur of 1 is no blur, at any scale: captions must not go soft in a large window.
double boxWidth(double blur, double scale) {
    // A blur of 5 at scale 2 gives 1 + 4 * 2 = 9 pixels. A blur below 1 can give a width below 1
    // or even negative, which Silhouette takes as no blur.
    return 1 + (blur - 1) * scale;
}

/// A canvas's alpha, from 0 to 1, blurred.
class Silhouette {
public:
    Silhouette(const Canvas& canvas, double blur, int passes) : _size(canvas.size()), _values(canvas.pixels().size()) {
        std::ranges::transform(canvas.pixels(), _values.begin(), [](PackedPixel p) { return channel(p, 24) / 255.0F; });
        for (int pass = 0; blur > 1 && pass < passes; ++pass) {
            // Rows first, then columns: the second call steps 1 between lines and a whole row
            // between the values of a line.
            blurLines(_size.height, _size.width, _size.width, 1, blur);
            blurLines(_size.width, 1, _size.height, _size.width, blur);
        }
    }

    /// Outside the canvas it is 0.
    float at(int x, int y) const { return value(x, y); }

    /// Between pixels it is interpolated; outside the canvas it is 0.
    double at(double x, double y) const {
        // Floor, not truncation: x = -0.25 must give left = -1 and a fraction of 0.75, so that the
        // edge fades in from the 0 outside.
        const int left = static_cast<int>(std::floor(x));
        const int top = static_cast<int>(std::floor(y));
        const auto row = [&](int line) {
            return value(left, line) + (value(left + 1, line) - value(left, line)) * (x - left);
        };
        const double upper = row(top);
        return upper + (row(top + 1) - upper) * (y - top);
    }

private:
    float value(int x, int y) const {
        return x < 0 || y < 0 || x >= _size.width || y >= _size.height ? 0 : _values[y * _size.width + x];
    }

    /// A box of any width: the two pixels at its ends count in part, so the blur grows smoothly with the scale.
    void blurLines(int lines, int lineStride, int length, int stride, double box) {
        const int radius = static_cast<int>((box - 1) / 2);
        // A box of 4 has radius 1 and end weight 0.5: 0.5 + 1 + 1 + 1 + 0.5 = 4. The weights add
        // up to the box, so dividing by it leaves an even area unchanged.
        const double endWeight = (box - 1) / 2 - radius;
        // The zeros on both sides let the window run past the ends without checks. The copy is
        // needed because the results overwrite the line while its old values are still being read.
        std::vector<float> padded(length + 2 * (radius + 1));
        float* copy = padded.data() + radius + 1;
        for (int line = 0; line < lines; ++line) {
            float* values = _values.data() + line * lineStride;
            for (int i = 0; i < length; ++i) {
                copy[i] = values[i * stride];
            }
            // The full-weight window as it stands just before the first pixel; each step then adds
            // the value entering on the right and drops the one leaving on the left.
            double sum = std::accumulate(copy, copy + radius, 0.0);
            for (int i = 0; i < length; ++i) {
                sum += copy[i + radius] - copy[i - radius - 1];
                values[i * stride] = (sum + endWeight * (copy[i - radius - 1] + copy[i + radius + 1])) / box;
            }
        }
    }

    Size _size;
    std::vector<float> _values;
};

unsigned toByte(double value) {
    // Clamped before the conversion, since a negative double has no defined value as unsigned.
    return static_cast<unsigned>(std::clamp(value, 0.0, 255.0) + 0.5); // NOLINT(bugprone-incorrect-roundings)
}

/// `keep` parts of the pixel and `share` parts of an opaque colour.
PackedPixel mix(PackedPixel pixel, double keep, Color color, double share) {
    const auto part = [&](int shift) {
        // The colour counts as opaque, so its share lands in the alpha as well and the result
        // stays premultiplied: half of 0xFF0000 over an empty pixel gives red 128 and alpha 128.
        return toByte(channel(pixel, shift) * keep + channel(color | 0xFF000000, shift) * share);
    };
    return pack(part(16), part(8), part(0), part(24));
}

Point offset(double distance, double degrees) {
    const double radians = degrees * std::numbers::pi / 180;
    return {distance * std::cos(radians), distance * std::sin(radians)};
}

template <typename Change>
void changePixels(Canvas& canvas, Change change) {
    const Size size = canvas.size();
    PackedPixel* pixel = canvas.pixels().data();
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x, ++pixel) {
            *pixel = change(*pixel, x, y);
        }
    }
}

DropShadowFilter asShadow(const GlowFilter& glow) {
    return {.color = glow.color,
            .alpha = glow.alpha,
            .blur = glow.blur,
            .strength = glow.strength,
            .quality = glow.quality};
}

void apply(Canvas& canvas, const ColorMatrixFilter& filter, double /*scale*/) {
    changePixels(canvas, [&](PackedPixel pixel, int, int) {
        // Empty pixels stay empty, even if the matrix has an offset for alpha.
        if (pixel == 0) {
            return pixel;
        }
        // The matrix is meant for straight colour, so the premultiplication is undone once per
        // pixel, before the four rows.
        const auto row = [&, in = unpremultiply(pixel)](int index) {
            const double* m = &filter.matrix[index * 5];
            return toByte(m[0] * channel(in, 16) + m[1] * channel(in, 8) + m[2] * channel(in, 0) +
                          m[3] * channel(in, 24) + m[4]);
        };
        // Mixing into nothing premultiplies again: a channel of 200 with a new alpha of 128
        // becomes 100.
        return mix(0, 0, pack(row(0), row(1), row(2), 0), row(3) / 255.0);
    });
}

void apply(Canvas& canvas, const DropShadowFilter& filter, double scale) {
    const Silhouette shape(canvas, boxWidth(filter.blur, scale), filter.quality);
    const Point shift = offset(filter.distance * scale, filter.angle);
    // Shifted by whole pixels, as a glow is, the silhouette is read where it lies, not interpolated.
    const bool isWhole = shift.x == std::floor(shift.x) && shift.y == std::floor(shift.y);
    const int wholeX = isWhole ? static_cast<int>(shift.x) : 0;
    const int wholeY = isWhole ? static_cast<int>(shift.y) : 0;
    changePixels(canvas, [&](PackedPixel pixel, int x, int y) {
        // No shadow shows through an opaque pixel, nor where the silhouette does not reach.
        const unsigned alpha = channel(pixel, 24);
        if (alpha == 255) {
            return pixel;
        }
        const double cover = isWhole ? shape.at(x - wholeX, y - wholeY) : shape.at(x - shift.x, y - shift.y);
        if (cover == 0) {
            return pixel;
        }
        // Strength is capped before alpha applies: a cover of 0.5 with strength 3 and alpha 0.4
        // gives 0.4, not 0.6.
        const double shade = std::min(1.0, cover * filter.strength) * filter.alpha;
        // The shadow lies beneath the pixel, so it fills only the part that the pixel's own alpha
        // leaves open.
        return mix(pixel, 1, filter.color, shade * (1 - alpha / 255.0));
    });
}

void apply(Canvas& canvas, const GlowFilter& filter, double scale) {
    apply(canvas, asShadow(filter), scale);
}

void apply(Canvas& canvas, const BevelFilter& filter, double scale) {
    const Silhouette shape(canvas, boxWidth(filter.blur, scale), filter.quality);
    const Point shift = offset(filter.distance * scale, filter.angle);
    changePixels(canvas, [&](PackedPixel pixel, int x, int y) {
        if (pixel == 0) {
            return pixel;
        }
        // Positive where the shape thickens along the shift: at angle 0 a left edge takes the
        // highlight and a right edge the shadow.
        const double slope = shape.at(x + shift.x, y + shift.y) - shape.at(x - shift.x, y - shift.y);
        const double amount = std::min(1.0, std::abs(slope) * filter.strength);
        // Weighting the colour by the pixel's alpha makes up exactly what `1 - amount` takes away,
        // so the bevel leaves alpha as it was.
        return mix(pixel, 1 - amount, slope > 0 ? filter.highlight : filter.shadow, amount * channel(pixel, 24) / 255);
    });
}

double reach(const DropShadowFilter& filter) {
    // Each pass spreads the alpha by about half the blur. Distance 4, blur 6 and quality 2 reach 4
    // + 6 = 10 units, counted for every side whatever the angle.
    return std::abs(filter.distance) + filter.blur * filter.quality / 2;
}

} // namespace

double filterReach(std::span<const Filter> filters, double scale) {
    // Reaches add up, because a later filter also works on the shadow that an earlier one drew.
    // Colour matrices and bevels skip empty pixels and so need no room.
    double units = 0;
    for (const Filter& filter : filters) {
        if (const auto* shadow = std::get_if<DropShadowFilter>(&filter)) {
            units += reach(*shadow);
        } else if (const auto* glow = std::get_if<GlowFilter>(&filter)) {
            units += reach(asShadow(*glow));
        }
    }
    return std::ceil(units * scale);
}

void applyFilter(Canvas& canvas, const Filter& filter, double scale) {
    // The overload is chosen by the filter's type. A new kind without an apply() fails to compile,
    // but filterReach() would silently count it as 0.
    std::visit([&](const auto& kind) { apply(canvas, kind, scale); }, filter);
}

} // namespace runtime
