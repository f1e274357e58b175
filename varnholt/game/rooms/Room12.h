#pragma once

#include "varnholt/escapes/Room.h"

namespace varnholt {

/// The banking hall, whose vault holds the key to the lift.
class Room12 final : public Room {
public:
    Room12(PackagePtr packageBacking, int seed);
};

} // namespace varnholt
