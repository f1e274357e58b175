#pragma once

#include "varnholt/escapes/Room.h"

namespace varnholt {

/// The barber's shop, where a card and a calendar give the code of the lift.
class Room8 final : public Room {
public:
    Room8(PackagePtr packageBacking, int seed);
};

} // namespace varnholt
