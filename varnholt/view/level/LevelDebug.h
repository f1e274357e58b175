#pragma once

#include "varnholt/escapes/Room.h"

namespace varnholt {

/// Two plain buttons over a room, for developers: see Configuration::debugMenuControls.
class LevelDebug : public runtime::Sprite {
public:
    explicit LevelDebug(Room& room);

private:
    runtime::Sprite& createSimpleButton(const std::string& caption, double distanceFromRight);
};

} // namespace varnholt
