#pragma once

#include "varnholt/escapes/Room.h"

namespace varnholt {

/// The clockmaker's shop, whose bird clock keeps both the key and the code of the door.
class Room14 final : public Room {
public:
    Room14(PackagePtr packageBacking, int seed);
};

} // namespace varnholt
