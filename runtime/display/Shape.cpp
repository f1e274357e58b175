/*
 * Keeps a list of filled polygons and answers for their bounds and for whether a point lies in one
 * of them. Rectangles and circles become polygons too, so fillPolygon is the one place where fills
 * are added and reported.
 */
#include "runtime/display/Shape.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace runtime {

namespace {

// At radius 100 the sides of such a polygon run at most about 0.054 units inside the true circle.
constexpr int CIRCLE_CORNERS = 96;

/// The even-odd rule: a ray from the point to the right crosses the outline an odd number of times.
bool encloses(const std::vector<Point>& outline, Point point) {
    bool inside = false;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Point from = outline[i];
        const Point to = outline[(i + 1) % outline.size()];
        // An end level with the point counts as above it, so a corner isn't counted twice and
        // level edges never reach the division. In a square from 0 to 10, (5, 0) is inside and (5,
        // 10) is outside.
        if ((from.y > point.y) != (to.y > point.y) &&
            point.x < from.x + (to.x - from.x) * (point.y - from.y) / (to.y - from.y)) {
            inside = !inside;
        }
    }
    return inside;
}

} // namespace

Shape::Shape() = default;

void Shape::fillRect(const Rect& rect, Color color, double alpha) {
    const auto corners = rect.corners();
    fillPolygon({corners.begin(), corners.end()}, color, alpha);
}

void Shape::fillCircle(Point center, double radius, Color color, double alpha) {
    std::vector<Point> outline;
    for (int corner = 0; corner < CIRCLE_CORNERS; ++corner) {
        const double angle = 2 * std::numbers::pi * corner / CIRCLE_CORNERS;
        outline.push_back({center.x + radius * std::cos(angle), center.y + radius * std::sin(angle)});
    }
    fillPolygon(std::move(outline), color, alpha);
}

void Shape::fillPolygon(std::vector<Point> outline, Color color, double alpha) {
    _fills.push_back({std::move(outline), color, alpha});
    contentChanged();
}

void Shape::clear() {
    if (!_fills.empty()) {
        _fills.clear();
        contentChanged();
    }
}

Rect Shape::localBounds() const {
    Rect all;
    for (const Fill& fill : _fills) {
        all = all.united(boundsOf(fill.outline));
    }
    return all;
}

bool Shape::covers(Point point) const {
    // Each fill is tested alone, so overlapping fills don't cancel each other out.
    return std::ranges::any_of(_fills, [&](const Fill& fill) { return encloses(fill.outline, point); });
}

} // namespace runtime
