#pragma once

#include "varnholt/escapes/Room.h"

namespace varnholt {

/// The warden's office, where two hidden safes hold the means to shoot the lock off the doors.
class Room18 final : public Room {
public:
    Room18(PackagePtr packageBacking, int seed);
};

} // namespace varnholt
