#pragma once

#include "varnholt/escapes/Room.h"

namespace varnholt {

/// The late-night music studio, where a tune on five guitars opens the lift.
class Room4 final : public Room {
public:
    Room4(PackagePtr packageBacking, int seed);
};

} // namespace varnholt
