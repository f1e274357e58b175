#pragma once

#include "varnholt/escapes/Room.h"

namespace varnholt {

/// The theatre, where the key to the lift lies in the star's locker.
class Room13 final : public Room {
public:
    Room13(PackagePtr packageBacking, int seed);
};

} // namespace varnholt
