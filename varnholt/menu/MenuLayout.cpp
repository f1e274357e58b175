#include "varnholt/menu/MenuLayout.h"

#include "varnholt/core/Configuration.h"
#include "varnholt/game/GameSkin.h"

#include <algorithm>

namespace varnholt {
namespace {

constexpr double OVERSCAN = 1.002;

} // namespace

double MenuLayout::fittingScale() {
    const double width = Configuration::screenWidth;
    return std::min(width / Configuration::gameWidth, GameSkin::heightAboveAds() / Configuration::gameHeight);
}

double MenuLayout::scale() {
    return fittingScale() * OVERSCAN;
}

runtime::Rect MenuLayout::window() {
    return GameSkin::contentWindow(Configuration::contentWidthNoInventory, Configuration::screenWidth / scale(),
                                   scale());
}

} // namespace varnholt
