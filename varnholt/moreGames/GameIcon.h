#pragma once

#include "runtime/display/Bitmap.h"

#include <memory>
#include <string>

namespace varnholt {

/// One game of the catalogue, ready for display. A new one holds white placeholders. Copies share their bitmaps.
struct GameIcon {
    static constexpr int TITLE_WIDTH = 300;
    static constexpr int TITLE_HEIGHT = 90;
    static constexpr int ICON_SIZE_LARGE = 256;
    static constexpr int ICON_SIZE_SMALL = 180;

    GameIcon();

    void scaleIconForCoverScreen() const;

    std::shared_ptr<runtime::Bitmap> title;
    std::string titleText = " ";
    std::shared_ptr<runtime::Bitmap> icon;
    std::string link = "#";
};

} // namespace varnholt
