#pragma once

#include "varnholt/escapes/Room.h"

namespace varnholt {

/// The jeweller's shop, where the lift's key lies behind glass that only a diamond cuts.
class Room10 final : public Room {
public:
    Room10(PackagePtr packageBacking, int seed);
};

} // namespace varnholt
