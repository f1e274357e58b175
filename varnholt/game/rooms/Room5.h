#pragma once

#include "varnholt/escapes/Room.h"

namespace varnholt {

/// The fossil museum after hours.
class Room5 final : public Room {
public:
    Room5(PackagePtr packageBacking, int seed);
};

} // namespace varnholt
