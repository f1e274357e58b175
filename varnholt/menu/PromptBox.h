#pragma once

#include "varnholt/escapes/Actor.h"
#include "varnholt/game/GameSkin.h"

namespace varnholt {

/// The guide's box as the menus use it: one line that waits for no tap, in the corner of the screen above the ad band.
class PromptBox : public Actor {
public:
    explicit PromptBox(const std::string& text);

private:
    void moveToCorner();

    GameSkin _skin;
};

} // namespace varnholt
