#pragma once

#include "varnholt/escapes/Skin.h"

namespace varnholt {

/// The look of the in-game display and of the guide's box, laid out for the screen size in Configuration.
class GameSkin : public Skin {
public:
    GameSkin();

    /// The scale of every in-game control.
    static double calculateGeneralScale();
    /// The height of the ad band, before scaling.
    static double adsSizeNoScale();
    /// The height of the ad band in screen pixels.
    static double calculateAdsSize();
    /// The shift that lets content of this scale reach under the ad band.
    static double fullScreenWithAdsOffset(double scale);
    /// In screen pixels.
    static double heightAboveAds();
    /// The window, `width` units wide, on the middle of content of this width and scale. It fills the height above the
    /// ad band and reaches on under it.
    static runtime::Rect contentWindow(double contentWidth, double width, double scale);
};

} // namespace varnholt
