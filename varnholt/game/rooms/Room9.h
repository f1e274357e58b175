#pragma once

#include "varnholt/escapes/Room.h"

namespace varnholt {

/// The art gallery after hours, where a hand-painted card opens the lift.
class Room9 final : public Room {
public:
    Room9(PackagePtr packageBacking, int seed);
};

} // namespace varnholt
