#include "varnholt/menu/MenuLayout.h"

#include "varnholt/core/Configuration.h"
#include "varnholt/game/GameSkin.h"

#include <algorithm>

namespace varnholt {
namespace {

constexpr double OVERSCAN = 1.002;

double heightAboveAds() {
    return Configuration::screenHeight - GameSkin::calculateAdsSize();
}

} // namespace

double MenuLayout::fittingScale() {
    const double width = Configuration::screenWidth;
    return std::min(width / Configuration::gameWidth, heightAboveAds() / Configuration::gameHeight);
}

double MenuLayout::scale() {
    return fittingScale() * OVERSCAN;
}

runtime::Rect MenuLayout::window() {
    const double width = Configuration::screenWidth / scale();
    const double height = heightAboveAds() / scale();
    const double offset = GameSkin::fullScreenWithAdsOffset(scale());
    return {(Configuration::contentWidthNoInventory - width) / 2, (Configuration::contentHeight - height) / 2 - offset,
            width, height + GameSkin::adsSizeNoScale() + offset};
}

} // namespace varnholt
