#pragma once

#include "varnholt/escapes/Room.h"

namespace varnholt {

/// The tailor's shop, where three dressed mannequins give the code of the lift.
class Room7 final : public Room {
public:
    Room7(PackagePtr packageBacking, int seed);
};

} // namespace varnholt
