#pragma once

#include "varnholt/view/options/Options.h"

namespace varnholt {

/// The options as opened from a room.
class InGameOptions : public Options {
public:
    explicit InGameOptions(Menu& menu);
};

} // namespace varnholt
