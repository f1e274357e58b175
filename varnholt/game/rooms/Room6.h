#pragma once

#include "varnholt/escapes/Room.h"

namespace varnholt {

/// The dockside warehouse, with its wrecking ball and its forklift.
class Room6 final : public Room {
public:
    Room6(PackagePtr packageBacking, int seed);
};

} // namespace varnholt
