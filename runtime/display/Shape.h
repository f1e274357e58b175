/*
 * Declares a display object made of coloured polygons, which are added one at a time and cleared
 * all together.
 */
#pragma once

#include "runtime/display/DisplayObject.h"

namespace runtime {

/// Filled outlines. The pointer hits them whatever their alpha.
class Shape : public DisplayObject {
public:
    struct Fill {
        // The corners in order. The hit test joins the last to the first, which needn't be
        // repeated.
        std::vector<Point> outline;
        Color color = 0;
        double alpha = 1;
    };

    Shape();

    void fillRect(const Rect& rect, Color color, double alpha = 1);
    void fillCircle(Point center, double radius, Color color, double alpha = 1);
    void fillPolygon(std::vector<Point> outline, Color color, double alpha = 1);
    void clear();

    const std::vector<Fill>& fills() const { return _fills; }
    Rect localBounds() const override;
    bool covers(Point point) const override;

private:
    // In painting order, so later fills cover earlier ones.
    std::vector<Fill> _fills;
};

} // namespace runtime
