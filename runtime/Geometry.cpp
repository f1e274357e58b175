/*
 * Arithmetic for points, rectangles and affine matrices, in doubles and without shared state. A
 * matrix takes x to a*x + c*y + tx and y to b*x + d*y + ty; mapping, inverting and multiplying all
 * rest on that layout.
 */
#include "runtime/Geometry.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace runtime {

bool Rect::contains(Point point) const {
    // The right and bottom edges are outside, so a point on the border of two adjoining rectangles
    // belongs to just one.
    return point.x >= x && point.x < right() && point.y >= y && point.y < bottom();
}

Rect Rect::united(const Rect& other) const {
    // An empty rectangle adds nothing, wherever it lies; otherwise its corner would stretch the
    // result.
    if (other.isEmpty()) {
        return *this;
    }
    if (isEmpty()) {
        return other;
    }
    return boundsOf(
        std::array<Point, 4>{{{x, y}, {right(), bottom()}, {other.x, other.y}, {other.right(), other.bottom()}}});
}

Rect Rect::intersected(const Rect& other) const {
    const double left = std::max(x, other.x);
    const double top = std::max(y, other.y);
    const Rect common{left, top, std::min(right(), other.right()) - left, std::min(bottom(), other.bottom()) - top};
    // Rectangles that are apart give a negative width or height here, which is replaced by the
    // plain empty rectangle.
    return common.isEmpty() ? Rect{} : common;
}

Rect Rect::inflated(double margin) const {
    return {x - margin, y - margin, width + 2 * margin, height + 2 * margin};
}

Rect boundsOf(std::span<const Point> points) {
    if (points.empty()) {
        return {};
    }
    Point low = points.front();
    Point high = low;
    for (const Point point : points) {
        low = {std::min(low.x, point.x), std::min(low.y, point.y)};
        high = {std::max(high.x, point.x), std::max(high.y, point.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

Point Matrix::map(Point point) const {
    return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty};
}

Rect Matrix::map(const Rect& rect) const {
    // Built from the sides rather than the far corners, so that a move leaves the size exact.
    const Point origin = map(Point{rect.x, rect.y});
    // The sides as vectors; a negative part moves the origin, and the absolute parts add up to the
    // size. A quarter turn (a 0, b 1, c -1, d 0) of 10 by 20 gives across (0, 10) and down (-20,
    // 0): 20 wide, 10 high, and 20 further left.
    const Point across{a * rect.width, b * rect.width};
    const Point down{c * rect.height, d * rect.height};
    return {origin.x + std::min(across.x, 0.0) + std::min(down.x, 0.0),
            origin.y + std::min(across.y, 0.0) + std::min(down.y, 0.0), std::abs(across.x) + std::abs(down.x),
            std::abs(across.y) + std::abs(down.y)};
}

double Matrix::scale() const {
    // The geometric mean of the two stretches: 2 across and 8 down give 4. Mirroring does not make
    // it negative.
    return std::sqrt(std::abs(a * d - b * c));
}

std::optional<Matrix> Matrix::inverted() const {
    const double det = a * d - b * c;
    // Refuses zero, infinity and NaN, and also subnormal values, by which a division could
    // overflow.
    if (!std::isnormal(det)) {
        return std::nullopt;
    }
    return Matrix{d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

Matrix Matrix::operator*(const Matrix& inner) const {
    // The product applies `inner` first and then this matrix, so the inner translation is mapped
    // as a point.
    const Point origin = map(Point{inner.tx, inner.ty});
    return {a * inner.a + c * inner.b,
            b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,
            b * inner.c + d * inner.d,
            origin.x,
            origin.y};
}

} // namespace runtime
