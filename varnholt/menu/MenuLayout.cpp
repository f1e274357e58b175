/*
 * Computes the game's frame from the stage, and the menu layer's scale and window from the screen
 * size in Configuration, which Menu::syncLayout() must have set from frame() beforehand.
 */
#include "varnholt/menu/MenuLayout.h"

#include "runtime/Runtime.h"
#include "varnholt/core/Configuration.h"
#include "varnholt/game/GameSkin.h"

#include <algorithm>
#include <cmath>

namespace varnholt {
namespace {

constexpr double OVERSCAN = 1.002;
constexpr double NARROWEST_SHAPE = 4.0 / 3;
constexpr double WIDEST_SHAPE = 8.0 / 3;

} // namespace

// A stage of 1000 by 1000 is too narrow: the height is cut to 1000 / (4 / 3) = 750, and the frame
// starts at y = 125.
runtime::Rect MenuLayout::frame() {
    const runtime::Size stage = runtime::stage().size();
    const double width = std::min<double>(stage.width, std::round(stage.height * WIDEST_SHAPE));
    const double height = std::min<double>(stage.height, std::round(stage.width / NARROWEST_SHAPE));
    return {std::floor((stage.width - width) / 2), std::floor((stage.height - height) / 2), width, height};
}

double MenuLayout::fittingScale() {
    const double width = Configuration::screenWidth;
    return std::min(width / Configuration::gameWidth, GameSkin::heightAboveAds() / Configuration::gameHeight);
}

double MenuLayout::scale() {
    return fittingScale() * OVERSCAN;
}

runtime::Rect MenuLayout::window() {
    // Dividing by the scale turns screen pixels into design units.
    return GameSkin::contentWindow(Configuration::contentWidthNoInventory, Configuration::screenWidth / scale(),
                                   scale());
}

} // namespace varnholt
