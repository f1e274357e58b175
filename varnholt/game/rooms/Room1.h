#pragma once

#include "varnholt/escapes/Room.h"

namespace varnholt {

/// The archaeologists' workshop, where the guide teaches the controls.
class Room1 final : public Room {
public:
    Room1(PackagePtr packageBacking, int seed);
};

} // namespace varnholt
