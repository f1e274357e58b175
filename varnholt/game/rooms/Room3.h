#pragma once

#include "varnholt/escapes/Room.h"

namespace varnholt {

/// The laundry, where two washes give the code of the lift.
class Room3 final : public Room {
public:
    Room3(PackagePtr packageBacking, int seed);
};

} // namespace varnholt
