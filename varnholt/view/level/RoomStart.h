#pragma once

#include "varnholt/menu/Menu.h"
#include "varnholt/util/Quad.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace varnholt {

/// One start of a room, and the black quad that hides it: the fade to black, perhaps an ad, the loading, the fade back.
/// It lives in the overlay layer, so it outlives the screen that it began on, and ends when that layer is cleared.
class RoomStart : public Quad {
public:
    struct Options {
        /// The record to resume from.
        std::optional<std::vector<std::uint8_t>> save;
        /// Whether an interstitial may come first.
        bool showAds = false;
    };

    RoomStart(Menu& menu, int level, Options options);

    /// Call once the quad is in the overlay layer.
    void begin();

private:
    void coverScreen();
    void onScreenHidden();
    void loadRoom();
    void roomLoaded(const std::shared_ptr<Room>& room);

    Menu& _menu;
    int _level;
    Options _options;
};

} // namespace varnholt
