#pragma once

#include <array>
#include <optional>
#include <span>

namespace runtime {

struct Point {
    double x = 0;
    double y = 0;

    bool operator==(const Point&) const = default;
};

struct Size {
    int width = 0;
    int height = 0;

    bool operator==(const Size&) const = default;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point center() const { return {x + width / 2, y + height / 2}; }
    /// Clockwise from the top-left one.
    std::array<Point, 4> corners() const { return {{{x, y}, {right(), y}, {right(), bottom()}, {x, bottom()}}}; }
    bool isEmpty() const { return width <= 0 || height <= 0; }
    /// The left and top edges belong to the rectangle; the right and bottom ones do not.
    bool contains(Point point) const;
    /// The smallest rectangle around both. An empty one counts for nothing.
    Rect united(const Rect& other) const;
    Rect intersected(const Rect& other) const;
    /// Grown by `margin` on every side.
    Rect inflated(double margin) const;

    bool operator==(const Rect&) const = default;
};

/// The smallest upright rectangle that touches all the points.
Rect boundsOf(std::span<const Point> points);

/// An affine transform: (x, y) goes to (a x + c y + tx, b x + d y + ty).
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Point map(Point point) const;
    /// The upright rectangle around the mapped one.
    Rect map(const Rect& rect) const;
    /// Whether rectangles stay upright, as they do through a quarter turn.
    bool isUpright() const { return (b == 0 && c == 0) || (a == 0 && d == 0); }
    /// The mean factor by which lengths grow.
    double scale() const;
    /// None when the transform flattens the plane.
    std::optional<Matrix> inverted() const;
    /// Applies `inner` first.
    Matrix operator*(const Matrix& inner) const;

    bool operator==(const Matrix&) const = default;
};

} // namespace runtime
