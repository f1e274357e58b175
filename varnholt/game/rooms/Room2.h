#pragma once

#include "varnholt/escapes/Room.h"

namespace varnholt {

/// The back of a corner shop, whose lift key is caged under a cracked shelf.
class Room2 final : public Room {
public:
    Room2(PackagePtr packageBacking, int seed);
};

} // namespace varnholt
