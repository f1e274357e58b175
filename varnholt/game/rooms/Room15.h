#pragma once

#include "varnholt/escapes/Room.h"

namespace varnholt {

/// The naturalist's laboratory, whose door opens to a forged fingerprint.
class Room15 final : public Room {
public:
    Room15(PackagePtr packageBacking, int seed);
};

} // namespace varnholt
