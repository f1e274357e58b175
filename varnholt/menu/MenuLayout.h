#pragma once

#include "runtime/Geometry.h"

namespace varnholt {

/// How the menus' design area meets the screen that Configuration describes.
class MenuLayout {
public:
    /// The part of the stage that the game fills: all of it, unless the window is narrower than 4:3 or wider than 8:3,
    /// where the pictures end. The rest stays black.
    static runtime::Rect frame();
    /// The scale at which the game rectangle exactly fits above the ad band.
    static double fittingScale();
    /// The menu layer's scale: a hair above the exact fit, so that rounding never shows a seam at an edge.
    static double scale();
    /// The part of the design area that is in view, including the strip under the ad band.
    static runtime::Rect window();
};

} // namespace varnholt
