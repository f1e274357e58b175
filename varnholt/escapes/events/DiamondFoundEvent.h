#pragma once

#include "runtime/Geometry.h"

#include <optional>

namespace varnholt {

struct DiamondFoundEvent {
    /// The scarab, from 0 to 17.
    int id = 0;
    /// On the stage: the centre of the object that it was taken from.
    std::optional<runtime::Point> location;
};

} // namespace varnholt
