#pragma once

#include "varnholt/escapes/Room.h"

namespace varnholt {

/// The chart room of a ship, where the stars open the chest and a course between islands opens the door.
class Room11 final : public Room {
public:
    Room11(PackagePtr packageBacking, int seed);
};

} // namespace varnholt
