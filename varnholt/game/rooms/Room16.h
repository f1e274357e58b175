#pragma once

#include "varnholt/escapes/Room.h"

namespace varnholt {

/// The optician's attic, where a prism parts the sunbeam.
class Room16 final : public Room {
public:
    Room16(PackagePtr packageBacking, int seed);
};

} // namespace varnholt
