/*
 * Gives each new entry white title and icon bitmaps of its own, for real pictures to replace
 * later, and sets an icon's scale from the size of its current image.
 */
#include "varnholt/moreGames/GameIcon.h"

namespace varnholt {

namespace {

std::shared_ptr<runtime::Bitmap> whiteBitmap(runtime::Size size) {
    constexpr runtime::Pixel WHITE{255, 255, 255, 255};
    return std::make_shared<runtime::Bitmap>(std::make_shared<runtime::Image>(size, WHITE));
}

} // namespace

GameIcon::GameIcon()
    : title(whiteBitmap({TITLE_WIDTH, TITLE_HEIGHT})), icon(whiteBitmap({ICON_SIZE_LARGE, ICON_SIZE_LARGE})) {}

void GameIcon::scaleIconForCoverScreen() const {
    icon->setScale(ICON_SIZE_SMALL / icon->image()->width(), ICON_SIZE_SMALL / icon->image()->height());
}

} // namespace varnholt
