#pragma once

#include "varnholt/escapes/Room.h"

namespace varnholt {

/// The prison guardroom, whose lift is behind both a code and bars.
class Room17 final : public Room {
public:
    Room17(PackagePtr packageBacking, int seed);
};

} // namespace varnholt
