#pragma once

#include "varnholt/escapes/Room.h"

namespace varnholt {

/// The secret room behind the scarab door: the Egyptologist's library, with its grotto and its laboratory.
class RoomSpecial1 final : public Room {
public:
    RoomSpecial1(PackagePtr packageBacking, int seed);
};

} // namespace varnholt
