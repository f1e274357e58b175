#include "runtime/display/Reduction.h"

#include "runtime/display/Bands.h"

#include <cmath>
#include <vector>

namespace runtime {

namespace {

/// Above this, mixing the four nearest pixels is enough.
constexpr double LARGEST_SCALE = 0.75;
constexpr double WHOLE_WEIGHT = 256;

/// A pixel's four channels, 16 bits apart, so that one multiplication weighs them all.
using Lanes = std::uint64_t;
constexpr Lanes LOW_BYTES = 0x00FF00FF00FF00FF;
constexpr Lanes HALVES = 0x0080008000800080;

Lanes spread(PackedPixel pixel) {
    return (pixel | Lanes{pixel} << 24) & LOW_BYTES;
}

Lanes mean(Lanes weightedSum) {
    return (weightedSum + HALVES) >> 8 & LOW_BYTES;
}

struct Share {
    int index;
    unsigned weight;
};

/// For each of `count` pixels in a line, what it takes from a line of `length`. Pixel 0 begins at `start` on that line.
std::vector<std::vector<Share>> sharesAlong(int count, double start, double step, int length) {
    std::vector<std::vector<Share>> shares(count);
    for (int pixel = 0; pixel < count; ++pixel) {
        const double from = start + pixel * step;
        // Differences of rounded sums add up to the whole weight exactly.
        const auto weightUpTo = [&](int edge) {
            return std::lround(std::clamp((edge - from) / step, 0.0, 1.0) * WHOLE_WEIGHT);
        };
        for (int index = static_cast<int>(std::floor(from)); index < from + step; ++index) {
            shares[pixel].push_back(
                {std::clamp(index, 0, length - 1), static_cast<unsigned>(weightUpTo(index + 1) - weightUpTo(index))});
        }
    }
    return shares;
}

} // namespace

bool onlyReduces(const Matrix& matrix) {
    return matrix.b == 0 && matrix.c == 0 && std::min(matrix.a, matrix.d) > 0 &&
           std::max(matrix.a, matrix.d) < LARGEST_SCALE;
}

Canvas reduce(const Canvas& source, const Matrix& matrix, const Rect& area) {
    Canvas reduced(area);
    const int width = source.size().width;
    const Point corner = matrix.map(Point{source.area().x, source.area().y});
    const auto columns = sharesAlong(reduced.size().width, (area.x - corner.x) / matrix.a, 1 / matrix.a, width);
    const auto rows =
        sharesAlong(reduced.size().height, (area.y - corner.y) / matrix.d, 1 / matrix.d, source.size().height);

    inBands(static_cast<int>(rows.size()), bandsFor(area.width * area.height), [&](int top, int bottom) {
        std::vector<Lanes> line(width);
        PackedPixel* target = reduced.pixels().data() + static_cast<std::ptrdiff_t>(top) * reduced.size().width;
        for (int y = top; y < bottom; ++y) {
            std::ranges::fill(line, 0);
            for (const auto [from, weight] : rows[y]) {
                const PackedPixel* pixel = &source.pixels()[static_cast<std::size_t>(from) * width];
                for (Lanes& sum : line) {
                    sum += spread(*pixel++) * weight;
                }
            }
            for (const auto& column : columns) {
                Lanes sum = 0;
                for (const auto [x, weight] : column) {
                    sum += mean(line[x]) * weight;
                }
                *target++ = static_cast<PackedPixel>(mean(sum) | mean(sum) >> 24);
            }
        }
    });
    return reduced;
}

} // namespace runtime
